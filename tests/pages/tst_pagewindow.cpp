// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "PageFixture.h"
#include "pages/SaveReminderDialog.h"
#include "platform/PageSettings.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace PageFixture;

namespace {

// Drives real page windows in the shared frame and checks the status panels, the popup, the save
// reminder and the questions asked on closing. A test opens a page, queues answers in the order
// its dialogs will appear, then types, runs a command or closes. Instead of waiting for minutes to
// pass, the reminder tests set minutesSinceSave once a first change has started the timer, and the
// next change brings the reminder up. cleanup() closes the pages after each test, but the frame
// with its settings and buttons lives on.
QString cursorPos()
{
    return PageFixture::frameControl<Panel>("caretPositionPanel")->caption();
}

// A reminder answered after the user typed text into it without looking.
Modal::Responder typeThenAnswer(const QString &typed, SaveReminderDialog::Result answer)
{
    // The keys go to whatever has the focus, as they do for a user who is still typing when the
    // reminder appears; an empty text sends none. A failed check leaves only this lambda, before a
    // button is clicked.
    return [typed, answer](QDialog *dialog) {
        auto *reminder = qobject_cast<SaveReminderDialog *>(dialog);
        QVERIFY(reminder);
        QCOMPARE(QApplication::focusWidget(), reminder->caughtText);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        (answer == SaveReminderDialog::Yes ? reminder->yesButton : reminder->noButton)->click();
    };
}

QString readFile(const QString &path)
{
    // A file that cannot be opened gives an empty text, so a check that something is absent proves
    // little unless another check shows that there is content.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The page window: status reporting, the popup's fixed part, the save reminder and the
// close query.
class PageWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testFrame().show();
        QVERIFY(QTest::qWaitForWindowExposed(&testFrame()));
    }
    void cleanup() { closeAllPages(); }

    void newPageIsAnEmptyChildWindow()
    {
        PageWindow *page = newPage();
        QCOMPARE(page->caption(), QStringLiteral("New Page"));
        QCOMPARE(page->subWindow()->size(), QSize(518, 359));
        QVERIFY(page->fileName.isEmpty());
        QCOMPARE(page->minutesSinceSave, 0);
        // The minutes begin to count with the first change, not with the opening of the page.
        QVERIFY(!page->saveTimer->isActive());
        QStringList visible;
        // Gathers only what the user would see; the command items are in the menu too, but hidden
        // on a new page.
        for (auto *item : page->popupMenu->actions()) {
            if (item->isVisible())
                visible << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        QCOMPARE(visible,
                 (QStringList { "-", "Save Page", "Close Page", "Open New", "Save As..." }));
        // The five visible entries and the command items make up the whole menu, so nothing else
        // is hidden in it.
        QCOMPARE(page->popupMenu->actions().size(), commandItems().size() + visible.size());
    }

    // What the open popup draws, not the actions' flags: on a new page, where no command
    // item is visible yet, the separator line still stands above the fixed items.
    void popupDrawsSeparatorAboveFixedItems()
    {
        PageWindow *page = newPage();
        QMenu *menu = page->popupMenu;
        auto *separator = menu->findChild<QAction *>(QStringLiteral("fixedItemsSeparator"));
        auto *savePage = menu->findChild<QAction *>(QStringLiteral("savePageItem"));
        QVERIFY(separator && savePage);
        // popup() returns at once, unlike exec(), so the test can measure the menu while it is
        // open.
        menu->popup(page->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QRect line = menu->actionGeometry(separator);
        menu->hide();
        // QMenu may leave out a separator that comes first, and an action without a place has an
        // empty rectangle. Its bottom would be -1 and pass the comparison below, so the height is
        // checked first.
        QVERIFY(line.height() > 0);
        QVERIFY(line.bottom() < menu->actionGeometry(savePage).top());
    }

    void statusShowsLineAndColumn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown");
        const QString fiveLines = QStringLiteral("l1\r\nl2\r\nl3\r\nl4\r\nline five\r\n");
        QTest::newRow("empty page") << QString() << 0 << 0 << "1:1";
        QTest::newRow("two selected on line 5 from column index 2")
            << fiveLines << 18 << 2 << "5:5";
        QTest::newRow("from line 2 ten characters into line 3")
            << QStringLiteral("first\r\nsecond\r\nthird line\r\n") << 7 << 18 << "2:19";
    }
    void statusShowsLineAndColumn()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, shown);
        PageWindow *page = newPage(text);
        page->memo->setSelectionStart(start);
        page->memo->setSelectionLength(length);
        // Called directly, so the result does not depend on whether setting a selection from code
        // updates the panel.
        page->refreshStatus();
        QCOMPARE(cursorPos(), shown);
    }

    void typingShowsPositionAndModified()
    {
        PageWindow *page = newPage();
        // Home has nowhere to go on an empty page, but the key makes the page show its position
        // without modifying it.
        QTest::keyClick(page->memo, Qt::Key_Home);
        QCOMPARE(cursorPos(), QStringLiteral("1:1"));
        QVERIFY(PageFixture::frameControl<Panel>("modifiedPanel")->caption().isEmpty());
        QTest::keyClicks(page->memo, QStringLiteral("abc"));
        QCOMPARE(cursorPos(), QStringLiteral("1:4"));
        QCOMPARE(PageFixture::frameControl<Panel>("modifiedPanel")->caption(),
                 QStringLiteral("Modified"));
        QVERIFY(page->saveTimer->isActive());
        // The interval is one minute in milliseconds, as minutesSinceSave goes up by one with a
        // timeout.
        QCOMPARE(page->saveTimer->interval(), 60000);
    }

    void onlyFocusedMinutesCount()
    {
        PageWindow *page = newPage(QStringLiteral("x"));
        // A minute counts only while the page has the focus, which needs an active window.
        testFrame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&testFrame()));
        page->memo->setFocus();
        // Emits the timer's signal by hand, so the test need not wait a minute for it.
        QMetaObject::invokeMethod(page->saveTimer, "timeout");
        QCOMPARE(page->minutesSinceSave, 1);

        // Another window in front: the minute is not counted.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QMetaObject::invokeMethod(page->saveTimer, "timeout");
        QCOMPARE(page->minutesSinceSave, 1);
    }

    void reminderPutsCaughtKeysAtTheCaret()
    {
        PageWindow *page = newPage(QStringLiteral("Hello"));
        page->memo->setSelectionStart(5);
        QTest::keyClick(page->memo, Qt::Key_Space); // starts the timer
        page->minutesSinceSave = testFrame().settings().saveReminderMinutes;
        Modal::respond(typeThenAnswer(QStringLiteral("abc"), SaveReminderDialog::No));
        QTest::keyClick(page->memo, Qt::Key_X);
        QCOMPARE(Modal::pendingResponders(), 0);
        // The reminder comes after the x is in the text. Hello, the space and the x make 7
        // characters, abc goes in at the caret, and the caret ends at 10.
        QCOMPARE(page->memo->memoText(), QStringLiteral("Hello xabc"));
        QCOMPARE(page->memo->selectionStart(), 10);
        QCOMPARE(page->memo->selectionLength(), 0);
        QCOMPARE(page->minutesSinceSave, 0);
        // The dialog outlives its answer, so text left in it could go into a page the next time.
        QVERIFY(testDialog<SaveReminderDialog>().caughtText->text().isEmpty());

        // The count starts again: the next keystroke shows nothing.
        QTest::keyClick(page->memo, Qt::Key_Y);
        QCOMPARE(Modal::unansweredDialogs(), 0);
    }

    // The reminder comes after the settings' minutes, and its question names them.
    void reminderFollowsTheSettingsMinutes()
    {
        PageSettings &settings = testFrame().settings();
        // A real copy is needed, since settings refers to the frame's own object and is changed in
        // place.
        const PageSettings kept = settings;
        settings.saveReminderMinutes = 3;
        PageWindow *page = newPage(QStringLiteral("Hello"));
        QTest::keyClick(page->memo, Qt::Key_Space); // starts the timer
        // One minute below the limit of 3 must stay quiet; reaching 3 further down must not.
        page->minutesSinceSave = 2;
        QTest::keyClick(page->memo, Qt::Key_X);
        QCOMPARE(Modal::unansweredDialogs(), 0);
        QString question;
        Modal::respond([&question](QDialog *dialog) {
            question = dialog->findChild<QLabel *>(QStringLiteral("question"))->text();
            Modal::reject()(dialog);
        });
        page->minutesSinceSave = 3;
        QTest::keyClick(page->memo, Qt::Key_Y);
        // Restored ahead of the checks below, because a failed check returns at once and would
        // leave the 3 to later tests.
        settings = kept;
        QCOMPARE(Modal::pendingResponders(), 0);
        QCOMPARE(question,
                 QStringLiteral("It has been at least 3 minutes since you last saved this file.  "
                                "Do you wish to save it now?"));
    }

    void reminderWithNothingTypedKeepsTheSelection()
    {
        PageWindow *page = newPage(QStringLiteral("one two three"));
        page->memo->setMemoText(QStringLiteral("one two three")); // starts the timer
        page->minutesSinceSave = testFrame().settings().saveReminderMinutes;
        page->memo->setSelectionStart(4);
        page->memo->setSelectionLength(3);
        Modal::respond(typeThenAnswer(QString(), SaveReminderDialog::No));
        // This change triggers the reminder. Inserting an empty text over the selection would
        // delete the word "two", so with no keys caught the memo must be left as it is.
        page->memo->appendLine(QStringLiteral("more"));
        QCOMPARE(page->memo->selectionStart(), 4);
        QCOMPARE(page->memo->selectionLength(), 3);
    }

    void reminderYesSavesBeforeInsertingTheKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        PageWindow *page = newPage(QStringLiteral("Saved"));
        // With a name set, Yes can save without the Save dialog, for which no answer is queued.
        page->fileName = path;
        page->memo->setSelectionStart(5);
        QTest::keyClick(page->memo, Qt::Key_Exclam);
        page->minutesSinceSave = testFrame().settings().saveReminderMinutes;
        Modal::respond(typeThenAnswer(QStringLiteral("xyz"), SaveReminderDialog::Yes));
        QTest::keyClick(page->memo, Qt::Key_Question);
        // The file gets the text as it stood when the reminder appeared. This check also proves
        // that the file has content, without which the next one would pass on a missing file.
        QVERIFY(readFile(path).startsWith(QStringLiteral("Saved!?")));
        QVERIFY(!readFile(path).contains(QStringLiteral("xyz")));
        QCOMPARE(page->memo->memoText(), QStringLiteral("Saved!?xyz"));
        // The caught keys went in after the save, so the page differs from its file again although
        // the minutes start at 0.
        QVERIFY(page->memo->isModified());
        QCOMPARE(page->minutesSinceSave, 0);
    }

    void reminderWaitsUntilTheCommandIsDone()
    {
        PageWindow *page = newPage(QStringLiteral("a word here"));
        page->memo->setMemoText(QStringLiteral("a word here")); // starts the timer
        page->minutesSinceSave = testFrame().settings().saveReminderMinutes;
        page->memo->setSelectionStart(2);
        page->memo->setSelectionLength(4);
        Modal::respond(typeThenAnswer(QStringLiteral("xy"), SaveReminderDialog::No));
        // The opening tag moves the word from 2 to 5, so it ends at 9, where xy goes in. While the
        // command is at work its selection is not final, and keys inserted then could land
        // elsewhere.
        page->runCommand(PageFixture::command("makeBoldItem"));
        QCOMPARE(Modal::pendingResponders(), 0);
        // The tags surround the word; the caught keys follow the reselected word.
        QCOMPARE(page->memo->memoText(), QStringLiteral("a <B>wordxy</B> here"));
    }

    void closeQueryAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Cancel keeps the page") << int(QMessageBox::Cancel) << false;
        QTest::newRow("No closes without writing") << int(QMessageBox::No) << true;
    }
    void closeQueryAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QTemporaryDir dir;
        PageWindow *page = newPage(QStringLiteral("text"));
        page->fileName = dir.filePath(QStringLiteral("never.htm"));
        // This mark makes closing ask; the text given to newPage does not set it.
        page->memo->setModified(true);
        Modal::respond(Modal::answer(QMessageBox::StandardButton(answer)));
        testFrame().closeActivePage();
        QCOMPARE(Modal::messages().size(), 1);
        QCOMPARE(Modal::messages().constFirst().text,
                 QStringLiteral("Do you wish to save changes to document \"") + page->fileName
                     + QLatin1Char('?'));
        QCOMPARE(testFrame().pageCount(), closes ? 0 : 1);
        // Holds for both rows: Cancel stops the close and No discards the text, so neither may
        // write.
        QVERIFY(!QFile::exists(page->fileName));
        if (!closes) {
            QVERIFY(page->memo->isModified());
            QVERIFY(
                testFrame().findChild<SpeedButton *>(QStringLiteral("saveButton"))->isEnabled());
        }
    }

    void closeQueryYesOnANeverSavedPageAsksForAName()
    {
        PageWindow *page = newPage(QStringLiteral("unsaved"));
        page->memo->setModified(true);
        // The answers are used in this order: first the question about saving, then the Save
        // dialog that Yes opens for a page without a name.
        Modal::respond(Modal::answer(QMessageBox::Yes));
        Modal::respond(Modal::reject()); // the Save dialog, cancelled
        testFrame().closeActivePage();
        QCOMPARE(Modal::pendingResponders(), 0);
        // Cancelling the Save dialog calls off the close as well, or the unsaved text would be
        // lost.
        QCOMPARE(testFrame().pageCount(), 1);
        QVERIFY(page->memo->isModified());
    }

    void closingTheLastPageResetsTheFrame()
    {
        PageWindow *page = newPage(QStringLiteral("x"));
        // The extra panel is brought up first, so that its hiding can be seen when the page
        // closes.
        testFrame().toggleExtraPanel();
        // End edits nothing, so the page closes without a question, but it fills the position
        // panel that closing must empty.
        QTest::keyClick(page->memo, Qt::Key_End);
        QVERIFY(!cursorPos().isEmpty());
        testFrame().closeActivePage();
        QCOMPARE(testFrame().pageCount(), 0);
        QVERIFY(cursorPos().isEmpty());
        QVERIFY(PageFixture::frameControl<Panel>("modifiedPanel")->caption().isEmpty());
        QVERIFY(PageFixture::frameControl<Panel>("extraPanel")->isHidden());
        QVERIFY(!testFrame().findChild<SpeedButton *>(QStringLiteral("saveButton"))->isEnabled());
        QVERIFY(!testFrame()
                     .findChild<SpeedButton *>(QStringLiteral("insertLineBreakButton"))
                     ->isEnabled());
        // The button belongs to the shared frame, so its state and hint are set back for the tests
        // that follow.
        PageFixture::frameControl<SpeedButton>("extraPanelButton")->setDown(false);
        PageFixture::frameControl<SpeedButton>("extraPanelButton")
            ->setHint(QStringLiteral("Display More Buttons"));
    }

    void exitAsksEveryPageAndStopsAtCancel()
    {
        QTemporaryDir dir;
        PageWindow *first = newPage(QStringLiteral("first"));
        first->fileName = dir.filePath(QStringLiteral("first.htm"));
        first->memo->setModified(true);
        PageWindow *second = newPage(QStringLiteral("second"));
        second->fileName = dir.filePath(QStringLiteral("second.htm"));
        second->memo->setModified(true);
        // The pages are asked in the order they were opened: Yes goes to the first and Cancel to
        // the second.
        Modal::respond(Modal::answer(QMessageBox::Yes));
        Modal::respond(Modal::answer(QMessageBox::Cancel));
        testFrame().exitProgram();
        QVERIFY(testFrame().isVisible());
        // One Cancel keeps both pages open, even the one that was already answered. Its save is
        // not undone: the file exists and the page is unmodified.
        QCOMPARE(testFrame().pageCount(), 2);
        QVERIFY(QFile::exists(first->fileName));
        QVERIFY(!first->memo->isModified());
        QVERIFY(second->memo->isModified());
        QVERIFY(!QFile::exists(second->fileName));
    }
};

KRO_TEST(PageWindowTest)
#include "tst_pagewindow.moc"
