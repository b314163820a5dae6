// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writing/WritingOptions.h"

#include <QObject>

class MainWindow;
class PageOutline;
class QAction;
class QDockWidget;
class QString;
class TagAssistant;

// The tag help's items: in the Edit menu the two completion switches, Go to Matching Tag and
// Select Element; in the Tools menu the Page Outline dock. Every page gets its tag assistant
// when it first becomes the active one.
class WritingItems : public QObject
{
    Q_OBJECT
public:
    explicit WritingItems(MainWindow &frame);

    QAction *completeClosingTagsItem = nullptr;
    QAction *closeTagsAutomaticallyItem = nullptr;
    QAction *goToMatchingTagItem = nullptr;
    QAction *selectElementItem = nullptr;
    QAction *pageOutlineItem = nullptr;
    QDockWidget *outlineDock = nullptr;
    PageOutline *outline = nullptr;

private:
    void pageActivated();
    void followActivePage();
    void onAssistant(QString (TagAssistant::*command)());

    MainWindow &frame;
    WritingOptions options;
};
