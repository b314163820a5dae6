// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageFixture.h"

#include "writing/TagAssistant.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

// Typing into a page of the test frame: a page made from a text in which "|" stands for the
// caret, and read back the same way, so that a table row shows the text and the caret before
// and after the keys.
namespace TypingFixture {

// The frame shown and active, so that the keys typed reach the page with the focus.
inline bool activateFrame()
{
    testFrame().show();
    testFrame().activateWindow();
    return QTest::qWaitForWindowActive(&testFrame());
}

inline PageWindow *pageWithCaret(const QString &marked)
{
    const qsizetype caret = marked.indexOf(u'|');
    PageWindow *page = PageFixture::newPage(QString(marked).remove(u'|'));
    page->memo->setSelectionStart(caret < 0 ? 0 : caret);
    page->memo->setFocus();
    return page;
}

inline QString textWithCaret(const Memo &memo)
{
    QString text = memo.memoText();
    const qsizetype start = memo.selectionStart();
    if (memo.selectionLength() > 0)
        return text.insert(start + memo.selectionLength(), u']').insert(start, u'[');
    return text.insert(start, u'|');
}

// The Edit menu's switches, as the user sets them.
inline void setSwitches(bool complete, bool automatically)
{
    PageFixture::frameControl<QAction>("completeClosingTagsItem")->setChecked(complete);
    PageFixture::frameControl<QAction>("closeTagsAutomaticallyItem")->setChecked(automatically);
}

// The memo draws itself, and with that updates its marks, once the typing has paused.
inline void redraw(Memo &memo)
{
    QCoreApplication::processEvents();
    memo.textArea()->repaint();
    TagAssistant *assistant = TagAssistant::of(memo);
    QVERIFY(assistant);
    if (assistant->marksPending()) {
        QSignalSpy updated(assistant, &TagAssistant::marksUpdated);
        QVERIFY(updated.wait(5000));
    }
}

} // namespace TypingFixture
