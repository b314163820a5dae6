// SPDX-License-Identifier: GPL-3.0-or-later
#include "../markup/SelectionFixture.h"
#include "../markup/ToolbarFixture.h"
#include "PageFixture.h"
#include "TestMain.h"

#include "help/HelpViewer.h"
#include "links/History.h"
#include "links/LinkEditorDialog.h"
#include "links/LocalAnchorsDialog.h"
#include "links/NewAnchorDialog.h"
#include "links/OtherServiceDialog.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// Needed for LinkType to serve as a test data column and be read back with QFETCH. It has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(LinkType)

namespace {

// Background colours that verifyFields expects: white for a box that takes input, silver for a
// disabled one.
const QColor White(Qt::white);
const QColor Silver(0xC0, 0xC0, 0xC0);

// Hands out the same dialog on each call, so whatever one call changes is still there for the
// next, and for the next test unless init resets it.
LinkEditorDialog &editor()
{
    return testDialog<LinkEditorDialog>();
}

// The enum value doubles as the position of the radio button, so the two orders must agree. A real
// click makes the dialog react as it does for a user. For LocalAnchor and OtherService that opens
// a second modal dialog, whose answer must be registered before this call.
void chooseType(LinkType type)
{
    editor().typeGroup->item(int(type))->click();
}

// Finds the button by its caption. A caption that matches none clicks nothing, and the service
// chosen before stays.
void chooseService(const QString &caption)
{
    for (int i = 0; i < testDialog<OtherServiceDialog>().serviceGroup->count(); ++i) {
        if (testDialog<OtherServiceDialog>().serviceGroup->itemCaption(i) == caption)
            testDialog<OtherServiceDialog>().serviceGroup->item(i)->click();
    }
}

// Reads the text in the box, which may differ from the entries in its history list.
QString fullAddress()
{
    return editor().fullAddressCombo->currentText();
}

// Sends key events, which go in at the cursor and leave the rest of the text in place, unlike
// setText or setEditText.
void type(QWidget *field, const QString &text)
{
    QTest::keyClicks(field, text);
}

// Which of the server, path, file-name and e-mail boxes take input, and their colours.
struct Fields
{
    // The path flag stands for both the path and the file-name box, which are enabled and disabled
    // together.
    bool server, path, email, browse;
};

// Checks the complete state, so a box left enabled by the previous type is caught as well as one
// wrongly disabled. Browse is a button and has no input colour to compare.
void verifyFields(Fields expected)
{
    const LinkEditorDialog &d = editor();
    QCOMPARE(d.serverCombo->isEnabled(), expected.server);
    QCOMPARE(d.pathEdit->isEnabled(), expected.path);
    QCOMPARE(d.fileNameEdit->isEnabled(), expected.path);
    QCOMPARE(d.emailCombo->isEnabled(), expected.email);
    QCOMPARE(d.browseButton->isEnabled(), expected.browse);
    QCOMPARE(d.serverCombo->palette().color(QPalette::Base), expected.server ? White : Silver);
    QCOMPARE(d.pathEdit->palette().color(QPalette::Base), expected.path ? White : Silver);
    QCOMPARE(d.fileNameEdit->palette().color(QPalette::Base), expected.path ? White : Silver);
    QCOMPARE(d.emailCombo->palette().color(QPalette::Base), expected.email ? White : Silver);
    // The address box takes input in each state tested here, since an address may be typed by hand
    // for any type.
    QVERIFY(d.fullAddressCombo->isEnabled());
}

// A user going to the folder of path in the file dialog, typing its name and accepting.
void pickFile(QFileDialog &files, const QString &path)
{
    const QFileInfo info(path);
    // The directory is set first because only the bare file name goes into the name box.
    files.setDirectory(info.path());
    // This is the object name that Qt's own file dialog gives its name box; a native dialog has no
    // such child, and the next check would fail.
    auto *name = files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(info.fileName());
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own handling still runs.
    static_cast<QDialog &>(files).accept();
}

void chooseFileNext(const QString &path, const std::function<void()> &meanwhile = {})
{
    // Both values are captured by copy, because the answer runs only when the file dialog opens,
    // after this function has returned.
    Modal::respond([path, meanwhile](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        // Runs while the file dialog is already open but before a file is picked; an empty
        // function means there is nothing to do in between.
        if (meanwhile)
            meanwhile();
        pickFile(*files, path);
    });
}

// Keeps the row order, so a comparison also shows where an added name went.
QStringList listed(const QListWidget &list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        names << list.item(row)->text();
    return names;
}

// The window system hides and shows a dialog again as the user minimises and restores it.
void minimiseAndRestore(QDialog &dialog)
{
    dialog.showMinimized();
    // The window events must be delivered here. Otherwise the checks that follow could run before
    // the dialog has seen itself hidden and shown.
    QCoreApplication::processEvents();
    dialog.showNormal();
    QCoreApplication::processEvents();
    QVERIFY(dialog.isVisible());
}

void touch(const QString &path)
{
    // Opening a file for writing does not create missing folders, so they are made first. The file
    // is closed when it goes out of scope, leaving it empty.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// Drives the shared Link Editor through registered answers. Tests that open it by the toolbar
// button or the popup command also check the link written into the page; those that use
// Modal::exec look only at the dialog. Further dialogs open from inside it, so answers are nested:
// the inner one is registered by the outer one just before the click that needs it.
class LinkEditTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void makeLink_data();
    void makeLink();
    void nothingToLink_data();
    void nothingToLink();
    void histories();
    void localAnchor_data();
    void localAnchor();
    void email();
    void otherService_data();
    void otherService();
    void browse();
    void browseUnsavedPage();
    void browseCancelled();
    void fileAgainAfterEmail();
    void typedAddressLastsUntilRecomposed();
    void restoreKeepsWhatWasTyped();
    void pathFinishedOnlyWhenLeft();
    void helpButton();

private:
    // initTestCase opens and closes a page of its own; after that init and cleanup do so around
    // each test.
    PageWindow *page = nullptr;
    // A list and not a single string: comparing it with a list of one entry also proves that the
    // dialog was shown exactly once.
    QStringList startAddressOnShow;
};

// The first use of the dialog, before any test changed it.
void LinkEditTest::initTestCase()
{
    // Runs before the first init, which would already change the dialog. The result is only stored
    // here and is checked later in startState.
    page = openPage("one two three", 4, 3);
    answerNext<LinkEditorDialog>(
        [this](LinkEditorDialog &) { startAddressOnShow << fullAddress(); }, Close::Cancel);
    releaseOverButton("makeLinkButton", Qt::LeftButton);
    closeTestPage(page);
}

// The dialog keeps its state for the run; every test starts from a web link with empty
// fields and histories.
void LinkEditTest::init()
{
    Modal::resetForTest();
    // The dialog for other services keeps its choice as well, so it goes back to its first entry.
    testDialog<OtherServiceDialog>().serviceGroup->setItemIndex(0);
    chooseType(LinkType::WWW);
    // Emptied along with the box texts below, since histories checks the exact contents of both
    // lists.
    setHistory(*editor().serverCombo, {});
    setHistory(*editor().fullAddressCombo, {});
    editor().serverCombo->setEditText({});
    editor().pathEdit->clear();
    editor().fileNameEdit->clear();
    editor().emailCombo->setEditText({});
    page = openPage("one two three", 4, 3);
    // Needed by tests that open the editor directly with Modal::exec, without a page command.
    editor().setPage(page);
}

void LinkEditTest::cleanup()
{
    closeTestPage(page);
    Modal::resetForTest();
}

void LinkEditTest::startState()
{
    // With server, path and file name all empty, the composed address is just the prefix.
    QCOMPARE(startAddressOnShow, QStringList { "http://" });
    const LinkEditorDialog &d = editor();
    QCOMPARE(d.windowTitle(), "Link Editor");
    QCOMPARE(d.typeGroup->title(), "Type");
    QCOMPARE(d.typeGroup->itemCaption(4), "Other Service");
    QCOMPARE(d.serverGroup->title(), "Server");
    QCOMPARE(d.pathGroup->title(), "Path");
    QCOMPARE(d.emailGroup->title(), "Email Address");
    QCOMPARE(d.localCheck->text(), "Local To My Hard Disk");
    QCOMPARE(d.browseButton->text(), "Browse");
    QCOMPARE(d.helpButton->text(), "Help");
    QVERIFY(!d.localCheck->isChecked());
    // A web link that is not local takes a server and a path. Browse stays off, because it picks
    // files from the disk.
    verifyFields({ true, true, false, false });
    QCOMPARE(testDialog<OtherServiceDialog>().windowTitle(), "Other Service");
    QCOMPARE(testDialog<OtherServiceDialog>().serviceGroup->title(), "Service");
    // OK is its only button: there is no Cancel.
    QCOMPARE(testDialog<OtherServiceDialog>().findChildren<QPushButton *>(),
             QList<QPushButton *>({ testDialog<OtherServiceDialog>().okButton }));
}

// "shown" is the address box before OK and "text" the page after it. They differ where the link is
// changed on writing: escaping, and html for htm.
void LinkEditTest::makeLink_data()
{
    QTest::addColumn<LinkType>("linkType");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");

    // Leaving the path box turns docs\pics into docs/pics/, and the file name is added behind it.
    // The address box still shows index.htm; the ending becomes html only in the written link.
    QTest::newRow("web link gets html")
        << LinkType::WWW << false << "www.x.org"
        << "docs\\pics"
        << "index.htm"
        << "http://www.x.org/docs/pics/index.htm"
        << "one <A HREF=\"http://www.x.org/docs/pics/index.html\">two</A> three";
    // Local to the disk means neither prefix nor server: docs/ followed by index.htm.
    QTest::newRow("web link local to the disk") << LinkType::WWW << true << ""
                                                << "docs"
                                                << "index.htm"
                                                << "docs/index.htm"
                                                << "one <A HREF=\"docs/index.html\">two</A> three";
    // The file type writes the ending as given, in the letter case typed.
    QTest::newRow("file keeps htm") << LinkType::File << true << ""
                                    << ""
                                    << "INDEX.HTM"
                                    << "INDEX.HTM"
                                    << "one <A HREF=\"INDEX.HTM\">two</A> three";
    // With the check box cleared the server is used again, but without a prefix. The path already
    // ends in "/" and gets no second one.
    QTest::newRow("file with the check box cleared")
        << LinkType::File << false << "host"
        << "p/"
        << "f.htm"
        << "host/p/f.htm"
        << "one <A HREF=\"host/p/f.htm\">two</A> three";
    // The address box shows the raw characters; & and the quotes turn into references only in the
    // page, where a bare quote would end the attribute.
    QTest::newRow("quote and ampersand escaped")
        << LinkType::WWW << false << "x"
        << ""
        << "a?b=1&c=\"d\""
        << "http://x/a?b=1&c=\"d\""
        << "one <A HREF=\"http://x/a?b=1&amp;c=&quot;d&quot;\">two</A> three";
}

// From the toolbar: the user picks the type, fills the fields in, leaves the path, and OK
// writes the address composed from them around the selection.
void LinkEditTest::makeLink()
{
    QFETCH(LinkType, linkType);
    QFETCH(bool, local);
    QFETCH(QString, server);
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    QFETCH(QString, shown);
    QFETCH(QString, text);

    answerNext<LinkEditorDialog>(
        [&](LinkEditorDialog &d) {
            chooseType(linkType);
            // A click toggles the box, so it is made only if the state differs. Choosing the file
            // type already ticks it.
            if (d.localCheck->isChecked() != local)
                d.localCheck->click();
            QCOMPARE(d.browseButton->isEnabled(), local);
            QCOMPARE(d.serverCombo->isEnabled(), !local);
            if (!server.isEmpty())
                type(d.serverCombo, server);
            // The focus really has to enter and leave the path box: moving on to the file name is
            // what finishes the path. Without these two moves docs\pics would stay as typed and
            // the comparison below would fail.
            d.pathEdit->setFocus(Qt::TabFocusReason);
            type(d.pathEdit, path);
            d.fileNameEdit->setFocus(Qt::TabFocusReason);
            type(d.fileNameEdit, fileName);
            QCOMPARE(fullAddress(), shown);
        },
        Close::Ok);
    releaseOverButton("makeLinkButton", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->memo->memoText(), text);
    QCOMPARE(page->memo->selectedText(), "two");
    QCOMPARE(visibleItems(*page).first(), "makeLinkItem");
}

// Three ways to end without a link; only the second and third open the dialog at all.
void LinkEditTest::nothingToLink_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("address");

    QTest::newRow("no selection") << false << true << "http://x";
    QTest::newRow("cancelled") << true << false << "http://x";
    QTest::newRow("empty address") << true << true << "";
}

void LinkEditTest::nothingToLink()
{
    QFETCH(bool, selected);
    QFETCH(bool, ok);
    QFETCH(QString, address);

    // Without a selection no dialog is expected, so no answer is registered and a dialog would be
    // counted as unanswered. With one, an unused answer would show up as pending. The two checks
    // after the trigger thus cover both cases.
    if (!selected)
        page->memo->setSelectionStart(4);
    else
        answerNext<LinkEditorDialog>(
            [address](LinkEditorDialog &d) { d.fullAddressCombo->setEditText(address); },
            ok ? Close::Ok : Close::Cancel);
    const UnansweredDialogs unanswered;
    popupItem(*page, "makeLinkItem")->trigger();
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->memo->memoText(), "one two three");
    QVERIFY(!visibleItems(*page).contains("makeLinkItem"));
}

// OK on a web link records the server and the address: new ones at the bottom, one used
// again moves to the top, other letter case is the same entry. The text about to be
// written stays as typed.
void LinkEditTest::histories()
{
    // The list grows to a.org, then a.org and b.org. "B.ORG" matches the second without regard to
    // case, so that entry moves to the top in its old spelling while the page gets the new one.
    for (const char *server : { "a.org", "b.org", "B.ORG" }) {
        answerNext<LinkEditorDialog>(
            [server](LinkEditorDialog &d) {
                d.serverCombo->setEditText(QString::fromLatin1(server));
                d.fileNameEdit->setText("x.htm");
            },
            Close::Ok);
        // Selecting the first three characters puts each new link at the very start of the page,
        // where startsWith finds it.
        page->memo->setSelectionStart(0);
        page->memo->setSelectionLength(3);
        page->runCommand(PageFixture::command("makeLinkItem"));
        QVERIFY(page->memo->memoText().startsWith("<A HREF=\"http://" + QString::fromLatin1(server)
                                                  + "/x.html\">"));
        QCOMPARE(editor().serverCombo->currentText(), QString::fromLatin1(server));
    }
    QCOMPARE(history(*editor().serverCombo), QStringList({ "b.org", "a.org" }));
    // The recorded address has the html ending that was written, not the htm that was typed.
    QCOMPARE(history(*editor().fullAddressCombo),
             QStringList({ "http://b.org/x.html", "http://a.org/x.html" }));

    // Other types leave both lists alone.
    answerNext<LinkEditorDialog>([](LinkEditorDialog &) { chooseType(LinkType::File); }, Close::Ok);
    page->runCommand(PageFixture::command("makeLinkItem"));
    QCOMPARE(history(*editor().serverCombo).size(), 2);
    QCOMPARE(history(*editor().fullAddressCombo).size(), 2);
}

// The ok column closes the anchors dialog, not the editor, which is always accepted. That is why
// the cancelled row still writes a link. Row -1 chooses nothing.
void LinkEditTest::localAnchor_data()
{
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("link");

    const QString anchors
        = QStringLiteral("<A NAME = \"a\">A</A> <A NAME = \"Tom &amp; &quot;J&quot;\">T</A>\r\n");
    QTest::newRow("picked") << anchors << 1 << true << "#Tom & \"J\""
                            << "<A HREF=\"#Tom &amp; &quot;J&quot;\">";
    // Decoding gives <b> & as the name. On writing only & becomes a reference again, while < and >
    // stay bare, so the link is spelled differently from the anchor in the page.
    QTest::newRow("other references decoded, written back once")
        << QStringLiteral("<A NAME = \"&lt;b&gt; &#38;\">x</A>\r\n") << 0 << true << "#<b> &"
        << "<A HREF=\"#<b> &amp;\">";
    // Without a chosen name the address is "#" alone, the same as for a page that has no anchors.
    QTest::newRow("cancelled") << anchors << 1 << false << "#"
                               << "<A HREF=\"#\">";
    QTest::newRow("no anchors") << "plain\r\n"
                                << -1 << true << "#"
                                << "<A HREF=\"#\">";
}

// The local anchors of the page give "#name"; all three groups are disabled. Getting the
// focus back from the anchors dialog, or being shown again, keeps the address.
void LinkEditTest::localAnchor()
{
    QFETCH(QString, pageText);
    QFETCH(int, row);
    QFETCH(bool, ok);
    QFETCH(QString, address);
    QFETCH(QString, link);

    page->memo->setMemoText(pageText + "one two three");
    // "two" starts 4 characters into the last part, which follows the anchors.
    page->memo->setSelectionStart(pageText.size() + 4);
    page->memo->setSelectionLength(3);
    answerNext<LinkEditorDialog>(
        [&](LinkEditorDialog &d) {
            answerNext<LocalAnchorsDialog>(
                [row](LocalAnchorsDialog &anchors) {
                    if (row >= 0)
                        anchors.anchorList->setCurrentRow(row);
                },
                ok ? Close::Ok : Close::Cancel);
            // This click opens the anchors dialog, which uses up the answer registered above.
            chooseType(LinkType::LocalAnchor);
            QCOMPARE(Modal::pendingResponders(), 0);
            QCOMPARE(fullAddress(), address);
            verifyFields({ false, false, false, false });
            // No further answer is waiting at this point, so reacting to the returning focus by
            // asking for the anchor again would go wrong here.
            d.activateWindow();
            QApplication::setActiveWindow(&d);
            QCoreApplication::processEvents();
            QCOMPARE(fullAddress(), address);
        },
        Close::Ok);
    page->runCommand(PageFixture::command("makeLinkItem"));
    QCOMPARE(page->memo->memoText(), pageText + "one " + link + "two</A> three");

    // Shown a second time with the local anchor type still chosen: the address must be there
    // without the anchors dialog being asked again.
    answerNext<LinkEditorDialog>(
        [address](LinkEditorDialog &) { QCOMPARE(fullAddress(), address); }, Close::Cancel);
    Modal::exec(&testDialog<LinkEditorDialog>());
}

// The e-mail box composes "mailto:"; showing the dialog again composes it anew.
void LinkEditTest::email()
{
    answerNext<LinkEditorDialog>(
        [](LinkEditorDialog &d) {
            chooseType(LinkType::SendEmail);
            verifyFields({ false, false, true, false });
            type(d.emailCombo, "me@x.org");
            QCOMPARE(fullAddress(), "mailto:me@x.org");
        },
        Close::Ok);
    page->runCommand(PageFixture::command("makeLinkItem"));
    QCOMPARE(page->memo->memoText(), "one <A HREF=\"mailto:me@x.org\">two</A> three");

    // Overwrites the composed address and cancels. The e-mail box still holds its text, so the
    // next showing builds the old address again and "typed" is gone, whereas a local anchor's
    // address is kept.
    answerNext<LinkEditorDialog>(
        [](LinkEditorDialog &d) { d.fullAddressCombo->setEditText("typed"); }, Close::Cancel);
    Modal::exec(&testDialog<LinkEditorDialog>());
    answerNext<LinkEditorDialog>(
        [](LinkEditorDialog &) { QCOMPARE(fullAddress(), "mailto:me@x.org"); }, Close::Cancel);
    Modal::exec(&testDialog<LinkEditorDialog>());
}

// "before" is the type chosen just ahead of the other service; it matters for the Telnet rows.
void LinkEditTest::otherService_data()
{
    QTest::addColumn<LinkType>("before");
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("closedByOk");
    QTest::addColumn<bool>("serverEnabled");
    QTest::addColumn<bool>("pathEnabled");
    QTest::addColumn<QString>("address");

    QTest::newRow("FTP") << LinkType::WWW << "FTP" << true << true << true << "ftp://h/p/f";
    QTest::newRow("Gopher, closed without OK")
        << LinkType::SendEmail << "Gopher" << false << true << true << "gopher://h/p/f";
    QTest::newRow("WAIS") << LinkType::File << "WAIS" << true << true << true << "wais://h/p/f";
    QTest::newRow("News") << LinkType::WWW << "News" << true << false << false << "news:";
    // Telnet leaves the server box as the previous type had it: enabled after a web link, disabled
    // after e-mail or a local anchor. The path is disabled each time.
    QTest::newRow("Telnet after a web link")
        << LinkType::WWW << "Telnet" << true << true << false << "telnet://";
    QTest::newRow("Telnet after e-mail")
        << LinkType::SendEmail << "Telnet" << true << false << false << "telnet://";
    QTest::newRow("Telnet after a local anchor")
        << LinkType::LocalAnchor << "Telnet" << true << false << false << "telnet://";
}

// The service chosen in its dialog counts however that dialog closes. FTP, Gopher and WAIS
// are web links with their own prefix; News and Telnet are typed into the address box,
// and the e-mail box takes no part in them.
void LinkEditTest::otherService()
{
    QFETCH(LinkType, before);
    QFETCH(QString, service);
    QFETCH(bool, closedByOk);
    QFETCH(bool, serverEnabled);
    QFETCH(bool, pathEnabled);
    QFETCH(QString, address);

    answerNext<LinkEditorDialog>(
        [&](LinkEditorDialog &d) {
            // Filled in for all rows, so the News and Telnet rows also prove that these values do
            // not get into the address.
            d.serverCombo->setEditText("h");
            d.pathEdit->setText("p/");
            d.fileNameEdit->setText("f");
            // Choosing a local anchor opens a dialog of its own. The answer is registered for that
            // row alone, because in the others it would remain pending.
            if (before == LinkType::LocalAnchor)
                answerNext<LocalAnchorsDialog>({}, Close::Cancel);
            chooseType(before);
            answerNext<OtherServiceDialog>(
                [service](OtherServiceDialog &) { chooseService(service); },
                closedByOk ? Close::Ok : Close::Cancel);
            chooseType(LinkType::OtherService);
            QCOMPARE(Modal::pendingResponders(), 0);
            QCOMPARE(fullAddress(), address);
            verifyFields({ serverEnabled, pathEnabled, false, false });
            // True only for Telnet after a web link. A server is filled in there, yet the address
            // typed by hand must stay.
            if (serverEnabled && !pathEnabled) {
                d.fullAddressCombo->setEditText("telnet://host");
                QCOMPARE(fullAddress(), "telnet://host");
            }
        },
        Close::Cancel);
    Modal::exec(&testDialog<LinkEditorDialog>());
    QCOMPARE(Modal::pendingResponders(), 0);
}

// Browse fills in the chosen file relative to the saved page's directory, letter case kept
// and characters that would break the reference encoded.
void LinkEditTest::browse()
{
    QTemporaryDir temp;
    const QString root = temp.path();
    // Setting the name is enough to make the page count as saved; references then start from
    // site/a.
    page->fileName = root + "/site/a/index.htm";
    touch(page->fileName);
    touch(root + "/site/img/My Logo#1.GIF");
    touch(root + "/site/a/Sub/Page.htm");
    touch(root + "/site/a/Sub/say \"hi\".htm");

    answerNext<LinkEditorDialog>(
        [root](LinkEditorDialog &d) {
            chooseType(LinkType::File);
            chooseFileNext(root + "/site/img/My Logo#1.GIF");
            d.browseButton->click();
            // From site/a the way to site/img is one level up and down again. The space becomes
            // %20 and "#" becomes %23, since a bare "#" would begin an anchor name.
            QCOMPARE(d.pathEdit->text(), "../img/");
            QCOMPARE(d.fileNameEdit->text(), "My%20Logo%231.GIF");
            QCOMPARE(fullAddress(), "../img/My%20Logo%231.GIF");
            // The next Browse opens where the last one ended.
            Modal::respond([root](QDialog *dialog) {
                auto *files = static_cast<QFileDialog *>(dialog);
                // Canonical paths are compared because the temporary folder may be reached through
                // a symbolic link and so be spelled in two ways.
                QCOMPARE(QDir(files->directory()).canonicalPath(),
                         QDir(root + "/site/img").canonicalPath());
                pickFile(*files, root + "/site/a/Sub/Page.htm");
            });
            d.browseButton->click();
            // The file lies below the page's own directory, so no step up is needed.
            QCOMPARE(fullAddress(), "Sub/Page.htm");
            // A name with quotes, typed, is the file it names, not a list of names.
            chooseFileNext(root + "/site/a/Sub/say \"hi\".htm");
            d.browseButton->click();
            QCOMPARE(fullAddress(), "Sub/say%20%22hi%22.htm");
            // Picks the plain file once more, so that OK writes this last choice and not the one
            // with quotes.
            chooseFileNext(root + "/site/a/Sub/Page.htm");
            d.browseButton->click();
        },
        Close::Ok);
    page->runCommand(PageFixture::command("makeLinkItem"));
    QCOMPARE(page->memo->memoText(), "one <A HREF=\"Sub/Page.htm\">two</A> three");
}

// A page never saved makes references relative to the working directory as it was when
// Browse was pressed.
void LinkEditTest::browseUnsavedPage()
{
    QTemporaryDir temp;
    // The working directory may be reported with symbolic links resolved, so the root is resolved
    // too; a different spelling could spoil the relative path.
    const QString root = QDir(temp.path()).canonicalPath();
    touch(root + "/work/pics/a.gif");
    QDir().mkpath(root + "/elsewhere");
    // The working directory belongs to the whole process and is put back at the end for the tests
    // that follow.
    const QString before = QDir::currentPath();
    QDir::setCurrent(root + "/work");
    answerNext<LinkEditorDialog>(
        [root](LinkEditorDialog &d) {
            chooseType(LinkType::File);
            // Moves to another directory while the file dialog is open. If the base were read only
            // after the choice, the path would come out as ../work/pics/ instead of pics/.
            chooseFileNext(root + "/work/pics/a.gif",
                           [root] { QDir::setCurrent(root + "/elsewhere"); });
            d.browseButton->click();
        },
        Close::Cancel);
    Modal::exec(&testDialog<LinkEditorDialog>());
    // Restored before the comparisons, because a failing QCOMPARE leaves the function at once.
    QDir::setCurrent(before);
    QCOMPARE(editor().pathEdit->text(), "pics/");
    QCOMPARE(editor().fileNameEdit->text(), "a.gif");
}

void LinkEditTest::browseCancelled()
{
    answerNext<LinkEditorDialog>(
        [](LinkEditorDialog &d) {
            chooseType(LinkType::File);
            // Texts that Browse would overwrite, so a cancelled file dialog that still changed
            // something would be noticed.
            d.pathEdit->setText("keep/");
            d.fileNameEdit->setText("me.htm");
            Modal::respond(Modal::reject());
            d.browseButton->click();
            QCOMPARE(d.pathEdit->text(), "keep/");
            QCOMPARE(d.fileNameEdit->text(), "me.htm");
        },
        Close::Cancel);
    Modal::exec(&testDialog<LinkEditorDialog>());
    QCOMPARE(Modal::pendingResponders(), 0);
}

// Coming back to File from e-mail, the check box is set already; Browse is enabled and the
// server disabled all the same.
void LinkEditTest::fileAgainAfterEmail()
{
    chooseType(LinkType::File);
    verifyFields({ false, true, false, true });
    // E-mail disables server and Browse but leaves the check box ticked. Choosing the file type
    // afterwards therefore changes nothing in the check box, and the fields must be set without
    // relying on its change.
    chooseType(LinkType::SendEmail);
    verifyFields({ false, false, true, false });
    chooseType(LinkType::File);
    verifyFields({ false, true, false, true });
    // Back to a web link, the server is enabled again and Browse goes off.
    chooseType(LinkType::WWW);
    verifyFields({ true, true, false, false });
}

// What the user types into the address box itself stays until a field that composes the
// address changes.
void LinkEditTest::typedAddressLastsUntilRecomposed()
{
    editor().fileNameEdit->setText("a.htm");
    editor().fullAddressCombo->setEditText("http://other/");
    // Two clicks leave the check box as it was, yet the address is composed again and the typed
    // one is lost. With no server and no path, the file name follows the prefix directly.
    editor().localCheck->click();
    editor().localCheck->click();
    QCOMPARE(fullAddress(), "http://a.htm");
    editor().fullAddressCombo->setEditText("custom");
    // The key goes in behind a.htm and makes it a.html; that single change is enough to replace
    // "custom".
    type(editor().fileNameEdit, "l");
    QCOMPARE(fullAddress(), "http://a.html");
}

// A dialog minimised and restored is the same dialog: what the user typed or added stays.
void LinkEditTest::restoreKeepsWhatWasTyped()
{
    page->memo->setMemoText("<A NAME = \"a\">one two three");
    // The tag in front is 14 characters long and "two" starts 4 further on, hence 18.
    page->memo->setSelectionStart(18);
    page->memo->setSelectionLength(3);
    answerNext<LinkEditorDialog>(
        [](LinkEditorDialog &d) {
            answerNext<LocalAnchorsDialog>(
                [](LocalAnchorsDialog &anchors) {
                    // Answers are nested three deep here: editor, anchors dialog, new anchor. Each
                    // is registered just before the click that opens its dialog.
                    answerNext<NewAnchorDialog>(
                        [](NewAnchorDialog &added) { QTest::keyClicks(added.nameEdit, "b"); },
                        Close::Ok);
                    anchors.addButton->click();
                    minimiseAndRestore(anchors);
                    // "b" exists only in the list, not in the page. Collecting the anchors again
                    // on restore would drop it.
                    QCOMPARE(listed(*anchors.anchorList), QStringList({ "a", "b" }));
                    QCOMPARE(anchors.selectedAnchor(), "b");
                },
                Close::Ok);
            chooseType(LinkType::LocalAnchor);
            QCOMPARE(fullAddress(), "#b");
            chooseType(LinkType::WWW);
            d.fullAddressCombo->setEditText("http://www.b.COM/t2.htm");
            // The address was typed over the composed one, so composing it again on restore would
            // be visible at once.
            minimiseAndRestore(d);
            QCOMPARE(fullAddress(), "http://www.b.COM/t2.htm");
        },
        Close::Ok);
    page->runCommand(PageFixture::command("makeLinkItem"));
    // The htm ending is extended for a typed address too, while the letter case of the host stays
    // as typed.
    QCOMPARE(page->memo->memoText(),
             "<A NAME = \"a\">one <A HREF=\"http://www.b.COM/t2.html\">two</A> three");
}

// The path is finished ("/" added) when the focus moves on within the dialog, not when the
// user only switches to another window.
void LinkEditTest::pathFinishedOnlyWhenLeft()
{
    answerNext<LinkEditorDialog>(
        [](LinkEditorDialog &d) {
            d.pathEdit->setFocus(Qt::TabFocusReason);
            type(d.pathEdit, "docs\\pics");
            // A second window of the same program takes the focus, so the path box loses it
            // without another field of the dialog gaining it.
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            QCoreApplication::processEvents();
            // Still as typed: neither the backslash nor the end of the path has been touched.
            QCOMPARE(d.pathEdit->text(), "docs\\pics");
            QApplication::setActiveWindow(&d);
            QCoreApplication::processEvents();
            // Now the focus moves within the dialog. The backslash turns into "/", one is added at
            // the end, and the address is composed from the finished path.
            d.fileNameEdit->setFocus(Qt::TabFocusReason);
            QCOMPARE(d.pathEdit->text(), "docs/pics/");
            QCOMPARE(fullAddress(), "http://docs/pics/");
        },
        Close::Cancel);
    Modal::exec(&testDialog<LinkEditorDialog>());
}

void LinkEditTest::helpButton()
{
    answerNext<LinkEditorDialog>(
        [](LinkEditorDialog &d) {
            d.helpButton->click();
            // Help must open without closing the modal editor, which the answer cancels only
            // afterwards.
            QVERIFY(d.isVisible());
        },
        Close::Cancel);
    Modal::exec(&testDialog<LinkEditorDialog>());
    auto *viewer = testFrame().findChild<HelpViewer *>();
    // Without a help file no viewer is found, and the test is skipped because there is no topic to
    // compare. QSKIP leaves the function, so the viewer is not null below.
    if (!viewer)
        QSKIP("no help file");
    // The number is looked up in the help file itself, so the test depends on the context and not
    // on a fixed topic id.
    const HelpTopic *topic = viewer->helpFile().topicForContext(13);
    QVERIFY(topic);
    QCOMPARE(viewer->currentTopic(), topic->id);
    // The viewer is a child of the test frame and would live on into other tests; deleting it also
    // takes it off its parent.
    delete viewer;
}

// The class has Q_OBJECT and is defined in a .cpp file, so the generated moc code has to be
// included after it.
KRO_TEST(LinkEditTest)
#include "tst_linkedit.moc"
