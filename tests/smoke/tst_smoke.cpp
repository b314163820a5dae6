// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palettes.h"
#include "TestMain.h"

#include "../site/SiteFixture.h"
#include "PageFixture.h"
#include "app/AboutDialog.h"
#include "app/SiteItems.h"
#include "check/CheckPanel.h"
#include "editing/SearchBar.h"
#include "help/Help.h"
#include "help/HelpFile.h"
#include "help/HelpViewer.h"
#include "inserts/DefinitionListDialog.h"
#include "inserts/ImageDialog.h"
#include "inserts/ItemListDialog.h"
#include "links/LinkEditorDialog.h"
#include "links/LocalAnchorsDialog.h"
#include "pages/SaveReminderDialog.h"
#include "platform/DialogSet.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/SpeedButton.h"
#include "site/FindInFilesDialog.h"
#include "site/FindInFilesDock.h"
#include "site/LinkCheckDock.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace PageFixture;

namespace {

// The folder comes from KRO_SCREENSHOTS or else is "screenshots" below the current folder, and it
// is made on the way. A folder that cannot be made is not reported here but shows up when the
// picture fails to save.
QString screenshotPath(const QString &name)
{
    QString dir = qEnvironmentVariable("KRO_SCREENSHOTS");
    // qEnvironmentVariable() gives an empty string for a variable that is not set, so unset and
    // set to nothing both lead to the default.
    if (dir.isEmpty())
        dir = QDir::current().filePath(QStringLiteral("screenshots"));
    // Makes missing parent folders too, and does no harm when the folder is already there.
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".png"));
}

// What the X server shows of a window, decorations of the window manager aside.
QImage onScreen(QWidget *window)
{
    // Pending paint events are handled first, or the picture could show the window as it was
    // before the last change. grabWindow() reads the screen itself, so whatever lies over the
    // window is in the picture as well; grab(), used for dialogs and menus, has the widget paint
    // itself instead.
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage();
}

// The colour a picture of the screen shows at a point given in the window's own coordinates,
// at any device pixel ratio.
QColor colourAt(const QImage &image, QPoint logical)
{
    // The picture has device pixels while the point is in logical ones: at a ratio of 2, the point
    // (300, 34) is read at pixel (600, 68).
    return QColor(image.pixel(logical * image.devicePixelRatio()));
}

// A failing QVERIFY marks the running test as failed and returns from this function only; the slot
// that called it goes on.
void save(const QImage &image, const QString &name)
{
    QVERIFY(image.save(screenshotPath(name)));
}

// Tells a picture that shows something from a blank or single-coloured one.
int distinctColours(const QImage &image)
{
    // Looks at every third pixel of every third row, about a ninth of the picture, which is enough
    // to tell a drawn window from an empty one. A blank picture gives 1, and a null picture, left
    // when a dialog never came up, gives 0, so the callers' limits catch both.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// The summary line of the site dock on top shows whole, not squeezed by a dock beside it.
bool progressShowsWhole()
{
    // True if at least one dock passes, and false when there is none. A dock that lies wholly
    // behind another has an empty visible region and cannot answer for the one in front.
    const auto docks = testFrame().findChildren<ResultsDock *>();
    return std::any_of(docks.cbegin(), docks.cend(), [](const ResultsDock *dock) {
        return dock->isVisible() && !dock->visibleRegion().isEmpty()
            && dock->progressLabel->width() >= dock->progressLabel->sizeHint().width();
    });
}

} // namespace

// The whole program under a real X server: what a person sees of the frame and its windows.
class SmokeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // If a check fails here, QtTest skips the slots of the class. The frame is shown once and
    // shared by them all, so a slot that changes the frame has to put it back.
    void initTestCase()
    {
        // The pictures are read from the X server, which the other platform plugins, such as
        // offscreen, do not offer.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // The dialogs are found by name below; a command would make each when first asked.
        testFrame().dialogs().buildAll();
        testFrame().show();
        QVERIFY(QTest::qWaitForWindowExposed(&testFrame()));
    }
    // Some slots leave their page open, so the last ones are closed here.
    void cleanupTestCase() { closeAllPages(); }

    void frameShowsToolbarAndStatusLine()
    {
        const QImage frame = onScreen(&testFrame());
        save(frame, QStringLiteral("frame"));
        QCOMPARE(testFrame().windowTitle(), QStringLiteral("KRO - Kromark"));
        // Nine or more colours among the sampled pixels: an empty window would not get there.
        QVERIFY(distinctColours(frame) > 8);
        // The black line under the toolbar.
        const QPoint line = testFrame().centralWidget()->mapTo(&testFrame(), QPoint(300, 34));
        // The point is given in the central widget and mapped to the frame, because the picture
        // covers the whole frame. If the toolbar changes its height, the 34 here and in
        // darkPalette() has to follow.
        QCOMPARE(colourAt(frame, line), QColor(Qt::black));
    }

    void pageWithExtraPanel()
    {
        PageWindow *page = newPage(QStringLiteral("<HTML>\r\n<BODY>\r\nHello, world\r\n"
                                                  "</BODY>\r\n</HTML>\r\n"));
        // With each line end counted as two characters, the first two lines take 6 + 2 + 6 + 2 =
        // 16, so the selection of five is "Hello".
        page->memo->setSelectionStart(16);
        page->memo->setSelectionLength(5);
        testFrame().updateEditMenus();
        // A toggle, not a switch with a given state: it has to be called again after the picture,
        // or the panel stays open for the slots that follow.
        testFrame().toggleExtraPanel();
        QTest::qWait(100);
        const QImage frame = onScreen(&testFrame());
        save(frame, QStringLiteral("frame-with-page-and-extra-panel"));
        // The extra panel has a black edge on its left.
        const QPoint edge = PageFixture::frameControl<Panel>("extraPanelEdge")
                                ->mapTo(&testFrame(), QPoint(1, 100));
        QCOMPARE(colourAt(frame, edge), QColor(Qt::black));
        testFrame().toggleExtraPanel();

        // The popup after one command: its item on top, then the fixed part.
        page->runCommand(PageFixture::command("makeBoldItem"));
        // popup() returns at once, where exec() would block until the menu is closed, so the slot
        // can wait for the menu, grab it and close it itself.
        page->popupMenu->popup(page->memo->mapToGlobal(QPoint(40, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(page->popupMenu));
        const QImage popup = page->popupMenu->grab().toImage();
        save(popup, QStringLiteral("popup"));
        QVERIFY(page->popupMenu->actions().constFirst()->isVisible());
        page->popupMenu->close();
    }

    // Under a dark palette: the page, its markup, the status line, the panels and the
    // pictures turn dark with it; the black line under the toolbar stays black.
    void darkPalette()
    {
        const Palettes::Scope scope(Palettes::dark());
        PageWindow *page = newPage(QStringLiteral(
            "<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n<!-- the first page -->\r\n"
            "<P CLASS=x>caf&eacute; <B>bold</B> and <I>italic</I>\r\n</BODY>\r\n</HTML>\r\n"));
        // A longer message for the picture; the status line is emptied again at the end, because
        // the frame is shared.
        testFrame().showStatus(QStringLiteral("Reloaded: index.htm, changed by another program"));
        testFrame().toggleExtraPanel();
        QTest::qWait(100);
        const QImage frame = onScreen(&testFrame());
        save(frame, QStringLiteral("dark-frame-with-page-and-extra-panel"));
        testFrame().toggleExtraPanel();
        // The same point as in the light frame: this line does not follow the palette.
        const QPoint line = testFrame().centralWidget()->mapTo(&testFrame(), QPoint(300, 34));
        QCOMPARE(colourAt(frame, line), QColor(Qt::black));
        // A point 20 pixels in from the lower right corner of the text area, away from the few
        // short lines of the page, so that it shows bare paper and no letter.
        const QPoint paper = page->memo->textArea()->mapTo(
            &testFrame(), page->memo->textArea()->rect().bottomRight() - QPoint(20, 20));
        QCOMPARE(colourAt(frame, paper), Palettes::dark().color(QPalette::Base));
        const QPoint status
            = PageFixture::frameControl<Panel>("statusLine")->mapTo(&testFrame(), QPoint(400, 10));
        // The status line takes the Window colour of the palette and the paper above takes Base,
        // so a mix-up of the two roles shows up if their colours differ.
        QCOMPARE(colourAt(frame, status), Palettes::dark().color(QPalette::Window));
        page->memo->setModified(false);
        testFrame().showStatus(QString());
    }

    // A checked page with its margin signs and underlines, the "Check Page" list and the
    // page's outline, in a light and a dark palette.
    void checkedPage_data()
    {
        // The value picks both the palette and the name of the picture, so the two runs do not
        // overwrite each other's files.
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void checkedPage()
    {
        QFETCH(bool, dark);
        const Palettes::Scope scope(dark ? Palettes::dark() : Palettes::light());
        // The page has faults on purpose, among them a B that is never closed and an unknown tag,
        // so that there is something to mark. The two headings give the outline its entries.
        PageWindow *page = newPage(QStringLiteral(
            "<HTML><HEAD><TITLE>Checked</TITLE></HEAD>\r\n<BODY>\r\n<H1>First</H1>\r\n"
            "<P>a <B>bold</P>\r\n<BLINKY>x</BLINKY>\r\n<H2><A NAME=\"two\">Second</A></H2>\r\n"
            "<IMG SRC=\"x.gif\">\r\n</BODY></HTML>\r\n"));
        auto *panel = PageFixture::frameControl<CheckPanel>("checkPanel");
        // Connected before the command is triggered, so that the end of the check cannot be
        // missed.
        QSignalSpy finished(panel, &CheckPanel::checkFinished);
        PageFixture::frameControl<QAction>("checkPageItem")->trigger();
        QVERIFY(finished.wait(60000));
        auto *outline = PageFixture::frameControl<QAction>("pageOutlineItem");
        // Triggering the item flips it, so it is triggered only when the outline is off. From here
        // on the outline is shown, whatever came before.
        if (!outline->isChecked())
            outline->trigger();
        QTest::qWait(500);
        QVERIFY(page->memo->problemMarkCount() > 0);
        save(onScreen(&testFrame()),
             dark ? QStringLiteral("dark-checked-page") : QStringLiteral("checked-page"));
        // The outline is surely on by now, so this hides it again for the next run.
        outline->trigger();
        page->memo->setModified(false);
    }

    // The docks of the site tools, filled through the Tools menu on a small folder, in a light
    // and a dark palette: the frame keeps its size and its toolbar shows whole.
    void siteDocks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void siteDocks()
    {
        QFETCH(bool, dark);
        const Palettes::Scope scope(dark ? Palettes::dark() : Palettes::light());
        // Earlier slots leave pages open, and the pictures of the docks should not depend on them.
        closeAllPages();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir site(dir.path());
        // Three links with two faults: gone.htm does not exist, and about.htm has no anchor
        // "staff". These are the two rows expected from the link check below.
        SiteFixture::put(site, QStringLiteral("index.htm"),
                         "<HTML><BODY>\r\n<A HREF=\"about.htm\">About</A>\r\n"
                         "<A HREF=\"gone.htm\">Gone</A> <A HREF=\"about.htm#staff\">Staff</A>\r\n"
                         "</BODY></HTML>\r\n");
        SiteFixture::put(site, QStringLiteral("about.htm"),
                         "<HTML><BODY>\r\n<H1>About us</H1>\r\n<P>Who we are.\r\n"
                         "</BODY></HTML>\r\n");
        // Measured before the first dock opens and compared after each one: a dock has to take its
        // room from inside the frame, not make the frame grow or the toolbar shrink.
        const QRect frame = testFrame().frameGeometry();
        auto *items = testFrame().findChild<SiteItems *>();
        QVERIFY(items);
        auto *toolbar = PageFixture::frameControl<Panel>("toolbar");
        const QSize toolbarSize = toolbar->size();

        // The signal belongs to ResultsDock, the common base of both docks, so the same wait
        // serves for either.
        QSignalSpy checked(items->linkCheckDock, &ResultsDock::finished);
        SiteFixture::chooseFolderNext(dir.path());
        items->checkLinksItem->trigger();
        QVERIFY(checked.wait(60000));
        QCOMPARE(items->linkCheckDock->resultList->topLevelItemCount(), 2);
        QTest::qWait(200);
        save(onScreen(&testFrame()),
             dark ? QStringLiteral("dark-linkCheckDock") : QStringLiteral("linkCheckDock"));
        QCOMPARE(testFrame().frameGeometry(), frame);
        QCOMPARE(toolbar->size(), toolbarSize);
        QVERIFY(progressShowsWhole());

        QSignalSpy found(items->findInFilesDock, &ResultsDock::finished);
        // The answer is set before the item is triggered, because the command stays in its modal
        // dialog until the answer has closed it. The folder is captured by reference, which holds
        // because the dialog is done before the slot ends.
        Modal::respond([&dir](QDialog *shown) {
            auto *dialog = qobject_cast<FindInFilesDialog *>(shown);
            QVERIFY(dialog);
            dialog->folderEdit->setText(dir.path());
            dialog->findTextEdit->setText(QStringLiteral("about"));
            dialog->okButton->click();
        });
        items->findInFilesItem->trigger();
        QVERIFY(found.wait(60000));
        // In small letters "about" occurs only twice, in the two addresses of index.htm. With the
        // capitals in "About" and "About us" there are four places on three lines, so at least
        // three rows means that case was ignored, whether rows stand for lines or for places.
        QVERIFY(items->findInFilesDock->resultList->topLevelItemCount() >= 3);
        QTest::qWait(200);
        save(onScreen(&testFrame()),
             dark ? QStringLiteral("dark-findInFilesDock") : QStringLiteral("findInFilesDock"));
        QCOMPARE(testFrame().frameGeometry(), frame);
        QCOMPARE(toolbar->size(), toolbarSize);
        // Now the second dock has opened while the first was not hidden, which is when one could
        // squeeze the other.
        QVERIFY(progressShowsWhole());
        // Both docks are hidden so that the next palette, and the slots after it, start from the
        // plain frame.
        items->linkCheckDock->hide();
        items->findInFilesDock->hide();
        closeAllPages();
    }

    void aboutBox()
    {
        QImage shot;
        // The answer runs while the box is open and leaves its picture in shot. It must be set up
        // before showAbout(), which does not return until the box is closed.
        Modal::respond([&shot](QDialog *dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            shot = dialog->grab().toImage();
            Modal::accept()(dialog);
        });
        testFrame().showAbout();
        save(shot, QStringLiteral("about"));
        // If the answer never ran, shot is still a null picture with 0 colours, and the test fails
        // here.
        QVERIFY(distinctColours(shot) > 4);
    }

    void saveReminder()
    {
        QImage shot;
        Modal::respond([&shot](QDialog *dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            shot = dialog->grab().toImage();
            Modal::reject()(dialog);
        });
        Modal::exec(&testDialog<SaveReminderDialog>());
        save(shot, QStringLiteral("reminder"));
        // Grabbed pictures are in device pixels. Divided by the ratio the size is the same on any
        // screen: 634 by 202 at a ratio of 2 is again 317 by 101.
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(317, 101));
    }

    void dialogs_data()
    {
        QTest::addColumn<QString>("name");
        // Each name does three jobs: it is the tag of the row, the object name the dialog is found
        // by and the file name of its picture.
        for (const char *name :
             { "newPageDialog", "headingDialog", "lineBreakDialog", "fontSizeDialog",
               "baseFontDialog", "extendedCharacterDialog", "imageDialog", "ruledLineDialog",
               "pageColoursDialog", "openDialog", "saveDialog", "linkEditorDialog",
               "newAnchorDialog", "otherServiceDialog", "anchorNameDialog" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void dialogs()
    {
        QFETCH(QString, name);
        testFrame().openFileDialog();
        testFrame().saveFileDialog();
        // findChild() gives null for a name that no dialog has, so a renamed dialog stops at the
        // check below instead of being used.
        auto *dialog = testFrame().findChild<QDialog *>(name);
        QVERIFY(dialog);
        QImage shot;
        Modal::respond([&shot](QDialog *shown) {
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            shot = shown->grab().toImage();
            shown->reject();
        });
        // Blocks until the answer above rejects the dialog, so shot is filled when the next line
        // saves it.
        Modal::exec(dialog);
        save(shot, name);
        QVERIFY(distinctColours(shot) > 4);
    }

    // Both list dialogs filled from a page, with a nested list in each.
    void listDialogs()
    {
        PageWindow *page = newPage(
            QStringLiteral("Fruit\r\nApple\r\nA red fruit\r\nPear\r\nVegetables\r\nLeek\r\n"));
        // The whole text is selected, so both dialogs start from the same six lines, numbered from
        // 0: Fruit, Apple, A red fruit, Pear, Vegetables, Leek.
        page->memo->setSelectionStart(0);
        page->memo->setSelectionLength(page->memo->textLength());
        QImage shot;
        Modal::respond([&shot](QDialog *shown) {
            auto *dialog = qobject_cast<ItemListDialog *>(shown);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            for (int line : { 1, 2, 2, 3, 5 }) {
                dialog->lineList->setItemIndex(line);
                dialog->moveLineRight();
            }
            dialog->lineList->setItemIndex(2);
            QTest::qWait(50);
            shot = dialog->grab().toImage();
            save(shot, QStringLiteral("itemListDialog"));
            // These choices come after shot was taken, so the second picture shows them while the
            // colour count below still judges the first one.
            dialog->listTypeGroup->item(1)->click();
            dialog->countTypeGroup->item(3)->click();
            QTest::qWait(50);
            save(dialog->grab().toImage(), QStringLiteral("itemListDialog-numbered"));
            shown->reject();
        });
        page->runCommand(command("createItemListItem"));
        QVERIFY(distinctColours(shot) > 6);

        Modal::respond([&shot](QDialog *shown) {
            auto *dialog = qobject_cast<DefinitionListDialog *>(shown);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            dialog->lineList->setItemIndex(4);
            dialog->makeTerm();
            dialog->termEdit->setText(QStringLiteral("Herbs"));
            dialog->definitionEdit->setPlainText(QStringLiteral("Basil\nThyme"));
            QTest::qWait(50);
            shot = dialog->grab().toImage();
            shown->reject();
        });
        page->runCommand(command("createDefinitionListItem"));
        save(shot, QStringLiteral("definitionListDialog"));
        QVERIFY(distinctColours(shot) > 4);
    }

    // The image dialog at its wide size, with the alignment pictures.
    void imageDialogWide()
    {
        // The dialog is kept between uses, so the pictures are switched on here and off again
        // after the shot. Without the second call the dialog would stay wide for whoever opens it
        // next.
        testDialog<ImageDialog>().toggleAlignmentPictures();
        QImage shot;
        Modal::respond([&shot](QDialog *shown) {
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            shot = shown->grab().toImage();
            shown->reject();
        });
        Modal::exec(&testDialog<ImageDialog>());
        testDialog<ImageDialog>().toggleAlignmentPictures();
        save(shot, QStringLiteral("imageDialog-wide"));
        // WideWidth is in logical pixels and the picture in device pixels, so the constant is
        // multiplied by the ratio.
        QCOMPARE(shot.width(), ImageDialog::WideWidth * shot.devicePixelRatio());
        QVERIFY(distinctColours(shot) > 8);
    }

    // The search bar for Find and for Replace, under a page with a match found, and the frame
    // around it.
    void searchBar_data()
    {
        // The object name of the menu item, which is also used in the names of the two pictures.
        QTest::addColumn<QString>("item");
        QTest::newRow("find") << "findItem";
        QTest::newRow("replace") << "replaceItem";
    }
    void searchBar()
    {
        QFETCH(QString, item);
        PageWindow *page = newPage(QStringLiteral(
            "<HTML>\r\n<BODY>\r\n<P>Caf&eacute; &amp; <B>cr&egrave;me</B><BR>\r\n</BODY>\r\n"
            "</HTML>\r\n"));
        // The cursor goes to the start of the page, so that the search runs over the whole text.
        page->memo->setSelectionStart(0);
        SearchBar *bar = testFrame().searchBar();
        PageFixture::frameControl<QAction>(item.toLatin1().constData())->trigger();
        // Typed through key events, as a user would, and added to whatever the field holds; this
        // is why the field is cleared at the end of the slot.
        QTest::keyClicks(bar->findTextEdit, QStringLiteral("&egrave;"));
        QTest::keyClick(bar->findTextEdit, Qt::Key_Return);
        QTest::qWait(50);
        const QImage shot = bar->grab().toImage();
        save(shot, item);
        save(onScreen(&testFrame()), QStringLiteral("frame-") + item);
        QVERIFY(distinctColours(shot) > 4);
        // The match has to be selected in the page and not merely shown in the bar. The text
        // looked for is the markup as written, not the letter it stands for.
        QCOMPARE(page->memo->selectedText(), QStringLiteral("&egrave;"));
        // Escape in the search field closes the bar. The frame is shared, so the bar must not stay
        // open for the next slot.
        QTest::keyClick(bar->findTextEdit, Qt::Key_Escape);
        QVERIFY(bar->isHidden());
        bar->findTextEdit->clear();
        closeAllPages();
    }

    // The go-to-line form, the Edit menu, and a page with its markup coloured.
    void editing()
    {
        PageWindow *page = newPage(QStringLiteral(
            "<HTML>\r\n<HEAD><TITLE>Caf&eacute;</TITLE></HEAD>\r\n<!-- the menu -->\r\n"
            "<BODY BGCOLOR=\"#FFFFFF\" TEXT=#000000>\r\n<H1 ALIGN=\"CENTER\">Hello</H1>\r\n"
            "<P>Caf&eacute; &amp; <B>cr&egrave;me</B><BR>\r\n</BODY>\r\n</HTML>\r\n"));
        // Selects five characters near the end of the BODY line, so the Edit menu is grabbed
        // further down with a selection in the page.
        page->memo->setSelectionStart(100);
        page->memo->setSelectionLength(5);
        QImage shot;
        Modal::respond([&shot](QDialog *shown) {
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            shot = shown->grab().toImage();
            shown->reject();
        });
        PageFixture::frameControl<QAction>("goToLineItem")->trigger();
        save(shot, QStringLiteral("goToLineItem"));
        QVERIFY(distinctColours(shot) > 4);

        QTest::qWait(50);
        save(onScreen(&testFrame()), QStringLiteral("frame-coloured-page"));
        auto *edit = PageFixture::frameControl<QMenu>("editMenu");
        // Opened with popup(), which does not block, so that the menu can be grabbed and closed
        // from here.
        edit->popup(testFrame().mapToGlobal(QPoint(40, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(edit));
        save(edit->grab().toImage(), QStringLiteral("edit-menu"));
        edit->close();
        closeAllPages();
    }

    // The link editor as a user leaves it: a web link typed in, and an e-mail address with
    // the other groups silver; the local anchors of a page.
    void linkDialogs()
    {
        // Four anchors, two of them on one line and one whose name is written with character
        // references. The count at the end checks that none is lost.
        PageWindow *page = newPage(QStringLiteral(
            "<A NAME = \"top\">Top</A>\r\n<A NAME = \"Tom &amp; &quot;J&quot;\">T</A>\r\n"
            "<A NAME = \"chapter-2\">Chapter 2</A> <A NAME = \"end\">End</A>\r\n"));
        // Both dialogs work on this page, so it is handed over before they open and closed only
        // after the last shot.
        testDialog<LinkEditorDialog>().setPage(page);
        testDialog<LocalAnchorsDialog>().setPage(page);
        // Opens a dialog, lets act change it while it is open, takes the picture and rejects it,
        // so nothing is written into the page.
        const auto shoot
            = [](QDialog *dialog, const QString &name, const std::function<void()> &act) {
                  QImage shot;
                  // act is copied into the answer and shot is referred to; shot lives until
                  // Modal::exec() has returned, by which time the answer has run.
                  Modal::respond([&shot, act](QDialog *shown) {
                      QVERIFY(QTest::qWaitForWindowExposed(shown));
                      act();
                      QTest::qWait(50);
                      shot = shown->grab().toImage();
                      shown->reject();
                  });
                  Modal::exec(dialog);
                  save(shot, name);
                  QVERIFY(distinctColours(shot) > 4);
              };
        // No link type is clicked here, so this picture shows the type the dialog opens with. The
        // two shots after it choose theirs, items 3 and 1 of the group.
        shoot(&testDialog<LinkEditorDialog>(), QStringLiteral("linkEditorDialog-web"), [] {
            testDialog<LinkEditorDialog>().serverCombo->setEditText(
                QStringLiteral("www.example.org"));
            testDialog<LinkEditorDialog>().pathEdit->setText(QStringLiteral("docs/"));
            testDialog<LinkEditorDialog>().fileNameEdit->setText(QStringLiteral("index.htm"));
        });
        shoot(&testDialog<LinkEditorDialog>(), QStringLiteral("linkEditorDialog-email"), [] {
            testDialog<LinkEditorDialog>().typeGroup->item(3)->click();
            testDialog<LinkEditorDialog>().emailCombo->setEditText(
                QStringLiteral("someone@example.org"));
        });
        shoot(&testDialog<LinkEditorDialog>(), QStringLiteral("linkEditorDialog-file"),
              [] { testDialog<LinkEditorDialog>().typeGroup->item(1)->click(); });
        shoot(&testDialog<LocalAnchorsDialog>(), QStringLiteral("localAnchorsDialog"), [] {});
        QCOMPARE(testDialog<LocalAnchorsDialog>().anchorList->count(), 4);
        closeAllPages();
    }

    // Six pages tiled and cascaded in the frame of its start size: the frame stays as it was
    // and every page title shows.
    void arrangedPages_data()
    {
        // The object name of the menu item to trigger. The tag of the row, not this value, goes
        // into the name of the picture.
        QTest::addColumn<QString>("command");
        QTest::newRow("tiled") << QStringLiteral("tileItem");
        QTest::newRow("cascaded") << QStringLiteral("cascadeItem");
    }
    void arrangedPages()
    {
        // This local variable hides the command() function of PageFixture within the slot.
        QFETCH(QString, command);
        // Pages left by other slots would be arranged along with the six and change their sizes.
        closeAllPages();
        const QRect frame = testFrame().frameGeometry();
        for (int i = 1; i <= 6; ++i) {
            PageWindow *page = newPage(QStringLiteral("<HTML>\r\n<BODY>\r\nPage %1\r\n</BODY>\r\n"
                                                      "</HTML>\r\n")
                                           .arg(i));
            page->setCaption(QStringLiteral("page%1.htm").arg(i));
        }
        testFrame().findChild<QAction *>(command)->trigger();
        QTest::qWait(100);
        const QImage shot = onScreen(&testFrame());
        save(shot,
             QStringLiteral("frame-six-pages-") + QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(testFrame().frameGeometry(), frame);
        // Qt makes the sub-windows children of the viewport, so their geometry and its rectangle
        // share the same coordinates. A window that sticks out on any side, even in part, fails.
        const QRect area = testFrame().mdiArea()->viewport()->rect();
        for (auto *window : testFrame().mdiArea()->subWindowList())
            QVERIFY(area.contains(window->geometry()));
        closeAllPages();
    }

    void moreWindowsAndPrintSetup_data()
    {
        // The name picks the command further down and names the picture; no dialog is looked up by
        // it.
        QTest::addColumn<QString>("name");
        QTest::newRow("more windows") << QStringLiteral("moreWindowsDialog");
        QTest::newRow("print setup") << QStringLiteral("PrintSetupDialog");
    }
    void moreWindowsAndPrintSetup()
    {
        QFETCH(QString, name);
        // Both rows open the eleven pages, captioned page1.htm to page11.htm, though only the
        // window list has to show them.
        for (int i = 1; i <= 11; ++i)
            newPage(QString())->setCaption(QStringLiteral("page%1.htm").arg(i));
        QImage shot;
        Modal::respond([&shot](QDialog *shown) {
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            QTest::qWait(50);
            shot = shown->grab().toImage();
            shown->reject();
        });
        // Either command opens its dialog and blocks until the answer set above rejects it.
        if (name == QLatin1String("moreWindowsDialog"))
            testFrame().chooseWindow();
        else
            testFrame().printSetup();
        // Closed before the checks, so that a picture with too few colours does not leave eleven
        // pages to the slots that follow.
        closeAllPages();
        save(shot, name);
        QVERIFY(distinctColours(shot) > 4);
    }

    void helpViewer()
    {
        // Unlike the dialogs, the viewer does not block, so it needs no prepared answer and stays
        // open for the second request.
        requestHelp(&testFrame(), HelpCommand::Contents);
        HelpViewer *viewer = nullptr;
        // The viewer is a window of its own, so it is sought among all top-level windows by its
        // object name. A hidden one does not count, since the request has to bring it to the
        // screen.
        for (auto *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("helpViewer") && window->isVisible())
                viewer = qobject_cast<HelpViewer *>(window);
        }
        // QFAIL returns from the slot, so the code below never works with a null pointer.
        if (!viewer)
            QFAIL("The help viewer did not open.");
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        save(viewer->grab().toImage(), QStringLiteral("help-contents"));
        requestHelp(&testFrame(), HelpCommand::Context, 10);
        // The viewer shows the topic that the Headings and Line Break dialogs ask for.
        const std::optional<QString> help = readHelpText(qEnvironmentVariable("KRO_HELP_FILE"));
        // The optional is empty if there is no help text, and must not be dereferenced before this
        // check.
        QVERIFY(help);
        const HelpFile file = parseHelpFile(*help);
        const HelpTopic *topic = file.topicForContext(10);
        QVERIFY(topic);
        // Tries again until the text fits or the time limit of QTRY_VERIFY runs out, because the
        // viewer may show the new topic only after the request has returned. The expected title
        // comes from the help file itself, so a changed title needs no change here.
        QTRY_VERIFY(viewer->topicText->toPlainText().startsWith(topic->title));
        save(viewer->grab().toImage(), QStringLiteral("help-context-10"));
        viewer->close();
    }
};

// SmokeTest is declared with Q_OBJECT in this source file, so its moc output has to be included
// below the class.
KRO_TEST(SmokeTest)
#include "tst_smoke.moc"
