// SPDX-License-Identifier: GPL-3.0-or-later
#include "../markup/SelectionFixture.h"
#include "../markup/ToolbarFixture.h"
#include "LargePage.h"
#include "PageFixture.h"
#include "TestMain.h"

#include "links/AnchorNameDialog.h"
#include "links/History.h"
#include "links/LocalAnchorsDialog.h"
#include "links/NewAnchorDialog.h"
#include "markup/Wrap.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Rows come back in list order, duplicates included, so one comparison checks both content and
// order.
QStringList listed(const QListWidget &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.item(i)->text();
    return names;
}

// Types name into the anchor name dialog and closes it.
void nameNext(const QString &name, Close close)
{
    // This only registers the answer, so it has to run before the step that opens the dialog. The
    // name is captured by value because the typing happens after nameNext has returned, when a
    // caller's temporary string is gone.
    answerNext<AnchorNameDialog>(
        [name](AnchorNameDialog &dialog) {
            QCOMPARE(QApplication::focusWidget(), dialog.nameCombo);
            // The dialog is shared and keeps its last text. Selecting all first makes the typed
            // name replace that text instead of adding to it.
            QTest::keyClick(dialog.nameCombo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            // Sending the keys of an empty string does nothing, so the old text would stay
            // selected but present; Delete really empties the box.
            if (name.isEmpty())
                QTest::keyClick(dialog.nameCombo->lineEdit(), Qt::Key_Delete);
            else
                QTest::keyClicks(dialog.nameCombo->lineEdit(), name);
        },
        close);
}

} // namespace

// Each test registers its answers first, then opens a modal dialog from the page or with
// Modal::exec, and checks the page text, the dialog's state or the recorded messages afterwards.
// The dialogs are shared between tests while the page is new for each, so init and cleanup must
// undo whatever a test leaves behind.
class AnchorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dialogsLook();
    void makeAnchor_data();
    void makeAnchor();
    void makeAnchorWithoutSelection();
    void makeAnchorAfterLoneSurrogate_data();
    void makeAnchorAfterLoneSurrogate();
    void nameHistory();
    void collectsPageAnchors();
    void addAndDelete();
    void deleteOnEmptyListAsksNothing();
    void doubleClick();

private:
    // Opened by init and closed by cleanup, so a test must not keep it or close it itself.
    PageWindow *page = nullptr;
};

// Position 4 and length 3 select "two" in the page text, which the expected results below rely on.
void AnchorsTest::init()
{
    // The list and the text in the box are separate state: nameHistory fills the first and
    // makeAnchor leaves its name in the second, so both are reset.
    setHistory(*testDialog<AnchorNameDialog>().nameCombo, {});
    testDialog<AnchorNameDialog>().nameCombo->setEditText({});
    page = openPage("one two three", 4, 3);
    // Several tests open this dialog directly, so it is handed the new page here; otherwise it
    // would still refer to the page of the previous test.
    testDialog<LocalAnchorsDialog>().setPage(page);
}

void AnchorsTest::cleanup()
{
    closeTestPage(page);
    // Recorded messages would otherwise carry over: addAndDelete ends with two, and
    // deleteOnEmptyListAsksNothing expects none.
    Modal::resetForTest();
}

void AnchorsTest::dialogsLook()
{
    QCOMPARE(testDialog<AnchorNameDialog>().windowTitle(), "Anchor Name");
    QCOMPARE(testDialog<AnchorNameDialog>().promptLabel->text(),
             "Please enter a Name for the Anchor");
    QVERIFY(testDialog<AnchorNameDialog>().nameCombo->isEditable());
    QCOMPARE(testDialog<LocalAnchorsDialog>().windowTitle(), "Local Anchors");
    QCOMPARE(testDialog<LocalAnchorsDialog>().addButton->text(), "  Add  ");
    QCOMPARE(testDialog<LocalAnchorsDialog>().deleteButton->text(), "Delete");
    QCOMPARE(testDialog<NewAnchorDialog>().windowTitle(), "Add Anchor");
    QCOMPARE(testDialog<NewAnchorDialog>().promptLabel->text(), "New Anchor Name");
}

// The text column is the whole page afterwards. In the last two rows it equals the starting text,
// which makeAnchor reads as nothing inserted.
void AnchorsTest::makeAnchor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("named") << "part2" << true << "one <A NAME = \"part2\">two</A> three";
    QTest::newRow("escaped in the tag")
        << "Tom & \"J\"" << true << "one <A NAME = \"Tom &amp; &quot;J&quot;\">two</A> three";
    QTest::newRow("cancelled") << "part2" << false << "one two three";
    QTest::newRow("empty name") << "" << true << "one two three";
}

// From the toolbar: the name typed goes into the anchor, escaped, and the popup item rises
// only when something was inserted.
void AnchorsTest::makeAnchor()
{
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    nameNext(name, ok ? Close::Ok : Close::Cancel);
    releaseOverButton("makeAnchorButton", Qt::LeftButton);
    // Zero proves that the dialog opened and took the answer. Without this check the cancelled row
    // would pass even if no dialog had appeared.
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->memo->memoText(), text);
    const bool inserted = text != "one two three";
    QCOMPARE(visibleItems(*page).contains("makeAnchorItem"), inserted);
    if (inserted)
        QCOMPARE(page->memo->selectedText(), "two");
    // The name stays for the next anchor, as typed.
    QCOMPARE(testDialog<AnchorNameDialog>().nameCombo->currentText(), name);
}

void AnchorsTest::makeAnchorWithoutSelection()
{
    // Setting the start leaves nothing selected. The counter on the next line must exist before
    // the command runs, so that it would notice a dialog being opened.
    page->memo->setSelectionStart(4);
    const UnansweredDialogs unanswered;
    page->runCommand(PageFixture::command("makeAnchorItem"));
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), "one two three");
}

// The same case runs on a small page and with text placed before and after it, so positions far
// into a page are covered too.
void AnchorsTest::makeAnchorAfterLoneSurrogate_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("a small page") << QString() << QString();
    for (const auto &[name, before, after] : LargePage::placements())
        QTest::newRow(name) << before << after;
}

// A lone surrogate kept from a UTF-16 file is one position: the anchor goes round exactly the
// selected text.
void AnchorsTest::makeAnchorAfterLoneSurrogate()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QString lone(QChar(0xDC00));
    page->memo->setMemoText(before + "x" + lone + " two" + after);
    // "x", the surrogate and the space take one position each, so "two" starts 3 after the leading
    // text: at 3 on the small page. Counting the surrogate as more or less than one would shift
    // the tag.
    page->memo->setSelectionStart(before.size() + 3);
    page->memo->setSelectionLength(3);
    nameNext("n", Close::Ok);
    releaseOverButton("makeAnchorButton", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), before + "x" + lone + " <A NAME = \"n\">two</A>" + after);
    QCOMPARE(page->memo->selectedText(), "two");
}

// Each name given with OK is kept once, as typed, in the order first given; the same name
// in other letter case is not added again, and the history never changes the text about
// to be written.
void AnchorsTest::nameHistory()
{
    for (const char *name : { "Intro", "Tom & \"J\"", "INTRO", "end" }) {
        nameNext(QString::fromUtf8(name), Close::Ok);
        // The first pass selects "one", later passes the "<A " of the tag just written. The newest
        // tag therefore always lands at the very start, where startsWith looks for it.
        page->memo->setSelectionStart(0);
        page->memo->setSelectionLength(3);
        popupItem(*page, "makeAnchorItem")->trigger();
        QVERIFY(page->memo->memoText().startsWith(
            "<A NAME = \"" + escapeAttribute(QString::fromUtf8(name)) + "\">"));
    }
    // "INTRO" was written to the page as typed, yet it matches "Intro" without regard to case and
    // adds no entry. Entries hold the raw name, not the escaped one.
    QCOMPARE(history(*testDialog<AnchorNameDialog>().nameCombo),
             QStringList({ "Intro", "Tom & \"J\"", "end" }));
    // Enter in the name box is OK; the box itself adds nothing to its list.
    Modal::respond([](QDialog *dialog) {
        auto *name = static_cast<AnchorNameDialog *>(dialog)->nameCombo->lineEdit();
        name->selectAll();
        QTest::keyClicks(name, "typed");
        QTest::keyClick(name, Qt::Key_Return);
    });
    // No button is clicked, so Accepted can only come from the Return key.
    QCOMPARE(Modal::exec(&testDialog<AnchorNameDialog>()), QDialog::Accepted);
    QCOMPARE(history(*testDialog<AnchorNameDialog>().nameCombo),
             QStringList({ "Intro", "Tom & \"J\"", "end", "typed" }));
    nameNext("Cancelled", Close::Cancel);
    Modal::exec(&testDialog<AnchorNameDialog>());
    QCOMPARE(history(*testDialog<AnchorNameDialog>().nameCombo).size(), 4);
}

// Showing the dialog lists the page's anchors in page order, with their names as written,
// and selects the first; a page's later anchors are found when it is shown again.
void AnchorsTest::collectsPageAnchors()
{
    // The lower-case tag without spaces around "=" must not be listed, while "b" and "c" count
    // although they have no closing tag.
    page->memo->setMemoText("<A NAME = \"Tom &amp; &quot;J&quot;\">a</A>\r\n"
                            "<a name=\"no\"> <A NAME = \"b\"><A NAME = \"c\">\r\n");
    QStringList first;
    answerNext<LocalAnchorsDialog>(
        [&first](LocalAnchorsDialog &dialog) {
            first = listed(*dialog.anchorList);
            QCOMPARE(dialog.selectedAnchor(), "Tom & \"J\"");
        },
        Close::Ok);
    QCOMPARE(Modal::exec(&testDialog<LocalAnchorsDialog>()), QDialog::Accepted);
    QCOMPARE(first, QStringList({ "Tom & \"J\"", "b", "c" }));

    // The three names found before must disappear, which shows that the list is rebuilt and not
    // added to.
    page->memo->setMemoText("no anchors\r\n");
    Modal::respond(Modal::accept());
    Modal::exec(&testDialog<LocalAnchorsDialog>());
    QCOMPARE(testDialog<LocalAnchorsDialog>().anchorList->count(), 0);
    QCOMPARE(testDialog<LocalAnchorsDialog>().selectedAnchor(), "");
}

// Add offers a name the page does not hold and selects it; Delete asks and removes the
// selected name only on Yes, then selects the first. The page never changes.
void AnchorsTest::addAndDelete()
{
    page->memo->setMemoText("<A NAME = \"a\"><A NAME = \"b\">\r\n");
    // Clearing the flag after setting the text lets the last check blame any modification on the
    // dialog.
    page->memo->setModified(false);
    answerNext<LocalAnchorsDialog>(
        [](LocalAnchorsDialog &dialog) {
            // Stale text is planted in the shared dialog to show that it opens empty.
            testDialog<NewAnchorDialog>().nameEdit->setText("left over");
            answerNext<NewAnchorDialog>(
                [](NewAnchorDialog &added) {
                    QCOMPARE(added.nameEdit->text(), "");
                    QTest::keyClicks(added.nameEdit, "new one");
                },
                Close::Ok);
            // The click opens a second modal dialog inside the first, so its answer had to be
            // registered before.
            dialog.addButton->click();
            QCOMPARE(listed(*dialog.anchorList), QStringList({ "a", "b", "new one" }));
            QCOMPARE(dialog.selectedAnchor(), "new one");

            answerNext<NewAnchorDialog>({}, Close::Cancel);
            dialog.addButton->click();
            QCOMPARE(dialog.anchorList->count(), 3);

            dialog.anchorList->setCurrentRow(1);
            Modal::respond(Modal::answer(QMessageBox::No));
            dialog.deleteButton->click();
            QCOMPARE(listed(*dialog.anchorList), QStringList({ "a", "b", "new one" }));
            QCOMPARE(dialog.selectedAnchor(), "a");

            // Refusing the deletion moved the selection back to "a". Row 1 is chosen again, or Yes
            // would remove "a" instead of "b".
            dialog.anchorList->setCurrentRow(1);
            Modal::respond(Modal::answer(QMessageBox::Yes));
            dialog.deleteButton->click();
            QCOMPARE(listed(*dialog.anchorList), QStringList({ "a", "new one" }));
            QCOMPARE(dialog.selectedAnchor(), "a");
        },
        Close::Ok);
    Modal::exec(&testDialog<LocalAnchorsDialog>());
    QCOMPARE(Modal::pendingResponders(), 0);
    // One question for each of the two Delete clicks; adding names asks nothing.
    QCOMPARE(Modal::messages().size(), 2);
    const Modal::MessageRecord &asked = Modal::messages().first();
    QCOMPARE(asked.kind, Modal::MessageKind::Confirmation);
    QCOMPARE(asked.text, "Are you sure you want to delete\nthis Anchor?");
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(page->memo->memoText(), "<A NAME = \"a\"><A NAME = \"b\">\r\n");
    QVERIFY(!page->memo->isModified());
}

void AnchorsTest::deleteOnEmptyListAsksNothing()
{
    answerNext<LocalAnchorsDialog>([](LocalAnchorsDialog &dialog) { dialog.deleteButton->click(); },
                                   Close::Cancel);
    Modal::exec(&testDialog<LocalAnchorsDialog>());
    QCOMPARE(Modal::messages().size(), 0);
    QCOMPARE(Modal::unansweredDialogs(), 0);
}

// A double-click on a name picks it; on an empty list it does nothing.
void AnchorsTest::doubleClick()
{
    Modal::respond([](QDialog *dialog) {
        auto *list = static_cast<LocalAnchorsDialog *>(dialog)->anchorList;
        QTest::mouseDClick(list->viewport(), Qt::LeftButton);
        // Still being visible shows that the double-click did not close the dialog, so the answer
        // has to reject it itself to let exec return.
        QVERIFY(dialog->isVisible());
        dialog->reject();
    });
    QCOMPARE(Modal::exec(&testDialog<LocalAnchorsDialog>()), QDialog::Rejected);

    page->memo->setMemoText("<A NAME = \"a\"><A NAME = \"b\">\r\n");
    Modal::respond([](QDialog *dialog) {
        auto *list = static_cast<LocalAnchorsDialog *>(dialog)->anchorList;
        // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to
        // the list widget.
        const QRect second = list->visualItemRect(list->item(1));
        // The first name is selected on opening; this click moves the selection to "b" before the
        // double-click accepts it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    });
    QCOMPARE(Modal::exec(&testDialog<LocalAnchorsDialog>()), QDialog::Accepted);
    QCOMPARE(testDialog<LocalAnchorsDialog>().selectedAnchor(), "b");
}

KRO_TEST(AnchorsTest)
#include "tst_anchors.moc"
