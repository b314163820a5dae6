// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "SelectionFixture.h"
#include "TestMain.h"

#include "markup/Wrap.h"
#include "platform/SpeedButton.h"

#include <QTest>

enum class Route { PopupItem, ToolbarButton };
Q_DECLARE_METATYPE(Route)

namespace {

struct SimpleCommand
{
    const char *item;
    const char *button;
    const char *openTag;
    const char *closeTag;
    bool needsSelection;
};

const SimpleCommand simpleCommands[] = {
    { "insertParagraphItem", "insertParagraphButton", "<P>", "", false },
    { "makeBoldItem", "makeBoldButton", "<B>", "</B>", true },
    { "makeItalicsItem", "makeItalicsButton", "<I>", "</I>", true },
    { "makeUnderlineItem", "makeUnderlineButton", "<U>", "</U>", true },
    { "makeFlashingTextItem", "makeFlashingTextButton", "<BLINK>", "</BLINK>", true },
    { "makeCodeItem", "makeCodeButton", "<CODE>", "</CODE>", true },
    { "makePreformattedItem", "makePreformattedButton", "<PRE>", "</PRE>", true },
    { "makeQuoteItem", "makeQuoteButton", "<BLOCKQUOTE>", "</BLOCKQUOTE>", true },
    { "makeAddressItem", "makeAddressButton", "<ADDRESS>", "</ADDRESS>", true },
    { "centerTextItem", "centerTextButton", "<CENTER>", "</CENTER>", true },
    { "makeEmphasizedItem", "makeEmphasizedButton", "<EM>", "</EM>", true },
    { "makeStrongItem", "makeStrongButton", "<STRONG>", "</STRONG>", true },
    { "makeSampleItem", "makeSampleButton", "<SAMP>", "</SAMP>", true },
    { "makeTypewriterStyleItem", "makeTypewriterStyleButton", "<TT>", "</TT>", true },
    { "makeVariableItem", "makeVariableButton", "<VAR>", "</VAR>", true },
    { "makeCitationItem", "makeCitationButton", "<CITE>", "</CITE>", true },
    { "makeCommentItem", "makeCommentButton", "<!-- ", " -->", true },
    { "makeNoBreaksItem", "makeNoBreaksButton", "<NOBR>", "</NOBR>", true },
    { "insertWordBreakItem", "insertWordBreakButton", "<WBR>", "", false },
};

// Each command twice: from its toolbar button and from its popup item.
void addCommandRows()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("command");
    for (int i = 0; i < int(std::size(simpleCommands)); ++i) {
        QTest::addRow("%s toolbar", simpleCommands[i].item) << Route::ToolbarButton << i;
        QTest::addRow("%s popup", simpleCommands[i].item) << Route::PopupItem << i;
    }
}

SpeedButton *toolbarButton(const char *name)
{
    return testFrame().findChild<SpeedButton *>(QString::fromLatin1(name));
}

} // namespace

class SimpleTagsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void wrapsSelection_data();
    void wrapsSelection();
    void withoutSelection_data();
    void withoutSelection();
    void commandActsOnActivePage();

private:
    // Runs the command as the user would: the toolbar button once updateEditMenus has seen
    // the selection, or the popup item as shown after an earlier use of the command.
    void runCommand(Route route, const SimpleCommand &command);

    PageWindow *page = nullptr;
};

void SimpleTagsTest::initTestCase()
{
    testFrame().show();
}

void SimpleTagsTest::cleanup()
{
    if (page)
        closeTestPage(page);
    page = nullptr;
}

void SimpleTagsTest::runCommand(Route route, const SimpleCommand &command)
{
    if (route == Route::ToolbarButton) {
        // As New and Open do for a page they make: enables the page's buttons and those the
        // selection allows.
        testFrame().setPageCommandsEnabled(true);
        SpeedButton *button = toolbarButton(command.button);
        QVERIFY2(button, command.button);
        QCOMPARE(button->isEnabled(), !command.needsSelection || page->memo->selectionLength() > 0);
        button->click();
        return;
    }
    QAction *item = popupItem(*page, command.item);
    QVERIFY(item);
    item->trigger();
}

void SimpleTagsTest::wrapsSelection_data()
{
    addCommandRows();
}

// The selected word ends up between the tags, the text around it unchanged, the word
// selected again and the command's item on top of the popup.
void SimpleTagsTest::wrapsSelection()
{
    QFETCH(Route, route);
    QFETCH(int, command);
    const SimpleCommand &c = simpleCommands[command];
    const QString openTag = QString::fromLatin1(c.openTag);

    page = openPage("one two\r\nthree", 4, 3);
    // A popup item shows once its command was used; another command used since then sits
    // above it.
    if (route == Route::PopupItem) {
        promoteMenuItem(*page, PageFixture::command(c.item));
        promoteMenuItem(*page,
                        PageFixture::command(c.item == QLatin1String("makeBoldItem")
                                                 ? "makeItalicsItem"
                                                 : "makeBoldItem"));
    }
    const QStringList popupBefore = visibleItems(*page);

    runCommand(route, c);

    QCOMPARE(page->memo->memoText(),
             "one " + openTag + "two" + QString::fromLatin1(c.closeTag) + "\r\nthree");
    QCOMPARE(page->memo->selectionStart(), 4 + openTag.size());
    QCOMPARE(page->memo->selectedText(), "two");
    QVERIFY(page->memo->isModified());
    if (route == Route::PopupItem)
        QCOMPARE(visibleItems(*page), popupBefore);
    else
        QCOMPARE(visibleItems(*page), QStringList { c.item } + fixedItems());
}

void SimpleTagsTest::withoutSelection_data()
{
    addCommandRows();
}

// Paragraph and word break go in at the caret, which stands after them; every other command
// leaves text, caret and popup exactly as they were, even chosen from its showing item.
void SimpleTagsTest::withoutSelection()
{
    QFETCH(Route, route);
    QFETCH(int, command);
    const SimpleCommand &c = simpleCommands[command];

    page = openPage("one two", 4, 0);
    if (route == Route::PopupItem)
        promoteMenuItem(*page, PageFixture::command(c.item));
    testFrame().updateEditMenus();
    const QStringList popupBefore = allItems(*page);

    if (route == Route::ToolbarButton && c.needsSelection) {
        QVERIFY(!toolbarButton(c.button)->isEnabled());
        return;
    }
    runCommand(route, c);

    if (c.needsSelection) {
        QCOMPARE(page->memo->memoText(), "one two");
        QCOMPARE(page->memo->selectionStart(), 4);
        QCOMPARE(page->memo->selectionLength(), 0);
        QVERIFY(!page->memo->isModified());
        QCOMPARE(allItems(*page), popupBefore);
    } else {
        const QString tag = QString::fromLatin1(c.openTag);
        QCOMPARE(page->memo->memoText(), "one " + tag + "two");
        QCOMPARE(page->memo->selectionStart(), 4 + tag.size());
        QCOMPARE(page->memo->selectionLength(), 0);
        QCOMPARE(visibleItems(*page).first(), c.item);
    }
}

// The frame runs its buttons on the active page only; the other page and its popup stay.
void SimpleTagsTest::commandActsOnActivePage()
{
    PageWindow *other = openPage("keep this", 0, 4);
    page = openPage("bold this", 0, 4);
    testFrame().updateEditMenus();
    toolbarButton("makeBoldButton")->click();

    QCOMPARE(page->memo->memoText(), "<B>bold</B> this");
    QCOMPARE(other->memo->memoText(), "keep this");
    QCOMPARE(visibleItems(*other), fixedItems());
    closeTestPage(other);
}

KRO_TEST(SimpleTagsTest)
#include "tst_simpletags.moc"
