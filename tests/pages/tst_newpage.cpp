// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "TestMain.h"

#include "app/MainWindow.h"
#include "pages/NewPageDialog.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"
#include "platform/Modal.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Tests the New command from the text that NewPage::skeleton builds to the page and frame that the
// user sees afterwards. The dialog is modal, so a test queues its responder first, then clicks the
// New button, and reads the results once the click has returned. Qt Test runs init and cleanup
// around each data row. The frame is shared by the tests, and pagesBefore tells the pages a test
// opened from those already there. Credit is the last line of the skeletons expected here.
const QString Credit = QStringLiteral("<!-- This page was created using Kromark V1.1b3 -->");

// Answers the New dialog as a user would: types both texts and clicks OK.
Modal::Responder typeAndAccept(const QString &title, const QString &heading)
{
    // The texts are captured by value because the responder runs later, when the dialog opens.
    return [title, heading](QDialog *) {
        testDialog<NewPageDialog>().titleEdit->setText(title);
        testDialog<NewPageDialog>().headingEdit->setText(heading);
        testDialog<NewPageDialog>().okButton->click();
    };
}

void clickNewBut()
{
    testFrame().findChild<SpeedButton *>(QStringLiteral("newButton"))->click();
}

} // namespace

class NewPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void skeleton_data();
    void skeleton();
    void newWritesSkeletonIntoPage_data();
    void newWritesSkeletonIntoPage();
    void emptyTitleWarnsAndKeepsDialogOpen();
    void secondNewOffersPreviousTexts();

private:
    QList<PageWindow *> pagesBefore;
};

void NewPageTest::initTestCase()
{
    testFrame().show();
}

void NewPageTest::init()
{
    // Modal's state is shared by the tests, so an answer left over from one must not reach the
    // next one's dialog.
    Modal::resetForTest();
    pagesBefore = testFrame().pages();
}

void NewPageTest::cleanup()
{
    for (PageWindow *page : testFrame().pages()) {
        if (!pagesBefore.contains(page)) {
            // A modified page asks before it closes, and no responder is queued for that question.
            page->memo->setModified(false);
            page->closePage();
        }
    }
    // A responder still waiting means that a dialog the test expected never opened.
    QCOMPARE(Modal::pendingResponders(), 0);
}

void NewPageTest::skeleton_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("caret");

    // The caret belongs at the start of the first empty line, and each line counts two characters
    // for its line end. With the title Hello the head takes 8 + 8 + 22 + 9 + 8 = 55 characters;
    // the heading line adds 16 + 2 and gives 73.
    const QStringList head { "<HTML>", "<HEAD>", "<TITLE>Hello</TITLE>", "</HEAD>", "<BODY>" };
    const QStringList tail { "", "", "", "</BODY>", "</HTML>", "", Credit };
    QTest::newRow("no heading") << "Hello"
                                << "" << head + tail << 55;
    QTest::newRow("heading") << "Hello"
                             << "Welcome" << head + QStringList { "<H1>Welcome</H1>" } + tail << 73;

    // Long texts stay whole, closing tag included, and the caret counts them in full.
    const QString longTitle(300, u't');
    const QString longHeading(280, u'h');
    QStringList longLines = head + QStringList { "<H1>" + longHeading + "</H1>" } + tail;
    // Index 2 is the title line of head, which still holds Hello.
    longLines[2] = "<TITLE>" + longTitle + "</TITLE>";
    // 61 is the part that does not depend on the texts: 50 characters of head without its title
    // text, and 11 for the heading's tags and line end.
    QTest::newRow("long texts") << longTitle << longHeading << longLines << 61 + 300 + 280;
}

void NewPageTest::skeleton()
{
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QFETCH(QStringList, lines);
    QFETCH(int, caret);

    const NewPage::Skeleton result = NewPage::skeleton(title, heading);
    QCOMPARE(result.lines, lines);
    QCOMPARE(result.caret, caret);
}

void NewPageTest::newWritesSkeletonIntoPage_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("caret");

    // Five head lines and seven tail lines make 12, and a heading adds one. The line end after the
    // last line does not start another line in this count.
    QTest::newRow("no heading") << "" << 12 << 55;
    QTest::newRow("heading of 7") << "Welcome" << 13 << 73;
}

void NewPageTest::newWritesSkeletonIntoPage()
{
    QFETCH(QString, heading);
    QFETCH(int, lineCount);
    QFETCH(int, caret);

    bool titleFocused = false;
    // The focus can only be read while the dialog is open. Locals may be held by reference because
    // the lambda runs inside clickNewBut.
    Modal::respond([&](QDialog *dialog) {
        titleFocused = dialog->focusWidget() == testDialog<NewPageDialog>().titleEdit;
        typeAndAccept("Hello", heading)(dialog);
    });
    clickNewBut();

    QVERIFY(titleFocused);
    QCOMPARE(testFrame().pageCount(), pagesBefore.size() + 1);
    PageWindow *page = testFrame().activePage();
    QVERIFY(page && !pagesBefore.contains(page));
    QCOMPARE(page->caption(), "New Page");
    QVERIFY(page->fileName.isEmpty());

    Memo &memo = *page->memo;
    QCOMPARE(memo.lineCount(), lineCount);
    // join puts line ends between the lines only, while the memo ends its last line too.
    QCOMPARE(memo.memoText(), NewPage::skeleton("Hello", heading).lines.join("\r\n") + "\r\n");
    QCOMPARE(memo.selectionStart(), caret);
    QCOMPARE(memo.selectionLength(), 0);
    QCOMPARE(memo.lineIndex(memo.lineFromChar(caret)), caret);
    QCOMPARE(memo.lineText(memo.lineFromChar(caret)), QString());
    QVERIFY(memo.isModified());
    QVERIFY(memo.updatesEnabled());
    // The status line shows where the caret stands, not where the text was written.
    QCOMPARE(PageFixture::frameControl<Panel>("caretPositionPanel")->caption(),
             QString("%1:1").arg(lineCount - 6));
    QCOMPARE(PageFixture::frameControl<Panel>("modifiedPanel")->caption(), "Modified");

    for (const char *name :
         { "saveButton", "closeButton", "insertParagraphButton", "insertWordBreakButton" })
        QVERIFY2(testFrame().findChild<SpeedButton *>(name)->isEnabled(), name);
}

void NewPageTest::emptyTitleWarnsAndKeepsDialogOpen()
{
    bool stayedOpen = false;
    bool titleFocused = false;
    // OK raises the warning from inside this responder, so the one queued second answers it before
    // the click returns. Cancel then ends the dialog, which has stayed open.
    Modal::respond([&](QDialog *dialog) {
        // The dialog may offer the title of an earlier page, so the field is emptied explicitly.
        testDialog<NewPageDialog>().titleEdit->clear();
        testDialog<NewPageDialog>().headingEdit->setText("Welcome");
        testDialog<NewPageDialog>().okButton->click();
        stayedOpen = dialog->isVisible();
        titleFocused = dialog->focusWidget() == testDialog<NewPageDialog>().titleEdit;
        testDialog<NewPageDialog>().cancelButton->click();
    });
    Modal::respond(Modal::answer(QMessageBox::Ok));
    clickNewBut();

    QVERIFY(stayedOpen);
    QVERIFY(titleFocused);
    QCOMPARE(Modal::messages().size(), 1);
    const Modal::MessageRecord &warning = Modal::messages().first();
    QCOMPARE(warning.kind, Modal::MessageKind::Warning);
    QCOMPARE(warning.text, "You must specify a Title for your document");
    QCOMPARE(warning.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(testFrame().pages(), pagesBefore);
}

void NewPageTest::secondNewOffersPreviousTexts()
{
    Modal::respond(typeAndAccept("First title", "First heading"));
    clickNewBut();

    QString offeredTitle;
    QString offeredHeading;
    Modal::respond([&](QDialog *dialog) {
        offeredTitle = testDialog<NewPageDialog>().titleEdit->text();
        offeredHeading = testDialog<NewPageDialog>().headingEdit->text();
        // Accepted as offered, so the second page must be built from the first one's texts.
        Modal::accept()(dialog);
    });
    testFrame().newFile();

    QCOMPARE(offeredTitle, "First title");
    QCOMPARE(offeredHeading, "First heading");
    QCOMPARE(testFrame().pageCount(), pagesBefore.size() + 2);
    QVERIFY(testFrame().activePage()->memo->memoText().contains(
        "<TITLE>First title</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<H1>First heading</H1>"));
}

KRO_TEST(NewPageTest)
#include "tst_newpage.moc"
