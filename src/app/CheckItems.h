// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class CheckPanel;
class MainWindow;
class QAction;

// The Tools menu's page items: "Check Page" (F7) and the next and previous message (F8,
// Shift+F8), with the "Check Page" list they fill, docked under the pages; "View in Browser"
// (F12).
class CheckItems : public QObject
{
    Q_OBJECT
public:
    explicit CheckItems(MainWindow &frame);

    CheckPanel *panel = nullptr;
    QAction *checkItem = nullptr;
    QAction *nextItem = nullptr;
    QAction *previousItem = nullptr;
    QAction *viewItem = nullptr;
};
