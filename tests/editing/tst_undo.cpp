// SPDX-License-Identifier: GPL-3.0-or-later
#include "../markup/SelectionFixture.h"
#include "../markup/ToolbarFixture.h"
#include "TestMain.h"

#include "PageFixture.h"
#include "markup/ExtendedCharacterDialog.h"
#include "pages/NewPageDialog.h"
#include "platform/Panel.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace {
// Finds the frame's own action by object name, so its enabled state is the one a user meets in the
// menu; the tests read it straight after commands and page changes.
QAction *undoItem()
{
    return PageFixture::frameControl<QAction>("undoItem");
}
QAction *redoItem()
{
    return PageFixture::frameControl<QAction>("redoItem");
}
QAction *colourItem()
{
    return PageFixture::frameControl<QAction>("colourItem");
}
} // namespace

// Every page command is one undo step: one Ctrl+Z puts back the text and the selection from
// before it, and Ctrl+Y brings the command's result back.
class UndoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only readies the window; unlike a fixture with a shared page, each test opens pages with the
    // text and selection it needs.
    void init()
    {
        testFrame().show();
        testFrame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&testFrame()));
    }
    // Objects released with deleteLater wait for an event loop; sending the DeferredDelete events
    // here destroys them now, so that nothing of a closed page reaches into the next test.
    void cleanup()
    {
        for (auto *open : testFrame().pages())
            closeTestPage(open);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Modal::resetForTest();
    }

    // Selections are offsets in "hello world foo": 6 and 5 select "world", while 6 and 0 only put
    // the caret in front of it, for commands that insert something.
    void oneStepPerCommand_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("after");
        const QString line = QStringLiteral("hello world foo");
        QTest::newRow("bold") << "makeBoldButton" << line << 6 << 5 << "hello <B>world</B> foo";
        QTest::newRow("comment") << "makeCommentButton" << line << 6 << 5
                                 << "hello <!-- world --> foo";
        QTest::newRow("paragraph, single tag")
            << "insertParagraphButton" << line << 6 << 5 << "hello <P>world foo";
        QTest::newRow("heading") << "createHeadingButton" << line << 6 << 5
                                 << "hello <H2>world</H2> foo";
        QTest::newRow("line break")
            << "insertLineBreakButton" << line << 6 << 0 << "hello <BR>world foo";
        QTest::newRow("relative font size")
            << "changeFontSizeButton" << line << 6 << 5 << "hello <FONT SIZE=+0>world</FONT> foo";
        QTest::newRow("entity") << "insertExtendedCharacterButton" << line << 6 << 0
                                << "hello &eacute;world foo";
        // The selection covers the whole text, 22 units with the CR LF counted as two. Four tags
        // are removed from two lines, yet a single undo must bring them back.
        QTest::newRow("strip tags over lines")
            << "stripTagsButton"
            << "a <B>b</B>\r\n<I>c</I> d" << 0 << 22 << "a b\r\nc d";
        // Starts behind "grü" and runs over "ße", the CR LF and "wörter": 2 + 2 + 6 = 10 units, so
        // a count in bytes would put the closing tag in the wrong place.
        QTest::newRow("bold over CR LF and non-ASCII")
            << "makeBoldButton" << QStringLiteral("grüße\r\nwörter und €") << 3 << 10
            << QStringLiteral("grü<B>ße\r\nwörter</B> und €");
    }
    // Runs the command from its toolbar button, then goes back and forth with the keyboard: undo,
    // redo, undo and redo again, comparing text and selection with what was there at each point.
    void oneStepPerCommand()
    {
        QFETCH(QString, button);
        QFETCH(QString, before);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, after);
        PageWindow *page = openPage(before, selStart, selLength);
        testFrame().setFileCommandsEnabled(true);
        Memo *memo = page->memo;
        // The font size command always asks; its first answer is the start-up choice. The
        // entity command asks until an entity has been chosen.
        Modal::respond(Modal::accept());
        testDialog<ExtendedCharacterDialog>().currentEntity = QStringLiteral("&eacute;");
        releaseOverButton(button.toLatin1().constData(), Qt::LeftButton);
        QCOMPARE(memo->memoText(), after);
        // The selection a command leaves differs between commands, so it is recorded here instead
        // of listed in the rows; the redo must bring back exactly this one.
        const qsizetype afterStart = memo->selectionStart();
        const qsizetype afterLength = memo->selectionLength();
        QVERIFY(undoItem()->isEnabled());

        // A dialog the command showed has given the frame back its activation.
        testFrame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&testFrame()));
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->memoText(), before);
        QCOMPARE(memo->selectionStart(), selStart);
        QCOMPARE(memo->selectionLength(), selLength);
        QVERIFY2(!memo->isModified(), "undoing back to the saved text clears Modified");
        QCOMPARE(PageFixture::frameControl<Panel>("modifiedPanel")->caption(), QString());
        // After one Ctrl+Z there must be nothing more to undo, which shows that the command's
        // edits were joined into one step.
        QVERIFY(!undoItem()->isEnabled());
        QVERIFY(redoItem()->isEnabled());

        QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(memo->memoText(), after);
        QCOMPARE(memo->selectionStart(), afterStart);
        QCOMPARE(memo->selectionLength(), afterLength);
        QCOMPARE(PageFixture::frameControl<Panel>("modifiedPanel")->caption(),
                 QStringLiteral("Modified"));
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->memoText(), before);
        // Ctrl+Shift+Z is a second key for redo beside Ctrl+Y.
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(memo->memoText(), after);
    }

    // A command that changes nothing leaves no step behind and the page unmodified.
    void commandWithoutEffectLeavesNoStep()
    {
        // With the caret at 2 and nothing selected, the bold command has no text to enclose.
        PageWindow *page = openPage(QStringLiteral("hello"), 2, 0);
        page->runCommand(PageFixture::command("makeBoldItem"));
        QVERIFY(!page->memo->canUndo());
        QVERIFY(!page->memo->isModified());
    }

    // Typing after a command is a step of its own.
    void typingIsNotMergedIntoACommand()
    {
        PageWindow *page = openPage(QStringLiteral("ab"), 0, 2);
        Memo *memo = page->memo;
        page->runCommand(PageFixture::command("makeBoldItem"));
        // Moves the caret behind the closing tag, so the typed letters directly follow the
        // command's own edit. The first undo takes away "x" and "y" together, the second the tags.
        memo->setSelectionStart(memo->textLength());
        QTest::keyClicks(memo, QStringLiteral("xy"));
        QCOMPARE(memo->memoText(), QStringLiteral("<B>ab</B>xy"));
        memo->undo();
        QCOMPARE(memo->memoText(), QStringLiteral("<B>ab</B>"));
        memo->undo();
        QCOMPARE(memo->memoText(), QStringLiteral("ab"));
    }

    // Undo cannot take away the text a new page starts with.
    void newPageStartsWithoutHistory()
    {
        // The answer is arranged before newFile, which shows the dialog while it runs.
        answerNext<NewPageDialog>(
            [](NewPageDialog &dialog) { dialog.titleEdit->setText(QStringLiteral("Title")); },
            Close::Ok);
        testFrame().newFile();
        PageWindow *page = testFrame().activePage();
        QVERIFY(page);
        QVERIFY(!page->memo->memoText().isEmpty());
        QVERIFY(!page->memo->canUndo());
        QVERIFY(!undoItem()->isEnabled());
        // Calls the memo directly, past the disabled item, to show that the history itself is
        // empty and not merely out of reach.
        page->memo->undo();
        QVERIFY(!page->memo->memoText().isEmpty());
    }

    // The items follow the page that is active.
    void itemsFollowTheActivePage()
    {
        PageWindow *edited = openPage(QStringLiteral("one"), 0, 3);
        edited->runCommand(PageFixture::command("makeBoldItem"));
        QVERIFY(undoItem()->isEnabled());
        // Opening this page makes it active; its history is empty, so Undo goes off although the
        // first page still has a step.
        PageWindow *other = openPage(QStringLiteral("two"));
        QVERIFY(!undoItem()->isEnabled());
        // Colouring is switched off for this page alone, so the check mark must come back with the
        // first page and go again with this one.
        other->memo->setColouring(false);
        testFrame().mdiArea()->setActiveSubWindow(edited->subWindow());
        QVERIFY(undoItem()->isEnabled());
        QVERIFY(colourItem()->isChecked());
        testFrame().mdiArea()->setActiveSubWindow(other->subWindow());
        QVERIFY(!colourItem()->isChecked());
    }

    // The items come after Cut, Copy and Paste, which keep their places.
    void itemsFollowTheDefinedOnes()
    {
        const QMenu *edit = testFrame().findChild<QMenu *>(QStringLiteral("editMenu"));
        QStringList names;
        for (const QAction *item : edit->actions())
            names << item->objectName();
        // mid gives a shorter list when the menu has fewer than four entries, so this comparison
        // fails and leaves the test before at(3) could reach past the end.
        QCOMPARE(names.mid(0, 4),
                 QStringList({ "cutItem", "copyItem", "pasteItem", "undoSeparator" }));
        QVERIFY(edit->actions().at(3)->isSeparator());
    }
};

KRO_TEST(UndoTest)
#include "tst_undo.moc"
