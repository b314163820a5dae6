// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/HtmlCheck.h"

#include <QDockWidget>

class PageCheck;
class PageHost;
class PageWindow;
class QTreeWidget;
class QTreeWidgetItem;

// The "Check Page" list under the pages: the messages of the active page's last check, each
// leading to its spot in the page. A check runs on a copy of the page's text off the GUI
// thread; a newer check of the same page replaces an older one.
class CheckPanel : public QDockWidget
{
    Q_OBJECT
public:
    CheckPanel(PageHost &frame, QWidget *parent);

    // Starts a check of the active page; its report comes with checkFinished.
    void checkActivePage();
    // Selects the next (step 1) or previous (step -1) message's spot after or before the
    // caret, going round at the end.
    void goToMessage(int step);
    // Shows the messages of this page (none for null).
    void showPage(PageWindow *page);

    QTreeWidget *list = nullptr;

Q_SIGNALS:
    // A check's report has been taken into its page (and the list, when it is shown).
    void checkFinished();

private:
    void takeReport(PageWindow *page, PageCheck *results, const HtmlCheck::Report &report);
    // Marks the spots of the report's messages from one on, a batch at a time with the event
    // loop running in between, so that ten thousand marks never hold up typing.
    void placeMarks(PageWindow *page, PageCheck *results, quint64 generation, qsizetype from);
    void reportDone(PageWindow *page, const HtmlCheck::Report &report);
    void selectMessage(PageWindow &page, const PageCheck &results, qsizetype message);
    void activate(QTreeWidgetItem *item);

    PageHost &frame;
    PageWindow *shown = nullptr;
};
