// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "PageFixture.h"
#include "pages/FileCommands.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace PageFixture;

namespace {

// Tries a button, then a menu, then an action of that name, so one table of names can cover all
// three kinds. A menu's state is read from its menuAction, the entry that stands in the menu bar.
// An unknown name ends the run, because a plain false would let a misspelt name pass every check
// for a disabled control.
bool enabled(const QString &name)
{
    if (auto *button = testFrame().findChild<SpeedButton *>(name))
        return button->isEnabled();
    if (auto *menu = testFrame().findChild<QMenu *>(name))
        return menu->menuAction()->isEnabled();
    auto *action = testFrame().findChild<QAction *>(name);
    if (!action)
        qFatal("no control %s", qPrintable(name));
    return action->isEnabled();
}

// Gives null when no button has the name, and the callers use the result unchecked, so a wrong
// name crashes the test.
SpeedButton *button(const char *name)
{
    return testFrame().findChild<SpeedButton *>(QString::fromLatin1(name));
}

// A drag as a file manager or another program starts it.
std::unique_ptr<QMimeData> dragOf(const QList<QUrl> &urls, const QString &text = QString())
{
    // Only the kinds of data given are set, so a drag of text alone carries no URLs at all. The
    // drag events take a bare pointer, so the caller must keep the result alive until the last
    // event is sent.
    auto data = std::make_unique<QMimeData>();
    if (!urls.isEmpty())
        data->setUrls(urls);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

} // namespace

// The frame: its controls' start states, the three button-state groups, the extra panel,
// layout at resize, hints and the routing of commands to the active page.
class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testFrame().show();
        // The tests ask for visibility, focus and laid-out sizes, which hold only once the frame
        // is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&testFrame()));
    }
    // All tests share one frame, so each must leave it without pages; many of them count pages
    // from zero.
    void cleanup() { closeAllPages(); }

    void startsWithPageControlsDisabled_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("on");
        // An item and the button of a similar name can differ: closeItem and saveAllItem start
        // enabled, closeButton and saveAllButton do not.
        for (const char *name : { "newButton", "openButton", "helpButton", "fileMenu", "helpMenu",
                                  "newItem", "closeItem", "saveAllItem", "printSetupItem",
                                  "changeFontSizeButton", "makeNoBreaksButton" })
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char *name :
             { "saveButton", "closeButton", "saveAllButton", "insertLineBreakButton",
               "makeBoldButton", "createHeadingButton", "stripTagsButton", "extraPanelButton",
               "editMenu", "windowMenu", "makeCommentButton", "insertExtendedCharacterButton",
               "makeCodeButton" })
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }
    void startsWithPageControlsDisabled()
    {
        QFETCH(QString, control);
        QFETCH(bool, on);
        QCOMPARE(enabled(control), on);
    }

    // Checks fixed pixel values of the frame as it stands before any page is made, with the extra
    // panel folded in and both captions empty.
    void frameHasItsGivenGeometry()
    {
        QCOMPARE(testFrame().windowTitle(), QStringLiteral("KRO - Kromark"));
        QCOMPARE(PageFixture::frameControl<Panel>("toolbar")->height(), 33);
        QCOMPARE(PageFixture::frameControl<Panel>("statusLine")->height(), 22);
        QCOMPARE(PageFixture::frameControl<Panel>("modifiedPanel")->width(), 58);
        QCOMPARE(PageFixture::frameControl<Panel>("caretPositionPanel")->width(), 58);
        QCOMPARE(button("makeBoldButton")->geometry(), QRect(248, 4, 25, 25));
        QCOMPARE(button("stripTagsButton")->x(), 544);
        QCOMPARE(button("makeCodeButton")->pos(), QPoint(28, 172));
        QVERIFY(PageFixture::frameControl<Panel>("extraPanel")->isHidden());
        QVERIFY(PageFixture::frameControl<Panel>("statusLine")->caption().isEmpty());
        QVERIFY(PageFixture::frameControl<Panel>("caretPositionPanel")->caption().isEmpty());
    }

    void documentCommandsWithoutPageDoNothing()
    {
        testFrame().saveFile();
        testFrame().closeActivePage();
        QCOMPARE(testFrame().pageCount(), 0);
        // Neither command may ask anything when there is no page to act on.
        QCOMPARE(Modal::unansweredDialogs(), 0);
    }

    void groupsFollowPagesAndSelection()
    {
        PageWindow *page = newPage(QStringLiteral("some words here"));
        QVERIFY(enabled("saveButton"));
        QVERIFY(enabled("windowMenu"));
        QVERIFY(enabled("insertLineBreakButton"));
        // A page alone enables saving and inserting; the commands that work on selected text wait
        // for a selection.
        QVERIFY(!enabled("makeBoldButton"));

        page->memo->setSelectionStart(0);
        // From the start of the text, Shift and Right select the first letter, the "s" of "some".
        // keyClick sends press and release, and the release is what brings the group up to date.
        QTest::keyClick(page->memo, Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY2(enabled("makeBoldButton"),
                 "a selection made with the keyboard enables at the release");
        QVERIFY(enabled("copyItem"));

        // A command that changes the selection leaves the group until the next release.
        page->memo->setSelectionStart(3);
        QVERIFY(enabled("makeBoldButton"));
        // The click goes to the inner text area, where the mouse events arrive. It selects
        // nothing, and its release lets the group see that the selection is gone.
        QTest::mouseClick(page->memo->textArea(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!enabled("makeBoldButton"));
    }

    void pasteFollowsTheClipboardAtTheLastRelease()
    {
        PageWindow *page = newPage(QStringLiteral("x"));
        QGuiApplication::clipboard()->clear();
        // Called by hand, since clearing the clipboard does not by itself bring the item up to
        // date.
        testFrame().updateEditMenus();
        QVERIFY(!enabled("pasteItem"));
        QGuiApplication::clipboard()->setText(QStringLiteral("copied"));
        // New text on the clipboard is not noticed until a key or button is released in the page.
        QVERIFY(!enabled("pasteItem"));
        // Does two things: its release enables Paste, and it moves the caret behind the "x", so
        // that the pasted word lands at the end as "xcopied".
        QTest::keyClick(page->memo, Qt::Key_End);
        QVERIFY(enabled("pasteItem"));
        testFrame().paste();
        QCOMPARE(page->memo->memoText(), QStringLiteral("xcopied"));
        QCOMPARE(PageFixture::frameControl<Panel>("modifiedPanel")->caption(),
                 QStringLiteral("Modified"));
    }

    void extraPanelFoldsOutAndIn()
    {
        // The button is disabled without a page, and click does nothing on a disabled button.
        newPage(QString());
        SpeedButton *extra = PageFixture::frameControl<SpeedButton>("extraPanelButton");
        QVERIFY(extra->isEnabled());
        extra->click();
        QVERIFY(PageFixture::frameControl<Panel>("extraPanel")->isVisible());
        QVERIFY(PageFixture::frameControl<Panel>("extraPanelEdge")->isVisible());
        QVERIFY(extra->isChecked());
        QCOMPARE(extra->hint(), QStringLiteral("Display Fewer Buttons"));
        extra->click();
        QVERIFY(PageFixture::frameControl<Panel>("extraPanel")->isHidden());
        QVERIFY(!extra->isChecked());
        QCOMPARE(extra->hint(), QStringLiteral("Display More Buttons"));

        // Closing the last page hides the panel but leaves its button down.
        extra->click();
        closeAllPages();
        QVERIFY(PageFixture::frameControl<Panel>("extraPanel")->isHidden());
        QVERIFY(PageFixture::frameControl<Panel>("extraPanelEdge")->isHidden());
        QVERIFY(extra->isChecked());
        QVERIFY(!extra->isEnabled());
        newPage(QString());
        // The button was still down from before, and yet one click shows the panel again.
        extra->click();
        QVERIFY(PageFixture::frameControl<Panel>("extraPanel")->isVisible());
        // Folds the panel in again, because the frame is shared with the tests that follow.
        extra->click();
    }

    void resizeKeepsToolbarAndPanelInPlace_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("toolbar");
        // At 400 the toolbar stays at 629 and runs past the frame's right edge; at 900 it grows
        // with the frame.
        QTest::newRow("narrow") << 400 << 629;
        QTest::newRow("wide") << 900 << 900;
    }
    void resizeKeepsToolbarAndPanelInPlace()
    {
        QFETCH(int, width);
        QFETCH(int, toolbar);
        const QSize before = testFrame().size();
        testFrame().resize(width, before.height());
        QCOMPARE(testFrame().centralWidget()->width(), width);
        QCOMPARE(PageFixture::frameControl<Panel>("toolbar")->width(), toolbar);
        // QRect::right() is the last column inside, so one is added to get the edge: a panel that
        // ends at a width of 400 has right() 399.
        QCOMPARE(PageFixture::frameControl<Panel>("extraPanel")->geometry().right() + 1, width);
        QCOMPARE(PageFixture::frameControl<Panel>("extraPanelEdge")->geometry().right() + 1, width);
        QCOMPARE(PageFixture::frameControl<Panel>("extraPanel")->y(), 32);
        // The position is mapped into the toolbar, so it holds whatever the button's direct parent
        // is. With a button 25 wide and a gap of 5, x is 599 for a toolbar of 629 and 870 for one
        // of 900.
        QCOMPARE(PageFixture::frameControl<SpeedButton>("extraPanelButton")
                         ->mapTo(PageFixture::frameControl<Panel>("toolbar"), QPoint())
                         .x()
                     + 25 + 5,
                 toolbar);
        // Gives the shared frame its size back for the next row and the next tests.
        testFrame().resize(before);
    }

    // Docked tool windows sit between the toolbar and the status line; at the frame's start
    // width a dock at the side leaves the toolbar whole.
    void docksLieBetweenToolbarAndStatusLine()
    {
        QWidget *client = testFrame().centralWidget();
        // Both limits are in the coordinates of the central widget, and so is each dock's place
        // below; mapTo needs that widget to be an ancestor of the dock.
        const int pagesTop = PageFixture::frameControl<Panel>("toolbarLine")->geometry().bottom();
        const int statusTop = PageFixture::frameControl<Panel>("statusLine")->y();
        const QList<QDockWidget *> docks = testFrame().findChildren<QDockWidget *>();
        QVERIFY(!docks.isEmpty());
        for (QDockWidget *dock : docks) {
            dock->show();
            // Lets the layout take in the shown dock before anything is measured.
            QCoreApplication::processEvents();
            const QRect place(dock->mapTo(client, QPoint()), dock->size());
            // The results are only gathered here and checked after the dock is hidden. A failed
            // check leaves the function at once, and a dock left open would disturb the later
            // tests.
            const bool between = place.top() > pagesTop && place.bottom() < statusTop;
            const int toolbarWidth = PageFixture::frameControl<Panel>("toolbar")->width();
            dock->hide();
            QCoreApplication::processEvents();
            QVERIFY2(between, qPrintable(dock->objectName()));
            QCOMPARE(toolbarWidth, client->width());
        }
    }

    void hintsGoToTheStatusLine()
    {
        // The event is made by hand, so the hint does not depend on where the real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(button("makeBoldButton"), &enter);
        QCOMPARE(PageFixture::frameControl<Panel>("statusLine")->caption(),
                 QStringLiteral("Show the Selected Text in Bold Type"));
        // The hint goes to the status line only; a tool tip would show the same text twice.
        QVERIFY(button("makeBoldButton")->toolTip().isEmpty());
        auto *save = testFrame().findChild<QAction *>(QStringLiteral("saveItem"));
        QCOMPARE(save->statusTip(), QStringLiteral("Save current file"));
        QEvent leave(QEvent::Leave);
        // Leaving must clear the line, or the hint would stay after the pointer has gone.
        QCoreApplication::sendEvent(button("makeBoldButton"), &leave);
        QVERIFY(PageFixture::frameControl<Panel>("statusLine")->caption().isEmpty());
    }

    void windowMenuListsThePages()
    {
        PageWindow *first = newPage(QString());
        first->setCaption(QStringLiteral("one.htm"));
        PageWindow *second = newPage(QString());
        second->setCaption(QStringLiteral("two.htm"));
        auto *menu = testFrame().findChild<QMenu *>(QStringLiteral("windowMenu"));
        // The page entries are made when the menu is about to show. Emitting the signal does that
        // without opening a popup, which would wait for input.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QStringList captions;
        for (auto *action : menu->actions())
            captions << action->text();
        QVERIFY(captions.contains(QStringLiteral("&1 one.htm")));
        QVERIFY(captions.contains(QStringLiteral("&2 two.htm")));
        // The pages stand at the end of the menu in the order they were made, so the last entry is
        // two.htm and the one before it is one.htm.
        menu->actions().last()->trigger();
        QCOMPARE(testFrame().activePage(), second);
        menu->actions().at(menu->actions().size() - 2)->trigger();
        QCOMPARE(testFrame().activePage(), first);
    }

    void windowCommandsKeepTheFrame_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("command");
        // Three counts with three commands give nine rows, each named after both, such as "20
        // pages, tileItem".
        for (int count : { 6, 20, 60 }) {
            for (const char *command : { "tileItem", "cascadeItem", "arrangeItem" })
                QTest::addRow("%d pages, %s", count, command)
                    << count << QString::fromLatin1(command);
        }
    }
    // Whatever the number of pages, the frame keeps its size and place, and every page, new
    // or arranged, lies wholly inside the page area.
    void windowCommandsKeepTheFrame()
    {
        QFETCH(int, count);
        QFETCH(QString, command);
        const QRect frame = testFrame().frameGeometry();
        // Page windows are placed relative to the viewport, so its own rectangle can be compared
        // with their geometry directly.
        const QRect area = testFrame().mdiArea()->viewport()->rect();
        for (int i = 0; i < count; ++i) {
            QMdiSubWindow *window = newPage(QString())->subWindow();
            // Checked as each page is made, so a failure gives the number of the first page that
            // lies outside.
            QVERIFY2(area.contains(window->geometry()), qPrintable(QString::number(i)));
        }
        testFrame().findChild<QAction *>(command)->trigger();
        // Lets pending layout work run first, since a change of the frame's size could come late.
        QCoreApplication::processEvents();
        QCOMPARE(testFrame().frameGeometry(), frame);
        for (auto *window : testFrame().mdiArea()->subWindowList())
            QVERIFY(area.contains(window->geometry()));
    }

    void tileStacksThePagesAtFullWidth()
    {
        for (int i = 0; i < 3; ++i)
            newPage(QString());
        PageWindow *active = newPage(QString());
        testFrame().tileWindows();
        const QRect area = testFrame().mdiArea()->viewport()->rect();
        QList<QRect> placed;
        for (auto *window : testFrame().mdiArea()->subWindowList())
            placed << window->geometry();
        // The list comes in order of creation, which need not be the order from top to bottom.
        std::sort(placed.begin(), placed.end(),
                  [](const QRect &a, const QRect &b) { return a.y() < b.y(); });
        QCOMPARE(placed.first().top(), area.top());
        QCOMPARE(placed.last().bottom(), area.bottom());
        for (qsizetype i = 0; i < placed.size(); ++i) {
            QCOMPARE(placed.at(i).width(), area.width());
            // bottom() is the last row inside, so a page from 0 to 99 is followed by one at 100.
            // With the first top and the last bottom checked above, the pages fill the area with
            // no gap or overlap.
            if (i > 0)
                QCOMPARE(placed.at(i).top(), placed.at(i - 1).bottom() + 1);
        }
        // The page being edited is the top one.
        QCOMPARE(active->subWindow()->y(), area.top());
        QCOMPARE(testFrame().activePage(), active);
    }

    // Tile and Cascade leave a minimised page where Arrange All put it, uncovered.
    void arrangingLeavesMinimisedPagesUncovered_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("tile") << QStringLiteral("tileItem");
        QTest::newRow("cascade") << QStringLiteral("cascadeItem");
    }
    void arrangingLeavesMinimisedPagesUncovered()
    {
        QFETCH(QString, command);
        for (int i = 0; i < 3; ++i)
            newPage(QString());
        // The middle one of the three pages, so there is a normal page on either side of it in the
        // list.
        QMdiSubWindow *icon = testFrame().pages().at(1)->subWindow();
        icon->showMinimized();
        testFrame().arrangeMinimisedWindows();
        // Taken after Arrange All has placed the page and before the command runs; both the check
        // of its place and the check for overlap use it.
        const QRect iconPlace = icon->geometry();
        testFrame().findChild<QAction *>(command)->trigger();
        QVERIFY(icon->isMinimized());
        QCOMPARE(icon->geometry(), iconPlace);
        for (auto *window : testFrame().mdiArea()->subWindowList()) {
            if (window != icon)
                QVERIFY(!window->geometry().intersects(iconPlace));
        }
    }

    void cascadeKeepsAUsableSize()
    {
        for (int i = 0; i < 6; ++i)
            newPage(QString());
        // The third of six is made active, so that neither the order of creation nor the newest
        // page can explain which one ends on top.
        PageWindow *active = testFrame().pages().at(2);
        testFrame().mdiArea()->setActiveSubWindow(active->subWindow());
        testFrame().cascadeWindows();
        const QRect area = testFrame().mdiArea()->viewport()->rect();
        // Below any valid position, so the first window may start at 0.
        int lastTop = -1;
        // Stacking order runs from the bottom window to the top one, so each window must start
        // lower than the one it covers.
        for (auto *window : testFrame().mdiArea()->subWindowList(QMdiArea::StackingOrder)) {
            // Doubling the width asks for at least half the area without rounding: in an area 601
            // wide, 300 is too little and 301 will do.
            QVERIFY(window->width() * 2 >= area.width());
            QVERIFY(window->height() * 2 >= area.height());
            // Each title bar shows below the one before.
            QVERIFY(window->y() > lastTop);
            lastTop = window->y();
        }
        QCOMPARE(testFrame().mdiArea()->subWindowList(QMdiArea::StackingOrder).last(),
                 active->subWindow());
        QCOMPARE(testFrame().activePage(), active);
    }

    // Nine pages with the mnemonics 1 to 9, then the dialog with all of them; the active
    // page is always among the nine.
    void windowMenuListsNinePagesThenMore()
    {
        for (int i = 1; i <= 12; ++i)
            newPage(QString())->setCaption(QStringLiteral("p%1.htm").arg(i));
        auto *menu = testFrame().findChild<QMenu *>(QStringLiteral("windowMenu"));
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QStringList listed;
        for (auto *action : menu->actions()) {
            if (!action->isSeparator())
                listed << action->text();
        }
        // The first three entries that are not separators are commands, not pages. Of the twelve
        // pages the first eight keep their places, and the active p12 takes the ninth in place of
        // p9.
        QCOMPARE(listed.mid(3),
                 (QStringList { "&1 p1.htm", "&2 p2.htm", "&3 p3.htm", "&4 p4.htm", "&5 p5.htm",
                                "&6 p6.htm", "&7 p7.htm", "&8 p8.htm", "&9 p12.htm",
                                "&More Windows..." }));

        QStringList offered;
        // Queued before the entry is triggered, since the dialog blocks until it is answered. It
        // runs inside trigger(), so the names it gathers are complete when trigger() returns.
        Modal::respond([&offered](QDialog *dialog) {
            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("windowList"));
            QVERIFY(list);
            QCOMPARE(list->currentItem()->text(), QStringLiteral("p12.htm"));
            for (int i = 0; i < list->count(); ++i)
                offered << list->item(i)->text();
            // Rows count from 0, so row 9 is p10.htm.
            list->setCurrentRow(9);
            Modal::accept()(dialog);
        });
        menu->actions().last()->trigger();
        QCOMPARE(offered.size(), 12);
        QCOMPARE(testFrame().activePage()->caption(), QStringLiteral("p10.htm"));
        QMetaObject::invokeMethod(menu, "aboutToShow");
        // The last entry is still the one for more windows, so the ninth page stands just before
        // it. It is now p10, the page chosen in the dialog.
        QCOMPARE(menu->actions().at(menu->actions().size() - 2)->text(),
                 QStringLiteral("&9 p10.htm"));
    }

    void everyControlHasAnAccessibleName()
    {
        // Buttons that show only a picture have no text for a screen reader, so each needs a name
        // of its own; the message tells which one lacks it.
        for (auto *b : testFrame().findChildren<SpeedButton *>())
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));

        // The status panels read out what they show.
        PageWindow *page = newPage(QStringLiteral("abc"));
        // Fills the position panel now, so that its accessible name can be compared with the
        // caret's place at the start of the text.
        page->refreshStatus();
        auto *position = QAccessible::queryAccessibleInterface(
            PageFixture::frameControl<Panel>("caretPositionPanel"));
        QVERIFY(position);
        QCOMPARE(position->role(), QAccessible::StaticText);
        QCOMPARE(position->text(QAccessible::Name), QStringLiteral("1:1"));
        auto *status
            = QAccessible::queryAccessibleInterface(PageFixture::frameControl<Panel>("statusLine"));
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Status line"));
    }

    void aboutBoxShowsProductAndVersion()
    {
        QString shown;
        Modal::respond([&shown](QDialog *dialog) {
            // The title is copied while the dialog is up, as the dialog may be gone when showAbout
            // returns.
            shown = dialog->windowTitle();
            QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("version"))
                        ->text()
                        .contains(QStringLiteral("V 1.1 b4, September 12, 1995")));
            QCOMPARE(dialog->size(), QSize(298, 181));
            Modal::accept()(dialog);
        });
        testFrame().showAbout();
        QCOMPARE(shown, QStringLiteral("About Kromark"));
        // Shows that the dialog really came up and used the answer; without this and the title,
        // the checks inside the responder could be passed over unseen.
        QCOMPARE(Modal::pendingResponders(), 0);
    }

    // Dropped onto a page, files open as pages through Open's own path: a file already
    // open gets Open's warning, a directory Open's error, and the page's text is untouched.
    void filesDroppedOnAPageOpenAsPages()
    {
        QTemporaryDir dir;
        const auto write = [&dir](const char *name) {
            const QString path = dir.filePath(QLatin1String(name));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("<P>\r\n");
            return path;
        };
        const QString first = write("first.htm");
        const QString second = write("second.htm");
        const QString folder = dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkdir(folder));
        FileCommands::openNamedFile(testFrame(), first);
        QCOMPARE(testFrame().pageCount(), 1);
        PageWindow *page = testFrame().pages().first();
        const QString text = page->memo->memoText();

        // The drag also carries a path as text, as file managers do. A page that took the text
        // would insert that path, which the comparison with the saved text would reveal.
        const auto data = dragOf({ QUrl::fromLocalFile(second), QUrl::fromLocalFile(first),
                                   QUrl::fromLocalFile(folder) },
                                 second);
        QWidget *target = page->memo->textArea();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        // The source proposes a move. The page must answer with a copy, because after a move the
        // source may delete the files it dragged.
        enter.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);

        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);
        // Two answers for three names: the open file brings a warning and the folder an error,
        // while second.htm opens without a word.
        Modal::respond(Modal::answer(QMessageBox::Ok));
        Modal::respond(Modal::answer(QMessageBox::Ok));
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        // Nothing opens while the drop is being answered.
        QCOMPARE(testFrame().pageCount(), 1);
        // Waits with the event loop running, as the files open only after the drop event has
        // returned. Two messages mean that the last name has been dealt with.
        QTRY_COMPARE(Modal::messages().size(), 2);

        QCOMPARE(testFrame().pageCount(), 2);
        QCOMPARE(testFrame().pages().at(1)->fileName, second);
        QCOMPARE(page->memo->memoText(), text);
        QCOMPARE(Modal::messages().at(0).text,
                 QStringLiteral("You have already opened this file."));
        // The page of the file dropped again came to the front after its message.
        QCOMPARE(testFrame().activePage(), page);
        QCOMPARE(Modal::messages().at(1).kind, Modal::MessageKind::Error);
        // The error must name the folder, so that it is clear which of the dropped names failed.
        QVERIFY(Modal::messages().at(1).text.contains(folder));
    }

    // Opened again, a minimised page comes back and to the front after the warning.
    void openingAnOpenFileShowsItsPage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<P>\r\n");
        // Closing writes out what is buffered, so that the page is read from a complete file.
        file.close();
        FileCommands::openNamedFile(testFrame(), path);
        PageWindow *page = testFrame().activePage();
        QVERIFY(page);
        PageWindow *other = newPage();
        page->subWindow()->showMinimized();
        // Makes the other page active explicitly, so the test does not depend on which page Qt
        // activates after one is minimised.
        testFrame().mdiArea()->setActiveSubWindow(other->subWindow());
        QCOMPARE(testFrame().activePage(), other);

        Modal::respond(Modal::answer(QMessageBox::Ok));
        FileCommands::openNamedFile(testFrame(), path);
        QCOMPARE(Modal::messages().last().text,
                 QStringLiteral("You have already opened this file."));
        QCOMPARE(testFrame().activePage(), page);
        QVERIFY(!page->subWindow()->isMinimized());
        // Still the opened page and the other one: the file did not get a second page.
        QCOMPARE(testFrame().pageCount(), 2);
    }

    // The file commands have the desktop's keys, shown in the menu beside captions that
    // stay as they were; no key of the frame, its menus or a page window means two things.
    void fileCommandsHaveTheirKeys_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        const auto row = [](const char *item, const char *caption, const char *key) {
            QTest::newRow(item) << QString::fromLatin1(item) << QString::fromLatin1(caption)
                                << QKeySequence(QString::fromLatin1(key));
        };
        row("newItem", "&New", "Ctrl+N");
        row("openItem", "&Open...", "Ctrl+O");
        row("saveItem", "&Save", "Ctrl+S");
        row("saveAsItem", "Save &As...", "Ctrl+Shift+S");
        row("printItem", "&Print", "Ctrl+P");
        row("closeItem", "Close", "Ctrl+W");
        row("exitItem", "E&xit", "Ctrl+Q");
    }
    void fileCommandsHaveTheirKeys()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        auto *action = testFrame().findChild<QAction *>(item);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // Asks only that the key is among the action's shortcuts, so an action may have further
        // keys.
        QVERIFY(action->shortcuts().contains(key));
        // With this context the key works wherever the focus is inside the window, also in the
        // text of a page.
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
        auto *menu = testFrame().findChild<QMenu *>(QStringLiteral("fileMenu"));
        QVERIFY(menu->actions().contains(action));
    }

    void noKeyMeansTwoThings()
    {
        // A page is needed so that the actions of a page window are among the frame's children and
        // are compared as well.
        newPage();
        QHash<QKeySequence, QString> owners;
        const auto actions = testFrame().findChildren<QAction *>();
        for (const QAction *action : actions) {
            for (const QKeySequence &key : action->shortcuts()) {
                // A key seen before belongs to another action, or is listed twice by the same one.
                // Disabled actions count too, since they can be enabled later.
                QVERIFY2(!owners.contains(key),
                         qPrintable(QStringLiteral("%1: %2 and %3")
                                        .arg(key.toString(), owners.value(key), action->text())));
                owners.insert(key, action->text());
            }
        }
        // Guards against an empty search, in which no two keys could ever clash.
        QVERIFY(owners.contains(QKeySequence(QStringLiteral("Ctrl+W"))));
    }

    // Typed in a page: Ctrl+Tab and Ctrl+Shift+Tab go round the pages, Ctrl+W closes the
    // active one and only that one.
    void keysWorkFromThePage()
    {
        QList<PageWindow *> made { newPage(), newPage(), newPage() };
        // Without an active window there is no focus widget for the keys to go to.
        QApplication::setActiveWindow(&testFrame());
        const auto typeInActive = [](int key, Qt::KeyboardModifiers modifiers) {
            PageWindow *active = testFrame().activePage();
            active->memo->setFocus();
            // Sent to the widget that really has the focus, which may be a child of the memo.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        };
        QCOMPARE(testFrame().activePage(), made.at(2));
        // From the last of three pages the next is the first, so the round closes at the end; the
        // step back below closes it at the start.
        typeInActive(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(testFrame().activePage(), made.at(0));
        // Qt reports Tab with Shift as Key_Backtab, so that is the key to send.
        typeInActive(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(testFrame().activePage(), made.at(2));
        typeInActive(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(testFrame().activePage(), made.at(1));
        typeInActive(Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(testFrame().pageCount(), 2);
        // The closed page is still asked here, so its object must outlive the closing at least
        // until control returns to the event loop.
        QVERIFY(!made.at(1)->isOpen());
        QVERIFY(made.at(0)->isOpen() && made.at(2)->isOpen());
        // The keys must act as commands only; none of them may leave a tab or a letter in the
        // text.
        QCOMPARE(made.at(0)->memo->memoText(), QString());
    }

    void textDragIsLeftToThePage()
    {
        const auto data = dragOf({}, QStringLiteral("<B>"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        // The event starts out refused, so it can end up accepted only if the frame accepts it. It
        // is sent to the frame itself, which takes files but not text.
        enter.ignore();
        QApplication::sendEvent(&testFrame(), &enter);
        QVERIFY(!enter.isAccepted());
    }
};

KRO_TEST(MainWindowTest)
#include "tst_mainwindow.moc"
