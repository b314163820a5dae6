// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class MainWindow;
class QMenu;

// The File menu's charset items: "Reopen with Encoding", a submenu of the common charsets
// and "Other...", and "Save with Encoding...". They act on the active page and are usable
// while there is one.
class EncodingItems : public QObject
{
    Q_OBJECT
public:
    EncodingItems(MainWindow &frame, QMenu &fileMenu);

private:
    MainWindow &frame;
};
