// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include "platform/Memo.h"
#include "writing/OutlineTree.h"

class OutlineModel;
class QTreeView;

// The outline of one page at a time: its headings, anchors and images as a tree. It follows
// the page's text a moment after the typing stops; a large page is read off the GUI thread
// from a copy of its text, taken a slice at a time between the GUI's events. A click on an entry,
// or Enter, puts the page's caret there.
class PageOutline : public QWidget
{
    Q_OBJECT
public:
    // Pages from this size on are read off the GUI thread.
    static constexpr qsizetype BackgroundFrom = qsizetype(256) * 1024;
    // How long after the last change the outline is read again.
    static constexpr int SettleDelay = 150;

    explicit PageOutline(QWidget *parent = nullptr);
    ~PageOutline() override;

    // The page to follow, or none.
    void setMemo(Memo *memo);
    Memo *memo() const { return page; }
    QTreeView *view() const { return tree; }
    OutlineModel *model() const { return outline; }

Q_SIGNALS:
    // A new outline is in the view.
    void updated();

private:
    void scheduleUpdate();
    void update();
    void copySlices();
    void stopCopy();
    void install(OutlineTree result);
    void goToEntry(const QModelIndex &index, bool focusPage);

    QPointer<Memo> page;
    QTreeView *tree;
    OutlineModel *outline;
    QTimer settle;
    // The copy of a large page's text for the reading, taken in slices.
    QTimer copying;
    QByteArray copy;
    QMetaObject::Connection edits;
    QFutureWatcher<OutlineTree> reading;
    // The text changed while a copy was being read: read again once it is done.
    bool changedWhileReading = false;
    bool firstOfPage = true;
    QSet<QString> expandedKeys;
};
