// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargePage.h"
#include "PageFixture.h"
#include "TestMain.h"

#include "../markup/SelectionFixture.h"
#include "../markup/ToolbarFixture.h"

#include "help/HelpFile.h"
#include "help/HelpViewer.h"
#include "inserts/ImageDialog.h"
#include "inserts/PageColoursDialog.h"
#include "inserts/RuledLineDialog.h"
#include "platform/Panel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// fromRgb ignores the alpha byte and makes the colour opaque, so values such as 0xC0C0C0 can be
// written without one and still equal the opaque colours they are compared with.
QColor rgb(QRgb value)
{
    return QColor::fromRgb(value);
}

// Looks the panel up by object name in the dialog the tests share. A wrong name ends the whole run
// through qFatal, since the callers use the result without a check and a null one would not tell
// which name was meant.
Panel *panel(const char *name)
{
    auto *found = testDialog<PageColoursDialog>().findChild<Panel *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no panel %s", name);
    return found;
}

void click(const char *name)
{
    QTest::mouseClick(panel(name), Qt::LeftButton);
}

QList<int> bars()
{
    return { testDialog<PageColoursDialog>().redBar->value(),
             testDialog<PageColoursDialog>().greenBar->value(),
             testDialog<PageColoursDialog>().blueBar->value() };
}

} // namespace

// The tests work on shared dialogs, so a change made in one test would reach the next without
// init. The order of calls for a modal dialog is fixed: answerNext queues what to do in it, then
// releaseOverButton or Modal::exec opens it and returns when it is closed. A count of 0 from
// Modal::pendingResponders afterwards shows that the queued answer was used.
class ColoursTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startState();
    void pageText_data();
    void pageText();
    void cancelKeepsDialogChanges();
    void barsSwatchesAndExamples();
    void activationShowsSelectedExample();
    void backgroundImage_data();
    void backgroundImage();
    void tabStops_data();
    void tabStops();
    void barsTakeArrowKeys();
    void browseGivesFocusBack_data();
    void browseGivesFocusBack();
    void helpButtons_data();
    void helpButtons();

private:
    // Null while no page is open. A test that opens one stores it here, so that cleanup closes it
    // even when a failed check has ended the test early.
    PageWindow *page = nullptr;
};

using Setter = std::function<void(PageColoursDialog &)>;

// The dialog keeps its colours for the run; every test starts from the start-up values.
void ColoursTest::init()
{
    testDialog<PageColoursDialog>().loadSettings({ .background = rgb(0xC0C0C0),
                                                   .text = rgb(0x000000),
                                                   .link = rgb(0x0000FF),
                                                   .visitedLink = rgb(0x800080),
                                                   .activeLink = rgb(0xFF0000),
                                                   .backgroundImage = std::nullopt });
    // The box and the file name are reset by hand as well, so that no name typed in an earlier
    // test is left in the field.
    testDialog<PageColoursDialog>().backgroundImageCheck->setChecked(false);
    testDialog<PageColoursDialog>().imageFileEdit->clear();
    testDialog<PageColoursDialog>().show();
    // loadSettings is given no selected example, so a click puts the selection back on the
    // background. startState checks for it, and the pageText rows that click a swatch straight
    // away rely on it.
    click("backgroundExample");
    testDialog<PageColoursDialog>().hide();
}

void ColoursTest::cleanup()
{
    if (page)
        closeTestPage(page);
    page = nullptr;
    Modal::resetForTest();
}

void ColoursTest::startState()
{
    QCOMPARE(testDialog<PageColoursDialog>().windowTitle(), "Colour Selection");
    QCOMPARE(testDialog<PageColoursDialog>().swatches.size(), 16);
    QCOMPARE(testDialog<PageColoursDialog>().swatches.first()->objectName(), "swatch1");
    QCOMPARE(panel("swatch1")->palette().color(QPalette::Window), rgb(0xC0C0C0));
    QCOMPARE(panel("swatch4")->palette().color(QPalette::Window), rgb(0xFFFF00));
    QCOMPARE(panel("swatch12")->palette().color(QPalette::Window), rgb(0x808000));
    QCOMPARE(panel("swatch16")->palette().color(QPalette::Window), rgb(0x808080));
    QCOMPARE(testDialog<PageColoursDialog>().selectedExample(), int(PageColoursDialog::Background));
    QVERIFY(testDialog<PageColoursDialog>().backgroundExample->font().bold());
    QVERIFY(!testDialog<PageColoursDialog>().textExample->font().bold());
    for (Panel *link : { testDialog<PageColoursDialog>().linkExample,
                         testDialog<PageColoursDialog>().visitedLinkExample,
                         testDialog<PageColoursDialog>().activeLinkExample })
        QVERIFY(link->font().underline());
    QVERIFY(!testDialog<PageColoursDialog>().imageFileEdit->isEnabled());
    QCOMPARE(testDialog<PageColoursDialog>().imageFileEdit->palette().color(QPalette::Base),
             rgb(0xC0C0C0));
    QVERIFY(!testDialog<PageColoursDialog>().browseButton->isEnabled());
    QCOMPARE(testDialog<PageColoursDialog>().redBar->maximum(), 255);
    QCOMPARE(testDialog<PageColoursDialog>().redBar->pageStep(), 32);

    // A dialog as start-up makes it: the page background is the first swatch's grey, not
    // the desktop theme's button face.
    const PageColoursDialog fresh;
    // The shared dialog was filled by init, so its values prove nothing about start-up. This
    // second one has had no loadSettings call.
    const BodySettings start = fresh.settings();
    QCOMPARE(start.background, rgb(0xC0C0C0));
    QCOMPARE(start.text, rgb(0x000000));
    QCOMPARE(start.link, rgb(0x0000FF));
    QCOMPARE(start.visitedLink, rgb(0x800080));
    QCOMPARE(start.activeLink, rgb(0xFF0000));
    QVERIFY(!start.backgroundImage);
    QCOMPARE(fresh.redValue->caption(), "0");
    QCOMPARE(fresh.examplePanel->property("tag").toInt(), int(PageColoursDialog::Background));
}

void ColoursTest::pageText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Setter>("set");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("lineBeforeCaret"); // the caret ends this line

    // An empty function: nothing is changed in the dialog, so these rows show what OK alone does
    // to the tag. The background is written even when the tag had none, while other colours that
    // stand at their start-up values are not added.
    const Setter none;
    // init left the background selected, so the white swatch goes to it. The caret belongs after
    // Hello, at the end of the line and not right behind the tag.
    QTest::newRow("empty tag, white background")
        << "<HTML>\r\n<BODY>Hello\r\n</BODY>"
        << Setter([](PageColoursDialog &) { click("swatch8"); })
        << "<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\">Hello\r\n</BODY>"
        << "<BODY BGCOLOR=\"#FFFFFF\">Hello";
    QTest::newRow("lower-case attributes rewritten where they stand")
        << R"(<body text="#00ff00" id=x bgcolor="#ffffff">)" << none
        << R"(<body TEXT="#00FF00" id=x BGCOLOR="#FFFFFF">)"
        << R"(<body TEXT="#00FF00" id=x BGCOLOR="#FFFFFF">)";
    // The raw strings carry the delimiter x because the text f()" contains the )" that would end a
    // plain one.
    QTest::newRow("a glued neighbour gets a blank")
        << R"x(<BODY class=x BGCOLOR="#FFFFFF"onload="f()">)x" << none
        << R"x(<BODY class=x BGCOLOR="#FFFFFF" onload="f()">)x"
        << R"x(<BODY class=x BGCOLOR="#FFFFFF" onload="f()">)x";
    // Each digit is doubled, so 0a0 becomes 00AA00 and FFF becomes FFFFFF. The value without
    // quotes gets them.
    QTest::newRow("short colour form read as the long one")
        << R"(<BODY BGCOLOR="#FFF" TEXT=#0a0>)" << none
        << R"(<BODY BGCOLOR="#FFFFFF" TEXT="#00AA00">)"
        << R"(<BODY BGCOLOR="#FFFFFF" TEXT="#00AA00">)";
    // The unreadable BGCOLOR is kept to the letter, with no grey put in its place. TEXT was just
    // as unreadable but is replaced, because the text example was given a new colour.
    QTest::newRow("unreadable values left alone unless changed")
        << R"x(<BODY BGCOLOR="rgb(1,2,3)" TEXT=nonsense>)x" << Setter([](PageColoursDialog &) {
               click("textExample");
               click("swatch2");
           })
        << R"x(<BODY BGCOLOR="rgb(1,2,3)" TEXT="#FF0000">)x"
        << R"x(<BODY BGCOLOR="rgb(1,2,3)" TEXT="#FF0000">)x";
    // Half of a surrogate pair can stand in a QString but has no valid UTF-8 form, so it would be
    // lost if the page text were converted on the way. It must also count as one position: the tag
    // starts at 2, after x and the surrogate, and would otherwise be written in the wrong place.
    const QString lone(QChar(0xD800));
    const QString loneBefore = "x" + lone + "<BODY>after";
    const QString loneAfter = "x" + lone + "<BODY BGCOLOR=\"#C0C0C0\">after";
    QTest::newRow("a lone surrogate before the tag")
        << loneBefore << none << loneAfter << loneAfter;
    // The same page with text from LargePage around it. The expected caret line is still loneAfter
    // alone, so a non-empty before has to end with a line break and a non-empty after has to start
    // with one.
    for (const auto &[name, before, after] : LargePage::placements())
        QTest::addRow("a lone surrogate before the tag, %s", name)
            << before + loneBefore + after << none << before + loneAfter + after << loneAfter;
    // Attribute names must match whole: VLINK contains LINK, and a loose search would take 112233
    // for the link colour too.
    QTest::newRow("VLINK is not taken for LINK")
        << R"(  <BODY VLINK="#112233">)" << none << R"(  <BODY BGCOLOR="#C0C0C0" VLINK="#112233">)"
        << R"(  <BODY BGCOLOR="#C0C0C0" VLINK="#112233">)";
    QTest::newRow("link example red") << "<BODY>" << Setter([](PageColoursDialog &) {
        click("linkExample");
        click("swatch2");
    }) << R"(<BODY BGCOLOR="#C0C0C0" LINK="#FF0000">)"
                                      << R"(<BODY BGCOLOR="#C0C0C0" LINK="#FF0000">)";
    // Colour names are read in any case and written as numbers. The word nonsense is no colour, so
    // it stays as it is, without quotes.
    QTest::newRow("colour names and bare values")
        << "<BODY TEXT=navy BGCOLOR=Yellow LINK=nonsense>" << none
        << R"(<BODY TEXT="#000080" BGCOLOR="#FFFF00" LINK=nonsense>)"
        << R"(<BODY TEXT="#000080" BGCOLOR="#FFFF00" LINK=nonsense>)";
    // A page without a BODY tag gets one on a line of its own. It goes behind the title, behind
    // the end of the head, or at the top when the page has neither, as this row and the next two
    // show.
    QTest::newRow("new line after the title")
        << "<HTML>\r\n<TITLE>t</TITLE>\r\n<P>x" << none
        << "<HTML>\r\n<TITLE>t</TITLE>\r\n<BODY BGCOLOR=\"#C0C0C0\">\r\n<P>x"
        << "<BODY BGCOLOR=\"#C0C0C0\">";
    QTest::newRow("new line after the head")
        << "<HTML>\r\n<HEAD>\r\n</HEAD>\r\ntext" << none
        << "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#C0C0C0\">\r\ntext"
        << "<BODY BGCOLOR=\"#C0C0C0\">";
    QTest::newRow("new line before plain text")
        << "just text" << none << "<BODY BGCOLOR=\"#C0C0C0\">\r\njust text"
        << "<BODY BGCOLOR=\"#C0C0C0\">";
    // BGCOLOR goes in right after BODY, on the tag's first line, but the caret goes to the line
    // where the tag ends, so the expected line begins with TEXT.
    QTest::newRow("tag over two lines")
        << "a\r\n<BODY\r\nTEXT=red>Hi\r\nz" << none
        << "a\r\n<BODY BGCOLOR=\"#C0C0C0\"\r\nTEXT=\"#FF0000\">Hi\r\nz"
        << "TEXT=\"#FF0000\">Hi";
    // The line breaks and the six blanks of indentation inside the tag must survive. The expected
    // text is split over several literals, which join to the same six blanks before the closing
    // bracket.
    QTest::newRow("tag over three lines keeps its lines")
        << "<BODY ID=a\r\n      TEXT=red\r\n      LINK=\"#008000\"\r\n      >Hi" << none
        << "<BODY BGCOLOR=\"#C0C0C0\" ID=a\r\n      TEXT=\"#FF0000\"\r\n      LINK=\"#008000\"\r\n "
           "    "
           " >Hi"
        << "      >Hi";
    const QString tail(400, u'x');
    QTest::newRow("a long line keeps its tail")
        << "<BODY>" + tail << none << "<BODY BGCOLOR=\"#C0C0C0\">" + tail
        << "<BODY BGCOLOR=\"#C0C0C0\">" + tail;
}

// OK writes the rebuilt tag over exactly the old one, or a new line where none was, and
// leaves the caret at the end of the BODY line.
void ColoursTest::pageText()
{
    QFETCH(QString, text);
    QFETCH(Setter, set);
    QFETCH(QString, result);
    QFETCH(QString, lineBeforeCaret);

    page = openPage(text, 1, 2);
    answerNext<PageColoursDialog>(set, Close::Ok);
    releaseOverButton("pageColoursButton", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    Memo &memo = *page->memo;
    QCOMPARE(memo.memoText(), result);
    QVERIFY(memo.isModified());
    QCOMPARE(memo.selectionLength(), 0);
    // Works back from the caret to its line, then checks that the caret is at the end of that
    // line. For the page "just text" the new line starts at 0 and is 24 characters long, so the
    // caret must be at 24.
    const qsizetype line = memo.lineFromChar(memo.selectionStart());
    QCOMPARE(memo.lineText(line), lineBeforeCaret);
    QCOMPARE(memo.selectionStart(), memo.lineIndex(line) + lineBeforeCaret.size());
    // No popup item: the popup stays as it was.
    QCOMPARE(visibleItems(*page), fixedItems());
}

// Cancel, or OK on a tag that never ends, leaves the page alone; what was chosen in the
// dialog stays for next time.
void ColoursTest::cancelKeepsDialogChanges()
{
    page = openPage("<BODY TEXT=\"#123456\">", 0, 0);
    answerNext<PageColoursDialog>([](PageColoursDialog &) { click("swatch10"); }, Close::Cancel);
    releaseOverButton("pageColoursButton", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), "<BODY TEXT=\"#123456\">");
    QVERIFY(!page->memo->isModified());
    // The new background outlives Cancel. The text colour is the one read from the tag when the
    // dialog opened, so opening the dialog already changes the colours it keeps.
    QCOMPARE(testDialog<PageColoursDialog>().exampleColour(PageColoursDialog::Background),
             rgb(0x800000));
    QCOMPARE(testDialog<PageColoursDialog>().exampleColour(PageColoursDialog::BodyText),
             rgb(0x123456));

    const QString unclosed = "<TITLE>t</TITLE>\r\n<BODY TEXT=red\r\nno end";
    page->memo->setMemoText(unclosed);
    // Cleared after the text is set, so that the last check speaks of what OK did and not of
    // setMemoText.
    page->memo->setModified(false);
    answerNext<PageColoursDialog>({}, Close::Ok);
    releaseOverButton("pageColoursButton", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->memo->memoText(), unclosed);
    QVERIFY(!page->memo->isModified());
}

// The bars mix a colour for the selected example; a swatch sets the bars; the mixed colour
// goes to another example only when asked; bold follows the selection.
void ColoursTest::barsSwatchesAndExamples()
{
    testDialog<PageColoursDialog>().show();
    click("textExample");
    QVERIFY(testDialog<PageColoursDialog>().textExample->font().bold());
    QVERIFY(!testDialog<PageColoursDialog>().backgroundExample->font().bold());
    // Selecting an example leaves the bars at the background's colour.
    QCOMPARE(bars(), QList<int>({ 192, 192, 192 }));
    QCOMPARE(testDialog<PageColoursDialog>().exampleColour(PageColoursDialog::BodyText),
             rgb(0x000000));
    // Black puts the bars at 0, and the next steps build on that: one page step of 32 and one
    // single step of 1 make green 33.
    click("swatch9"); // black

    testDialog<PageColoursDialog>().greenBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    testDialog<PageColoursDialog>().greenBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(testDialog<PageColoursDialog>().greenValue->caption(), "33");
    QCOMPARE(testDialog<PageColoursDialog>().mixedColourPanel->palette().color(QPalette::Window),
             QColor(0, 33, 0));
    QCOMPARE(testDialog<PageColoursDialog>().exampleColour(PageColoursDialog::BodyText),
             QColor(0, 33, 0));
    QCOMPARE(testDialog<PageColoursDialog>().exampleColour(PageColoursDialog::Background),
             rgb(0xC0C0C0));

    click("swatch15"); // teal
    QCOMPARE(bars(), QList<int>({ 0, 128, 128 }));
    QCOMPARE(testDialog<PageColoursDialog>().redValue->caption(), "0");
    QCOMPARE(testDialog<PageColoursDialog>().blueValue->caption(), "128");
    QCOMPARE(testDialog<PageColoursDialog>().exampleColour(PageColoursDialog::BodyText),
             rgb(0x008080));

    // Selecting keeps the bars; the mixed-colour panel hands the colour on.
    click("activeLinkExample");
    QVERIFY(testDialog<PageColoursDialog>().activeLinkExample->font().bold());
    QVERIFY(testDialog<PageColoursDialog>().activeLinkExample->font().underline());
    QVERIFY(!testDialog<PageColoursDialog>().textExample->font().bold());
    QCOMPARE(bars(), QList<int>({ 0, 128, 128 }));
    QCOMPARE(testDialog<PageColoursDialog>().exampleColour(PageColoursDialog::ActiveLink),
             rgb(0xFF0000));
    click("mixedColourPanel");
    QCOMPARE(testDialog<PageColoursDialog>().exampleColour(PageColoursDialog::ActiveLink),
             rgb(0x008080));
    QCOMPARE(testDialog<PageColoursDialog>().examplePanel->property("tag").toInt(),
             int(PageColoursDialog::ActiveLink));
    testDialog<PageColoursDialog>().hide();
}

// Coming back from the file dialog (or any other window) the bars show the selected
// example's colour, and no example is repainted by it.
void ColoursTest::activationShowsSelectedExample()
{
    page = openPage("<BODY BGCOLOR=\"#FFFFFF\">", 0, 0);
    answerNext<PageColoursDialog>(
        [](PageColoursDialog &d) {
            QCOMPARE(bars(), QList<int>({ 255, 255, 255 }));
            click("linkExample");
            click("swatch5"); // blue
            d.backgroundImageCheck->click();
            // Cancels the file dialog. The answer must be queued before the click, since the click
            // opens that dialog and does not return while it is up.
            Modal::respond(Modal::reject());
            d.browseButton->click();
            // Sent by hand, so the check does not hang on whether the window system activates the
            // dialog again.
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&d, &activate);
            QCOMPARE(bars(), QList<int>({ 0, 0, 255 }));
            QCOMPARE(d.exampleColour(PageColoursDialog::Background), rgb(0xFFFFFF));
            QCOMPARE(d.exampleColour(PageColoursDialog::Link), rgb(0x0000FF));
        },
        Close::Ok);
    releaseOverButton("pageColoursButton", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    // The text is as before although OK was pressed. swatch5 gives the link its start-up blue,
    // which is not added to a tag without LINK, and the image box is checked but its file name is
    // empty, so no BACKGROUND is added either.
    QCOMPARE(page->memo->memoText(), "<BODY BGCOLOR=\"#FFFFFF\">");
}

void ColoursTest::backgroundImage_data()
{
    QTest::addColumn<QString>("tag");
    // QString() is null but the literal "" is not, and the test tells them apart with isNull(), so
    // one must not be put for the other in a row.
    QTest::addColumn<QString>("typed"); // null: nothing typed
    QTest::addColumn<QString>("chosen"); // null: no Browse; empty: Browse cancelled
    QTest::addColumn<QString>("result");

    // An attribute already in the tag stays in its place and gets double quotes, with the new
    // BGCOLOR in front of it. In the rows below BACKGROUND is new as well and goes ahead of
    // BGCOLOR.
    QTest::newRow("read from the tag and kept")
        << R"(<BODY BACKGROUND='old.gif'>)" << QString() << QString()
        << R"(<BODY BGCOLOR="#C0C0C0" BACKGROUND="old.gif">)";
    // A quote in the name would end the attribute's value, so it is written as %22. The typed
    // blank stays a blank.
    QTest::newRow("typed quote encoded")
        << "<BODY>"
        << R"(my "x".gif)" << QString()
        << R"(<BODY BACKGROUND="my %22x%22.gif" BGCOLOR="#C0C0C0">)";
    QTest::newRow("browsed, relative, case kept")
        << "<BODY>"
        << "typed.gif"
        << "art/Back.JPG"
        << R"(<BODY BACKGROUND="art/Back.JPG" BGCOLOR="#C0C0C0">)";
    // The blank of a picked name is encoded too, as %20, unlike the blank of the typed name above.
    QTest::newRow("browsed name with quotes, taken as it stands")
        << "<BODY>"
        << "typed.gif"
        << R"(art/say "hi".gif)"
        << R"(<BODY BACKGROUND="art/say%20%22hi%22.gif" BGCOLOR="#C0C0C0">)";
    QTest::newRow("browse cancelled keeps the field")
        << "<BODY>"
        << "typed.gif"
        << ""
        << R"(<BODY BACKGROUND="typed.gif" BGCOLOR="#C0C0C0">)";
}

void ColoursTest::backgroundImage()
{
    QFETCH(QString, tag);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, result);

    QTemporaryDir site;
    QVERIFY(site.isValid());
    QVERIFY(QDir(site.path()).mkpath("art"));
    QFile(site.filePath("art/Back.JPG")).open(QIODevice::WriteOnly);
    if (!chosen.isEmpty())
        QFile(site.filePath(chosen)).open(QIODevice::WriteOnly);
    page = openPage(tag, 0, 0);
    // Browsed names are made relative to the folder of this name, so the full path of Back.JPG
    // becomes art/Back.JPG. The page file itself is not created.
    page->fileName = site.filePath("index.htm");
    answerNext<PageColoursDialog>(
        [&](PageColoursDialog &d) {
            // Without typing, the image came from the tag, so the box must be on already; a click
            // would turn it off.
            if (!typed.isNull()) {
                d.backgroundImageCheck->click();
                QVERIFY(d.imageFileEdit->isEnabled());
                QCOMPARE(d.imageFileEdit->palette().color(QPalette::Base), QColor(Qt::white));
                QVERIFY(d.browseButton->isEnabled());
                d.imageFileEdit->setText(typed);
            } else {
                QVERIFY(d.backgroundImageCheck->isChecked());
            }
            if (chosen.isNull())
                return;
            // A second responder, for the file dialog that opens on top of this one. The captures
            // by reference stay valid, because both dialogs are closed before backgroundImage
            // returns.
            Modal::respond([&](QDialog *shown) {
                auto *files = qobject_cast<QFileDialog *>(shown);
                QVERIFY(files);
                if (chosen.isEmpty())
                    return shown->reject();
                const QFileInfo info(site.filePath(chosen));
                files->setDirectory(info.path());
                files->findChild<QLineEdit *>("fileNameEdit")->setText(info.fileName());
                shown->accept();
            });
            d.browseButton->click();
        },
        Close::Ok);
    releaseOverButton("pageColoursButton", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->memo->memoText(), result);
    // The temporary folder is removed when this method returns, before cleanup closes the page, so
    // the page gives up its name in that folder first.
    page->fileName.clear();
}

void ColoursTest::tabStops_data()
{
    QTest::addColumn<QDialog *>("dialog");
    QTest::addColumn<QWidgetList>("reached");
    auto &colours = testDialog<PageColoursDialog>();
    auto &images = testDialog<ImageDialog>();
    QTest::newRow("colours") << static_cast<QDialog *>(&colours)
                             << QWidgetList { colours.redBar,      colours.greenBar,
                                              colours.blueBar,     colours.backgroundExample,
                                              colours.linkExample, colours.activeLinkExample,
                                              colours.okButton };
    QTest::newRow("images, compact") << static_cast<QDialog *>(&images)
                                     << QWidgetList { images.imageFileEdit, images.browseButton,
                                                      images.alignmentCheck, images.okButton };
}

// Tab reaches the controls a user sets without a mouse, and stops on none that is hidden or
// lies outside the window.
void ColoursTest::tabStops()
{
    QFETCH(QDialog *, dialog);
    QFETCH(QWidgetList, reached);
    answerNext<QDialog>(
        [&reached](QDialog &open) {
            QWidgetList chain;
            QWidget *first = QApplication::focusWidget();
            QVERIFY(first && first->window() == &open);
            // Follows Tab until the focus is back at the first control. The limit of 60 ends the
            // walk when the chain never comes round to it, for instance when two later controls
            // pass the focus to and fro.
            for (QWidget *at = first; chain.size() < 60;) {
                chain << at;
                QTest::keyClick(at, Qt::Key_Tab);
                at = QApplication::focusWidget();
                if (at == first)
                    break;
            }
            for (QWidget *widget : reached)
                QVERIFY2(chain.contains(widget), qPrintable(widget->objectName()));
            for (QWidget *stop : chain) {
                QVERIFY2(stop->isVisible(), qPrintable(stop->objectName()));
                // The control's place in the dialog's own coordinates, whatever parents lie
                // between. contains() wants the whole rectangle inside, so a control cut off by
                // the edge fails too.
                const QRect place(stop->mapTo(&open, QPoint(0, 0)), stop->size());
                QVERIFY2(open.rect().contains(place), qPrintable(stop->objectName()));
            }
        },
        Close::Cancel);
    Modal::exec(dialog);
}

// The bars move with the keys once Tab has brought the focus to them, and the selected
// example takes the colour; the space bar selects an example that has the focus.
void ColoursTest::barsTakeArrowKeys()
{
    auto &d = testDialog<PageColoursDialog>();
    answerNext<PageColoursDialog>(
        [](PageColoursDialog &open) {
            open.textExample->setFocus();
            QTest::keyClick(open.textExample, Qt::Key_Space);
            QCOMPARE(open.selectedExample(), int(PageColoursDialog::BodyText));
            open.redBar->setFocus();
            // End takes red to 255 and Left takes one off, which gives 254. Home and Right below
            // take green to 0 and then 1.
            QTest::keyClick(open.redBar, Qt::Key_End);
            QTest::keyClick(open.redBar, Qt::Key_Left);
            QTest::keyClick(open.redBar, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), open.greenBar);
            QTest::keyClick(open.greenBar, Qt::Key_Home);
            QTest::keyClick(open.greenBar, Qt::Key_Right);
            QCOMPARE(bars().mid(0, 2), QList<int>({ 254, 1 }));
            // No key was sent to the blue bar, so its part of the expected colour is read back
            // from the bar instead of being fixed here.
            QCOMPARE(open.exampleColour(PageColoursDialog::BodyText), QColor(254, 1, bars().at(2)));
        },
        Close::Cancel);
    Modal::exec(&d);
}

void ColoursTest::browseGivesFocusBack_data()
{
    QTest::addColumn<QDialog *>("dialog");
    QTest::addColumn<QPushButton *>("browseButton");
    QTest::addColumn<QLineEdit *>("field");
    auto &colours = testDialog<PageColoursDialog>();
    auto &images = testDialog<ImageDialog>();
    QTest::newRow("colours") << static_cast<QDialog *>(&colours) << colours.browseButton
                             << colours.imageFileEdit;
    QTest::newRow("images") << static_cast<QDialog *>(&images) << images.browseButton
                            << images.imageFileEdit;
}

// A file name typed until the file dialog's completion list shows, then Return: the list
// closes with the file dialog, and Browse has the focus again, so keys and the next click
// reach the dialog.
void ColoursTest::browseGivesFocusBack()
{
    QFETCH(QDialog *, dialog);
    QFETCH(QPushButton *, browseButton);
    QFETCH(QLineEdit *, field);
    QTemporaryDir site;
    QVERIFY(site.isValid());
    const QString picture = site.filePath("pic.gif");
    QFile(picture).open(QIODevice::WriteOnly);
    // Becomes null if the completion list is deleted, so the check after Browse fails instead of
    // using a dead pointer.
    QPointer<QWidget> completions;
    answerNext<QDialog>(
        [&](QDialog &) {
            // Browse in the colours dialog is disabled until this box is on, and click() on a
            // disabled button does nothing.
            testDialog<PageColoursDialog>().backgroundImageCheck->setChecked(true);
            browseButton->setFocus();
            Modal::respond([&](QDialog *files) {
                auto *name = files->findChild<QLineEdit *>("fileNameEdit");
                QVERIFY(name && name->completer());
                QTest::keyClicks(name, picture);
                completions = name->completer()->popup();
                completions->show();
                QTest::keyClick(name, Qt::Key_Return);
            });
            browseButton->click();
            // The full path that was typed comes back relative to the page's folder. This runs
            // later than it stands: setPagePath below has been called by the time the dialog
            // opens.
            QCOMPARE(field->text(), "pic.gif");
            QVERIFY(completions && !completions->isVisible());
            QCOMPARE(QApplication::focusWidget(), browseButton);
        },
        Close::Cancel);
    // QDialog itself has no setPagePath, so the type must be found first. The static_cast holds
    // because the data rows pass no other type than these two; a row with a third dialog would
    // need a branch of its own.
    if (auto *colours = qobject_cast<PageColoursDialog *>(dialog))
        colours->setPagePath(site.filePath("index.htm"));
    else
        static_cast<ImageDialog *>(dialog)->setPagePath(site.filePath("index.htm"));
    Modal::exec(dialog);
    QCOMPARE(Modal::pendingResponders(), 0);
}

void ColoursTest::helpButtons_data()
{
    QTest::addColumn<QDialog *>("dialog");
    QTest::addColumn<QPushButton *>("helpButton");
    QTest::newRow("colours") << static_cast<QDialog *>(&testDialog<PageColoursDialog>())
                             << testDialog<PageColoursDialog>().helpButton;
    QTest::newRow("images") << static_cast<QDialog *>(&testDialog<ImageDialog>())
                            << testDialog<ImageDialog>().helpButton;
    QTest::newRow("ruled lines") << static_cast<QDialog *>(&testDialog<RuledLineDialog>())
                                 << testDialog<RuledLineDialog>().helpButton;
}

// Each dialog's Help shows topic 14 in the viewer beside it and leaves the dialog open.
void ColoursTest::helpButtons()
{
    QFETCH(QDialog *, dialog);
    QFETCH(QPushButton *, helpButton);
    QString shown;
    answerNext<QDialog>(
        [&shown, helpButton](QDialog &open) {
            helpButton->click();
            QVERIFY(open.isVisible());
            // The viewer is a window of its own and not a child of the dialog, so it is sought
            // among the top-level windows. Hidden ones are passed over, since they show the user
            // nothing.
            for (auto *window : QApplication::topLevelWidgets()) {
                if (auto *viewer = qobject_cast<HelpViewer *>(window);
                    viewer && viewer->isVisible())
                    shown = viewer->currentTopic();
            }
        },
        Close::Cancel);
    Modal::exec(dialog);
    // The expected id is looked up in the file that KRO_HELP_FILE names, so it is not fixed here.
    // Without a readable file the comparison is skipped, but by then the button has been clicked
    // and the dialog checked to be still open.
    const std::optional<QString> help = readHelpText(qEnvironmentVariable("KRO_HELP_FILE"));
    if (!help)
        QSKIP("no help file");
    const HelpFile file = parseHelpFile(*help);
    const HelpTopic *topic = file.topicForContext(14);
    QVERIFY(topic);
    QCOMPARE(shown, topic->id);
}

KRO_TEST(ColoursTest)
#include "tst_colours.moc"
