// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "LargePage.h"
#include "PageFixture.h"
#include "help/HelpViewer.h"
#include "inserts/DefinitionListDialog.h"
#include "inserts/ItemListDialog.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace PageFixture;

namespace {

// Ok and Cancel are carried out by answerNext after the user's actions have run. Stay is for
// actions that close the dialog themselves, as when Enter presses the default button in
// onlyTheDefaultButtonTakesEnter.
enum class Close { Ok, Cancel, Stay };

// Queues what the user does in the next dialog shown, then how it is closed.
template<class Dialog> void answerNext(std::function<void(Dialog &)> act, Close close = Close::Ok)
{
    // act and close are captured by value because answerNext returns before the dialog is shown. A
    // QVERIFY or QCOMPARE that fails inside act returns from act only, so the closing step below
    // still runs and the test is not left waiting in the dialog.
    Modal::respond([act, close](QDialog *shown) {
        // The cast also checks that the command opened the expected kind of dialog, since the
        // responder is queued for whichever dialog comes next.
        auto *dialog = qobject_cast<Dialog *>(shown);
        QVERIFY(dialog);
        act(*dialog);
        if (close != Close::Stay)
            (close == Close::Ok ? Modal::accept() : Modal::reject())(shown);
    });
}

// The event goes to the given widget whether or not it has the focus, so tests that care about
// focus check it separately with hasFocus().
void key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, key, modifiers);
}

// Picks line of the list as the user would, by clicking it.
void pick(ListBox *list, int line)
{
    // visualRect() gives viewport coordinates, so the click below must go to the viewport and not
    // to the list itself. The row has to be scrolled into view for the click to land on it; the
    // lists here are short enough.
    const QRect rect = list->visualRect(list->model()->index(line, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Levels in row order, counted from 1 for the outermost list. Comparing the whole list at once
// also catches a command that changes the level of a line it should have left alone.
QList<int> levels(const ItemListDialog &dialog)
{
    QList<int> result;
    for (qsizetype k = 0; k < dialog.lineList->count(); ++k)
        result.append(dialog.item(k).level);
    return result;
}

// Name of the first visible action in the page's popup menu, or an empty string if none is
// visible. Tests use it to see that a list command moves to the top once it has written a list,
// and that the order is untouched when nothing was written.
QString topItem(const PageWindow &page)
{
    for (const QAction *item : page.popupMenu->actions()) {
        if (item->isVisible())
            return item->objectName();
    }
    return {};
}

} // namespace

// Both list dialogs driven as a user drives them, and the page text they leave.
class ListDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void nestedListFromToolbar();
    void listAfterLoneSurrogate_data();
    void listAfterLoneSurrogate();
    void cancelAndEmptyListLeavePage_data();
    void cancelAndEmptyListLeavePage();
    void midLineSelection();
    void listGoesIntoItsOwnPage();
    void listKeysStayInList();
    void editLineTwoPresses();
    void onlyTheDefaultButtonTakesEnter();
    void indexLabelFollowsUser();
    void addLineKeepsLevelsInPlace();
    void deleteLineMovesSubLines();
    void listTypes();
    void preview();

    void definitionListWorkedExample();
    void definitionEditItem();
    void definitionEditWithoutTerm();
    void definitionAddNeedsBoth();
    void definitionMakeTermAndDef();
    void definitionKeysAndCancel();

    void helpButtons_data();
    void helpButtons();

private:
    // Set by each test through newPage() and closed in cleanup(), which then clears the pointer.
    // Further pages a test opens need no member, because closeAllPages() takes them too.
    PageWindow *page = nullptr;
};

// The dialogs keep their choices for the run; every test starts from the start-up ones.
void ListDialogsTest::init()
{
    testDialog<ItemListDialog>().listTypeGroup->item(0)->click();
    testDialog<ItemListDialog>().countTypeGroup->item(0)->click();
    testDialog<ItemListDialog>().lineEdit->clear();
    // A test may leave an edit half done, with Edit as the default button. The dialogs outlive the
    // test, so without this reset the next test would start with Enter pressing Edit instead of
    // OK.
    if (testDialog<ItemListDialog>().editButton->isDefault()) {
        testDialog<ItemListDialog>().editButton->setDefault(false);
        testDialog<ItemListDialog>().okButton->setDefault(true);
    }
    testDialog<DefinitionListDialog>().termEdit->clear();
    testDialog<DefinitionListDialog>().definitionEdit->clear();
    if (testDialog<DefinitionListDialog>().editButton->isDefault()) {
        testDialog<DefinitionListDialog>().editButton->setDefault(false);
        testDialog<DefinitionListDialog>().okButton->setDefault(true);
    }
}

void ListDialogsTest::cleanup()
{
    // A responder still queued means that a dialog the test expected was never shown. Left in
    // place, it would answer the first dialog of a later test.
    QCOMPARE(Modal::pendingResponders(), 0);
    closeAllPages();
    page = nullptr;
}

// The lines A to E arranged at levels 1, 2, 3, 1, 2 with Tab, then OK: the nested list goes
// in place of the selected lines in one edit, and one undo brings them back.
void ListDialogsTest::nestedListFromToolbar()
{
    // The selection starts at 5, just past "top" and its line break, and ends before "bottom". The
    // tab and the blanks before B and C are there to show that the dialog trims its lines and
    // takes no level from the indentation.
    const QString before = "top\r\nA\r\n\tB\r\n  C\r\nD\r\nE\r\nbottom\r\n";
    page = newPage(before);
    page->memo->setSelectionStart(5);
    page->memo->setSelectionLength(before.indexOf("bottom") - 5);
    answerNext<ItemListDialog>([](ItemListDialog &dialog) {
        QCOMPARE(dialog.lineList->texts(), QStringList({ "A", "B", "C", "D", "E" }));
        QCOMPARE(dialog.lineList->itemIndex(), 0);
        QVERIFY(dialog.lineList->hasFocus());
        for (int line : { 1, 2, 2, 4 }) {
            pick(dialog.lineList, line);
            key(dialog.lineList, Qt::Key_Tab);
        }
        QCOMPARE(levels(dialog), QList<int>({ 1, 2, 3, 1, 2 }));
    });
    // Created after the page has its text and selection, so the signal count covers the command's
    // own edit and nothing else.
    QSignalSpy changes(page->memo, &Memo::changed);
    // A click on a disabled button is ignored, so the button is enabled by hand first.
    testFrame().findChild<QWidget *>("itemListButton")->setEnabled(true);
    QMetaObject::invokeMethod(testFrame().findChild<QAbstractButton *>("itemListButton"), "click");
    const QString list = "<UL>\r\n"
                         "     <LI>A\r\n"
                         "     <UL>\r\n"
                         "          <LI>B\r\n"
                         "          <UL>\r\n"
                         "               <LI>C\r\n"
                         "          </UL>\r\n"
                         "     </UL>\r\n"
                         "     <LI>D\r\n"
                         "     <UL>\r\n"
                         "          <LI>E\r\n"
                         "     </UL>\r\n"
                         "</UL>\r\n";
    QCOMPARE(page->memo->memoText(), "top\r\n" + list + "bottom\r\n");
    QCOMPARE(changes.count(), 1);
    // The caret stands at the start of the first closing tag still pending.
    QCOMPARE(page->memo->selectionLength(), 0);
    QCOMPARE(page->memo->lineFromChar(page->memo->selectionStart()), 12);
    QCOMPARE(page->memo->selectionStart(), page->memo->lineIndex(12));
    QCOMPARE(frameControl<Panel>("caretPositionPanel")->caption(), "13:1");
    QCOMPARE(topItem(*page), "createItemListItem");

    page->memo->undo();
    QCOMPARE(page->memo->memoText(), before);
}

void ListDialogsTest::listAfterLoneSurrogate_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Empty texts leave the short line alone on the page. The other rows put the same line between
    // the texts supplied by LargePage, and the expected result is built from the same two texts.
    QTest::newRow("a small page") << QString() << QString();
    for (const auto &[name, before, after] : LargePage::placements())
        QTest::newRow(name) << before << after;
}

// A lone surrogate kept from a UTF-16 file is one position: the dialog gets the selected
// text, and the text before the selection is written back whole.
void ListDialogsTest::listAfterLoneSurrogate()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    // A high surrogate with no low one after it: the character that follows is a plain "b".
    // Converting the text through an encoding that cannot hold it would lose or replace it.
    const QString lone(QChar(0xD800));
    page = newPage(before + "a" + lone + "bcd" + after);
    // Within the line, "a" is at 0, the surrogate at 1, "b" at 2, "c" at 3 and "d" at 4. If the
    // surrogate counted as anything but one position, the dialog would get a different letter.
    page->memo->setSelectionStart(before.size() + 4);
    page->memo->setSelectionLength(1);
    answerNext<ItemListDialog>(
        [](ItemListDialog &dialog) { QCOMPARE(dialog.lineList->texts(), QStringList({ "d" })); });
    page->runCommand(command("createItemListItem"));
    // The unselected start of the line, surrogate included, comes after the list, so this
    // comparison shows that it was written back unchanged and not merely skipped over.
    QCOMPARE(page->memo->memoText(),
             before + "<UL>\r\n     <LI>d\r\n</UL>\r\na" + lone + "bc" + after);
}

void ListDialogsTest::cancelAndEmptyListLeavePage_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("length");
    // This selection holds real text, so here it is Cancel that keeps the page unchanged and not a
    // lack of lines to insert.
    QTest::newRow("cancel") << true << qsizetype(2) << qsizetype(9);
    QTest::newRow("OK with an empty selection") << false << qsizetype(4) << qsizetype(0);
    QTest::newRow("OK with blank lines only") << false << qsizetype(9) << qsizetype(3);
}

// The page, its selection and its popup stay as they were, in both dialogs.
void ListDialogsTest::cancelAndEmptyListLeavePage()
{
    QFETCH(bool, cancel);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, length);
    const QString before = "one\r\ntwo\r\n \t\r\nthree";
    page = newPage(before);
    // Both commands run on the same page in turn. The second round relies on the first having
    // changed nothing, and the selection is set again for it.
    for (const char *command : { "createItemListItem", "createDefinitionListItem" }) {
        page->memo->setSelectionStart(start);
        page->memo->setSelectionLength(length);
        const QString top = topItem(*page);
        Modal::respond(cancel ? Modal::reject() : Modal::accept());
        // The loop variable hides the fixture's command() function, hence the qualified name.
        page->runCommand(PageFixture::command(command));
        QCOMPARE(page->memo->memoText(), before);
        QCOMPARE(page->memo->selectionStart(), start);
        QCOMPARE(page->memo->selectionLength(), length);
        QCOMPARE(topItem(*page), top);
        QVERIFY(!page->memo->isModified());
    }
    // The dialogs are kept between showings, so their lines have to be emptied explicitly; the
    // test looks for this after Cancel only.
    if (cancel) {
        QCOMPARE(testDialog<ItemListDialog>().lineList->count(), 0);
        QCOMPARE(testDialog<DefinitionListDialog>().lineList->count(), 0);
    }
}

// The text before the selection on its line follows the list, joined with the text after.
void ListDialogsTest::midLineSelection()
{
    // The six selected characters are "cd", the line break and "ef". What remains is "ab " and "
    // gh", which join into one line with two blanks in the middle, as neither side is trimmed.
    page = newPage("ab cd\r\nef gh\r\n");
    page->memo->setSelectionStart(3);
    page->memo->setSelectionLength(6);
    answerNext<ItemListDialog>([](ItemListDialog &dialog) {
        QCOMPARE(dialog.lineList->texts(), QStringList({ "cd", "ef" }));
    });
    page->runCommand(command("createItemListItem"));
    QCOMPARE(page->memo->memoText(), "<UL>\r\n     <LI>cd\r\n     <LI>ef\r\n</UL>\r\nab  gh\r\n");
}

// The list is read from and written into the page the command runs on, whichever page is
// active meanwhile.
void ListDialogsTest::listGoesIntoItsOwnPage()
{
    page = newPage("mine\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(6);
    PageWindow *other = newPage("other\r\n");
    other->memo->setSelectionStart(0);
    other->memo->setSelectionLength(7);
    // Makes sure of the starting point: the newer page is the active one. Otherwise the test would
    // also pass for a command that simply used the active page.
    QCOMPARE(testFrame().activePage(), other);
    answerNext<ItemListDialog>([](ItemListDialog &dialog) {
        QCOMPARE(dialog.lineList->texts(), QStringList({ "mine" }));
    });
    page->runCommand(command("createItemListItem"));
    QCOMPARE(page->memo->memoText(), "<UL>\r\n     <LI>mine\r\n</UL>\r\n");
    QCOMPARE(other->memo->memoText(), "other\r\n");
}

// Tab and Shift+Tab move lines and keep the focus in the list; Enter edits and leaves the
// dialog open; + and - count from the keypad only.
void ListDialogsTest::listKeysStayInList()
{
    page = newPage("a\r\nb\r\nc\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(9);
    answerNext<ItemListDialog>([](ItemListDialog &dialog) {
        pick(dialog.lineList, 1);
        key(dialog.lineList, Qt::Key_Tab);
        QVERIFY(dialog.lineList->hasFocus());
        QCOMPARE(levels(dialog), QList<int>({ 1, 2, 1 }));
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        key(dialog.lineList, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(dialog.lineList->hasFocus());
        QCOMPARE(levels(dialog), QList<int>({ 1, 1, 1 }));
        key(dialog.lineList, Qt::Key_Right);
        key(dialog.lineList, Qt::Key_Left);
        QCOMPARE(levels(dialog), QList<int>({ 1, 1, 1 }));

        // Main keyboard and keypad send the same key code and differ only in KeypadModifier. The
        // plain key is tried first and must leave the count at 3; the keypad one then removes "b".
        key(dialog.lineList, Qt::Key_Minus);
        QCOMPARE(dialog.lineList->count(), 3);
        key(dialog.lineList, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(dialog.lineList->texts(), QStringList({ "a", "c" }));
        dialog.lineEdit->setText("new");
        key(dialog.lineList, Qt::Key_Plus);
        QCOMPARE(dialog.lineList->count(), 2);
        key(dialog.lineList, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(dialog.lineList->texts(), QStringList({ "a", "new", "c" }));
        key(dialog.lineList, Qt::Key_Delete);
        QCOMPARE(dialog.lineList->texts(), QStringList({ "a", "c" }));

        key(dialog.lineList, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.lineEdit->text(), "c");
        QVERIFY(dialog.editButton->isDefault());
        // Another command gives up the half-done edit, which shows in the Edit button no longer
        // being the default.
        key(dialog.lineList, Qt::Key_Insert);
        QVERIFY(!dialog.editButton->isDefault());
    });
    page->runCommand(command("createItemListItem"));
}

// The first press puts the line into lineEdit, the second (Enter in lineEdit) writes it back to
// the line then selected; a showing in between starts over.
void ListDialogsTest::editLineTwoPresses()
{
    page = newPage("one\r\ntwo\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(10);
    answerNext<ItemListDialog>(
        [](ItemListDialog &dialog) {
            pick(dialog.lineList, 0);
            dialog.editButton->click();
            QVERIFY(dialog.lineEdit->hasFocus());
            QCOMPARE(dialog.lineEdit->selectedText(), "one");
            QVERIFY(dialog.editButton->isDefault());
            QVERIFY(!dialog.okButton->isDefault());
            dialog.lineEdit->setText("ONE");
            pick(dialog.lineList, 1);
            dialog.lineEdit->setFocus();
            // The line edit has no handling of its own to rely on here: Enter reaches the default
            // button, which is Edit while an edit is pending. That is why the dialog stays open.
            key(dialog.lineEdit, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.lineList->texts(), QStringList({ "one", "ONE" }));
            QVERIFY(dialog.okButton->isDefault());
            QVERIFY(dialog.lineList->hasFocus());
            // A first press left half done ...
            dialog.editButton->click();
        },
        Close::Cancel);
    page->runCommand(command("createItemListItem"));
    // Cancel does not reset the default button, so the dialog comes up again looking as if an edit
    // were pending. The next showing checks that the press is nevertheless taken as a first one.
    QVERIFY(testDialog<ItemListDialog>().editButton->isDefault());
    answerNext<ItemListDialog>(
        [](ItemListDialog &dialog) {
            // ... is a first press again at the next showing.
            dialog.lineEdit->setText("typed");
            // Taken as a second press, this would write "typed" into the list. As a first press it
            // replaces "typed" with the selected line, "one".
            dialog.editButton->click();
            QCOMPARE(dialog.lineEdit->text(), "one");
        },
        Close::Cancel);
    page->runCommand(command("createItemListItem"));
}

// No button takes Enter by having the focus: Enter presses the dialog's default button.
void ListDialogsTest::onlyTheDefaultButtonTakesEnter()
{
    page = newPage("a\r\nb\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(6);
    answerNext<ItemListDialog>(
        [](ItemListDialog &dialog) {
            // Qt turns autoDefault on for push buttons in a dialog, and such a button takes Enter
            // while it has the focus. It therefore has to be off for every button, including those
            // added later.
            for (QPushButton *button : dialog.findChildren<QPushButton *>())
                QVERIFY2(!button->autoDefault(), qPrintable(button->objectName()));
            pick(dialog.lineList, 1);
            dialog.moveRightButton->setFocus();
            key(dialog.moveRightButton, Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(levels(dialog), QList<int>({ 1, 1 }));
        },
        Close::Stay);
    page->runCommand(command("createItemListItem"));
    QCOMPARE(page->memo->memoText(), "<UL>\r\n     <LI>a\r\n     <LI>b\r\n</UL>\r\n");
}

void ListDialogsTest::indexLabelFollowsUser()
{
    page = newPage("a\r\nb\r\nc\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(9);
    answerNext<ItemListDialog>(
        [](ItemListDialog &dialog) {
            pick(dialog.lineList, 2);
            QCOMPARE(dialog.indexNumberLabel->text(), "3");
            key(dialog.lineList, Qt::Key_Up);
            QCOMPARE(dialog.indexNumberLabel->text(), "2");
            // Selections made by the commands leave the label alone.
            dialog.deleteLine();
            QCOMPARE(dialog.lineList->itemIndex(), 1);
            dialog.deleteLine();
            QCOMPARE(dialog.lineList->itemIndex(), -1);
            QCOMPARE(dialog.indexNumberLabel->text(), "2");
        },
        Close::Cancel);
    page->runCommand(command("createItemListItem"));
}

// Add Line puts the text into the selected line and moves the texts below it down; the
// levels stay where they were and the new last line is at level 1.
void ListDialogsTest::addLineKeepsLevelsInPlace()
{
    page = newPage("a\r\nb\r\nc\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(9);
    answerNext<ItemListDialog>(
        [](ItemListDialog &dialog) {
            // The box is empty at this point, cleared by init(), and adding an empty text must do
            // nothing.
            dialog.addLine();
            QCOMPARE(dialog.lineList->count(), 3);
            pick(dialog.lineList, 1);
            dialog.moveLineRight();
            pick(dialog.lineList, 2);
            dialog.moveLineRight();
            dialog.lineEdit->setText("x");
            pick(dialog.lineList, 1);
            dialog.addButton->click();
            QCOMPARE(dialog.lineList->texts(), QStringList({ "a", "x", "b", "c" }));
            // The levels were 1, 2, 2 for "a", "b", "c". Levels belong to rows and not to texts,
            // so "b" finds level 2 on row 2, while "c" moves from level 2 to the new last row at
            // level 1.
            QCOMPARE(levels(dialog), QList<int>({ 1, 2, 2, 1 }));
            QCOMPARE(dialog.lineList->itemIndex(), 1);
            QCOMPARE(dialog.lineEdit->text(), "x");
            // With no line selected the text is appended, here as row 4, and the selection stays
            // empty. The box still holds "x" from the first addition, so it can be added again
            // without typing.
            dialog.lineList->setItemIndex(-1);
            dialog.addButton->click();
            QCOMPARE(dialog.lineList->text(4), "x");
            QCOMPARE(dialog.lineList->itemIndex(), -1);
        },
        Close::Cancel);
    page->runCommand(command("createItemListItem"));
}

// Lines nested below a deleted line move one level out, so that no level is skipped. With a, b, c,
// d at 1, 2, 3, 1, deleting "b" brings "c" from 3 to 2 and leaves "d" at 1.
void ListDialogsTest::deleteLineMovesSubLines()
{
    page = newPage("a\r\nb\r\nc\r\nd\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(12);
    answerNext<ItemListDialog>([](ItemListDialog &dialog) {
        for (int line : { 1, 2, 2 }) {
            pick(dialog.lineList, line);
            dialog.moveLineRight();
        }
        QCOMPARE(levels(dialog), QList<int>({ 1, 2, 3, 1 }));
        pick(dialog.lineList, 1);
        dialog.deleteButton->click();
        QCOMPARE(dialog.lineList->texts(), QStringList({ "a", "c", "d" }));
        QCOMPARE(levels(dialog), QList<int>({ 1, 2, 1 }));
        QCOMPARE(dialog.lineList->itemIndex(), 1);
        // The bullet follows the new level.
        QCOMPARE(std::get<Bullet>(dialog.item(1).marker), Bullet::Circle);
        // "d" is the last line, so its deletion leaves no selection, unlike that of "b" above,
        // where the next line took its place.
        pick(dialog.lineList, 2);
        dialog.deleteButton->click();
        QCOMPARE(dialog.lineList->itemIndex(), -1);
    });
    page->runCommand(command("createItemListItem"));
    QCOMPARE(page->memo->memoText(),
             "<UL>\r\n     <LI>a\r\n     <UL>\r\n          <LI>c\r\n     </UL>\r\n</UL>\r\n");
}

// Numbered lists mark every line with the count style, menus are flat, and the count type
// can be chosen only for numbered lists; the choices stay for the next showing.
void ListDialogsTest::listTypes()
{
    page = newPage("a\r\nb\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(6);
    answerNext<ItemListDialog>([](ItemListDialog &dialog) {
        pick(dialog.lineList, 1);
        dialog.moveLineRight();
        QVERIFY(!dialog.countTypeGroup->isEnabled());
        dialog.listTypeGroup->item(1)->click();
        QVERIFY(dialog.countTypeGroup->isEnabled());
        dialog.countTypeGroup->item(1)->click();
        QCOMPARE(std::get<CountStyle>(dialog.item(1).marker).symbol, u'A');
        dialog.listTypeGroup->item(3)->click();
        QVERIFY(!dialog.countTypeGroup->isEnabled());
        // Switching to the flat type brings "b" from level 2 back to 1. Switching on to the
        // numbered type afterwards does not restore the old level, which is why the page gets one
        // list with both lines side by side.
        QCOMPARE(levels(dialog), QList<int>({ 1, 1 }));
        QCOMPARE(std::get<Bullet>(dialog.item(1).marker), Bullet::Disc);
        dialog.listTypeGroup->item(1)->click();
    });
    page->runCommand(command("createItemListItem"));
    // TYPE=A shows that the chosen count style outlived the switch to a type for which it cannot
    // be set.
    QCOMPARE(page->memo->memoText(), "<OL TYPE=A>\r\n     <LI>a\r\n     <LI>b\r\n</OL>\r\n");
    // The page now begins with the list just written. Any text that is not blank will do as a
    // selection here, since only the kept choices are checked.
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(4);
    answerNext<ItemListDialog>(
        [](ItemListDialog &dialog) {
            QCOMPARE(dialog.listTypeGroup->itemIndex(), 1);
            QCOMPARE(std::get<CountStyle>(dialog.item(0).marker).symbol, u'A');
        },
        Close::Cancel);
    page->runCommand(command("createItemListItem"));
}

// The preview indents by level and puts the counted label, restarting in each sub-list, or
// the bullet of the level in front of each line.
void ListDialogsTest::preview()
{
    page = newPage("A\r\nB\r\nC\r\nD\r\nE\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(15);
    answerNext<ItemListDialog>(
        [](ItemListDialog &dialog) {
            for (int line : { 1, 2, 2, 4 }) {
                pick(dialog.lineList, line);
                dialog.moveLineRight();
            }
            // A selected row would be painted highlighted and would change the colours read below.
            dialog.lineList->setItemIndex(-1);
            const QImage bullets = dialog.lineList->viewport()->grab().toImage();
            // The disc's hollow centre and the circle's full one, 2 pixels down in each row.
            const int discX = 2 + 5, circleX = 22 + 5, y = 2 + 5;
            QCOMPARE(QColor(bullets.pixel(discX, y)), QColor(Qt::white));
            QCOMPARE(QColor(bullets.pixel(discX - 2, y)), QColor(Qt::blue));
            QCOMPARE(QColor(bullets.pixel(circleX, 16 + y)), QColor(Qt::blue));
            QCOMPARE(QColor(bullets.pixel(42 + 5, 32 + y)), QColor(Qt::blue));
            QCOMPARE(QColor(bullets.pixel(42 + 1, 32 + 2 + 1)), QColor(192, 192, 192));

            dialog.listTypeGroup->item(1)->click();
            dialog.countTypeGroup->item(4)->click();
            // For levels 1, 2, 3, 1, 2: D is 2 because the deeper lines between it and A do not
            // interrupt the count. E is 1 and not 2, because D lies at a shallower level between B
            // and E and so starts a new sub-list.
            const QList<qsizetype> numbers = { 1, 1, 1, 2, 1 };
            for (qsizetype k = 0; k < 5; ++k) {
                QCOMPARE(numberInLevel(k, [&dialog](qsizetype j) { return dialog.item(j).level; }),
                         numbers[k]);
            }
        },
        Close::Cancel);
    page->runCommand(command("createItemListItem"));
}

// Apple with two definition lines, then Pear added above the trailing empty line.
void ListDialogsTest::definitionListWorkedExample()
{
    const QString before = "Apple\r\nA red fruit\r\n  that grows on trees\r\nafter";
    page = newPage(before);
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(before.indexOf("after"));
    answerNext<DefinitionListDialog>([](DefinitionListDialog &dialog) {
        // The first line becomes the term and the others definition lines, trimmed and then
        // indented by eight blanks. That indent is what tells the two kinds apart in the list. An
        // empty line is kept at the end.
        QCOMPARE(
            dialog.lineList->texts(),
            QStringList({ "Apple", "        A red fruit", "        that grows on trees", "" }));
        QCOMPARE(dialog.lineList->itemIndex(), 0);
        pick(dialog.lineList, 3);
        // The blanks, the tab and the final line break must all disappear: the new entry has
        // exactly one term row and one definition row. The old empty row becomes the separator,
        // and a new one ends the list.
        dialog.termEdit->setText("  Pear");
        dialog.definitionEdit->setPlainText("\tA green fruit\n");
        dialog.addButton->click();
        QCOMPARE(dialog.lineList->texts(),
                 QStringList({ "Apple", "        A red fruit", "        that grows on trees", "",
                               "Pear", "        A green fruit", "" }));
        QVERIFY(dialog.termEdit->text().isEmpty());
        QVERIFY(dialog.definitionEdit->toPlainText().isEmpty());
    });
    testFrame().findChild<QWidget *>("definitionListButton")->setEnabled(true);
    QMetaObject::invokeMethod(testFrame().findChild<QAbstractButton *>("definitionListButton"),
                              "click");
    // Only the first line of a definition gets a <DD>; the others follow as plain text. The
    // separator row becomes an empty line, while the empty row at the end writes nothing.
    QCOMPARE(page->memo->memoText(),
             "<DL>\r\n<DT>Apple\r\n<DD>A red fruit\r\n"
             "that grows on trees\r\n\r\n<DT>Pear\r\n"
             "<DD>A green fruit\r\n</DL>\r\nafter");
    // Six characters, "<DL>" and its line break, precede the caret, which puts it at the start of
    // the first term.
    QCOMPARE(page->memo->selectionStart(), 6);
    QCOMPARE(topItem(*page), "createDefinitionListItem");
    page->memo->undo();
    QCOMPARE(page->memo->memoText(), before);
}

// Edit Item fills the boxes from the entry of the selected line, and the second press
// rewrites that entry's term and definition lines, however many; the next entry stays.
void ListDialogsTest::definitionEditItem()
{
    page = newPage("T\r\nd1\r\nd2\r\nd3\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(16);
    answerNext<DefinitionListDialog>([](DefinitionListDialog &dialog) {
        dialog.termEdit->setText("U");
        dialog.definitionEdit->setPlainText("e1");
        pick(dialog.lineList, 4);
        dialog.addButton->click();
        // A second entry right below the one being edited. It is compared after each rewrite, so
        // an edit that removes too many or too few rows shows up here.
        const QStringList second = { "", "U", "        e1", "" };
        QCOMPARE(dialog.lineList->texts().mid(4), second);

        // A line in the middle of the definition is picked on purpose: the edit has to search
        // upwards for the term and still take in the definition lines on both sides.
        pick(dialog.lineList, 2);
        key(dialog.lineList, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.editButton->isDefault());
        QCOMPARE(dialog.termEdit->text(), "T");
        QCOMPARE(dialog.definitionEdit->toPlainText(), "d1\nd2\nd3");
        QCOMPARE(dialog.definitionEdit->textCursor().position(), 0);
        QVERIFY(!dialog.definitionEdit->textCursor().hasSelection());
        dialog.termEdit->setText("Term");
        dialog.definitionEdit->setPlainText("only");
        dialog.editButton->click();
        QCOMPARE(dialog.lineList->texts(), QStringList({ "Term", "        only" }) + second);
        QVERIFY(dialog.okButton->isDefault());
        QVERIFY(dialog.termEdit->text().isEmpty());
        QVERIFY(dialog.definitionEdit->toPlainText().isEmpty());

        pick(dialog.lineList, 1);
        dialog.editButton->click();
        // The first rewrite shrank the definition from three rows to one, and this one lets it
        // grow to four. The empty line in the middle becomes a row holding just the indent, so it
        // stays part of the definition instead of ending the entry like a truly empty row.
        dialog.definitionEdit->setPlainText("a\n\nc\nd");
        dialog.editButton->click();
        QCOMPARE(dialog.lineList->texts(),
                 QStringList({ "Term", "        a", "        ", "        c", "        d" })
                     + second);
    });
    page->runCommand(command("createDefinitionListItem"));
    QCOMPARE(page->memo->memoText(),
             "<DL>\r\n<DT>Term\r\n<DD>a\r\n\r\nc\r\nd\r\n\r\n"
             "<DT>U\r\n<DD>e1\r\n</DL>\r\n");
}

// With no term at or above the selected line, neither press does anything.
void ListDialogsTest::definitionEditWithoutTerm()
{
    page = newPage("T\r\nd\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(6);
    answerNext<DefinitionListDialog>([](DefinitionListDialog &dialog) {
        // Turns the only term into a definition line, which leaves a list without any term.
        pick(dialog.lineList, 0);
        dialog.makeDefinition();
        QCOMPARE(dialog.lineList->texts(), QStringList({ "        T", "        d", "" }));
        pick(dialog.lineList, 1);
        dialog.editButton->click();
        // OK still being the default shows that no edit was begun, so the next press counts as a
        // first one again and has nothing to write.
        QVERIFY(dialog.okButton->isDefault());
        QVERIFY(dialog.termEdit->text().isEmpty());
        QVERIFY(dialog.definitionEdit->toPlainText().isEmpty());
        dialog.editButton->click();
        QCOMPARE(dialog.lineList->texts(), QStringList({ "        T", "        d", "" }));
    });
    page->runCommand(command("createDefinitionListItem"));
    QCOMPARE(page->memo->memoText(), "<DL>\r\n<DD>T\r\nd\r\n</DL>\r\n");
}

// A term of blanks only counts as missing; a missing box gets the focus and nothing is added.
void ListDialogsTest::definitionAddNeedsBoth()
{
    page = newPage("T\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(3);
    answerNext<DefinitionListDialog>(
        [](DefinitionListDialog &dialog) {
            pick(dialog.lineList, 0);
            dialog.termEdit->setText("  \t");
            dialog.definitionEdit->setPlainText("d");
            dialog.addButton->click();
            QVERIFY(dialog.termEdit->hasFocus());
            dialog.termEdit->setText("U");
            dialog.definitionEdit->clear();
            dialog.addButton->click();
            QVERIFY(dialog.definitionEdit->hasFocus());
            // Still just "T" and the closing empty row: neither refused addition left a partial
            // entry behind.
            QCOMPARE(dialog.lineList->count(), 2);
            // At the first line the new entry goes to the top, without separators.
            dialog.definitionEdit->setPlainText("e");
            dialog.addButton->click();
            QCOMPARE(dialog.lineList->texts(), QStringList({ "U", "        e", "T", "" }));
        },
        Close::Cancel);
    page->runCommand(command("createDefinitionListItem"));
}

// A term needs an empty row above it to separate it from the entry before. Making a term inserts
// that row, and making a definition removes it again, so the two commands undo each other.
void ListDialogsTest::definitionMakeTermAndDef()
{
    page = newPage("A\r\nb\r\nc\r\nd\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(12);
    answerNext<DefinitionListDialog>([](DefinitionListDialog &dialog) {
        pick(dialog.lineList, 2);
        dialog.makeTermButton->click();
        QCOMPARE(dialog.lineList->texts(),
                 QStringList({ "A", "        b", "", "c", "        d", "" }));
        // "c" was on row 2; the separator inserted above it moves it to row 3, and the selection
        // goes with it. Turning it back removes the separator and returns the selection to row 2.
        QCOMPARE(dialog.lineList->itemIndex(), 3);
        dialog.makeTermButton->click(); // already a term
        QCOMPARE(dialog.lineList->count(), 6);
        dialog.makeDefinitionButton->click();
        QCOMPARE(dialog.lineList->texts(),
                 QStringList({ "A", "        b", "        c", "        d", "" }));
        QCOMPARE(dialog.lineList->itemIndex(), 2);
        // The closing empty row cannot be made a definition; it has to stay empty to end the last
        // entry.
        pick(dialog.lineList, 4);
        dialog.makeDefinitionButton->click(); // empty line
        QCOMPARE(dialog.lineList->count(), 5);
    });
    page->runCommand(command("createDefinitionListItem"));
    QCOMPARE(page->memo->memoText(), "<DL>\r\n<DT>A\r\n<DD>b\r\nc\r\nd\r\n</DL>\r\n");
}

// The list's keys act on it and keep the focus; Cancel empties the list and both boxes.
void ListDialogsTest::definitionKeysAndCancel()
{
    page = newPage("A\r\nb\r\n");
    page->memo->setSelectionStart(0);
    page->memo->setSelectionLength(6);
    answerNext<DefinitionListDialog>(
        [](DefinitionListDialog &dialog) {
            pick(dialog.lineList, 1);
            // Shift+Tab makes the line a term and Tab makes it a definition, matching the outward
            // and inward moves in the item list.
            key(dialog.lineList, Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(dialog.lineList->hasFocus());
            QCOMPARE(dialog.lineList->texts(), QStringList({ "A", "", "b", "" }));
            key(dialog.lineList, Qt::Key_Tab);
            QVERIFY(dialog.lineList->hasFocus());
            QCOMPARE(dialog.lineList->texts(), QStringList({ "A", "        b", "" }));
            // Qt has separate codes for the two Enter keys: Key_Enter is the one on the keypad,
            // Key_Return the main one. Both have to start an edit; definitionEditItem uses the
            // other.
            key(dialog.lineList, Qt::Key_Enter, Qt::KeypadModifier);
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.termEdit->text(), "A");
            key(dialog.lineList, Qt::Key_Minus, Qt::KeypadModifier);
            QCOMPARE(dialog.lineList->count(), 2);
        },
        Close::Cancel);
    page->runCommand(command("createDefinitionListItem"));
    QCOMPARE(testDialog<DefinitionListDialog>().lineList->count(), 0);
    QVERIFY(testDialog<DefinitionListDialog>().termEdit->text().isEmpty());
    QVERIFY(testDialog<DefinitionListDialog>().definitionEdit->toPlainText().isEmpty());
    // A half-done edit keeps Edit Item as the default until an edit is finished.
    QVERIFY(testDialog<DefinitionListDialog>().editButton->isDefault());
}

void ListDialogsTest::helpButtons_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("item list") << QByteArray("createItemListItem");
    QTest::newRow("definition list") << QByteArray("createDefinitionListItem");
}

void ListDialogsTest::helpButtons()
{
    QFETCH(QByteArray, command);
    page = newPage("a\r\n");
    QString shown;
    HelpViewer *viewer = nullptr;
    // Capturing by reference is fine here because the responder runs inside runCommand(), while
    // the locals still exist. It closes the dialog itself, as it does not go through answerNext.
    Modal::respond([&](QDialog *dialog) {
        // SelectionListDialog is the base of both list dialogs, so one responder serves both data
        // rows.
        qobject_cast<SelectionListDialog *>(dialog)->helpButton->click();
        QVERIFY(dialog->isVisible());
        // The viewer is a window of its own and not a child of the dialog, so it is looked for
        // among the top-level widgets. Hidden ones are passed over.
        for (auto *window : QApplication::topLevelWidgets()) {
            if (auto *help = qobject_cast<HelpViewer *>(window); help && help->isVisible())
                viewer = help;
        }
        if (viewer)
            shown = viewer->currentTopic();
        Modal::reject()(dialog);
    });
    page->runCommand(PageFixture::command(command.constData()));
    // With no help file installed no viewer appears, which is a matter of the set-up and not a
    // failure of the button.
    if (!viewer)
        QSKIP("no help file");
    // Both dialogs are expected to open the same topic, the one for context 15. The check for null
    // comes before the id is read.
    const HelpTopic *topic = viewer->helpFile().topicForContext(15);
    QVERIFY(topic);
    QCOMPARE(shown, topic->id);
    // The viewer is made again by the next request; none is left for the later tests.
    delete viewer;
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included at the end, after the full definition.
KRO_TEST(ListDialogsTest)
#include "tst_listdialogs.moc"
