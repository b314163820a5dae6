// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixture.h"
#include "PageFixture.h"
#include "TestMain.h"

#include "pages/FileCommands.h"
#include "preview/BrowserCommand.h"
#include "preview/PreviewCopy.h"
#include "preview/ViewInBrowser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

using FileFixture::contents;

// Checks which command is chosen to show a page in a web browser and which address it receives:
// the page's own file if it is saved, a copy in the runtime folder if it is modified. A script
// stands in for the browser. init() writes it with putScript, environment() leads the lookup to
// it, and recorded() reads back the arguments it left. The script runs as a process of its own, so
// a test has to wait for its output before reading it.
void putScript(const QString &path, const QByteArray &body)
{
    FileFixture::put(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// Both temporary folders last as long as the test object, so files written by one test are still
// there for the next. init() removes the recording, and a test that adds a script changing the
// lookup has to remove it again.
class ViewInBrowserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { PageFixture::closeAllPages(); }
    void execLines_data();
    void execLines();
    void desktopDefaultBeforeBrowserVariable();
    void modifiedPageGoesThroughAPrivateCopy();
    void savedPageOpensAsItsFile();
    void noBrowser();

private:
    QProcessEnvironment environment() const
    {
        // Starts empty, so no setting of the desktop running the test gets in.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), folder.path());
        env.insert(QStringLiteral("HOME"), folder.path());
        // This folder is not created, which keeps the system's installed desktop entries out of
        // the lookup.
        env.insert(QStringLiteral("XDG_DATA_DIRS"), folder.filePath(QStringLiteral("none")));
        env.insert(QStringLiteral("BROWSER"),
                   folder.filePath(QStringLiteral("recorder")) + QStringLiteral(" --new %s"));
        return env;
    }
    // The arguments the recording browser was started with, one a line.
    QStringList recorded() const
    {
        // The script ends each argument with a newline; without SkipEmptyParts the last one would
        // leave an empty string in the list.
        return QString::fromUtf8(contents(folder.filePath(QStringLiteral("got"))))
            .split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
    QTemporaryDir runtime;
};

void ViewInBrowserTest::init()
{
    QVERIFY(folder.isValid() && runtime.isValid());
    // A recording left by an earlier test would end the wait for a new one at once.
    QFile::remove(folder.filePath(QStringLiteral("got")));
    // The script writes to got.part and then renames it, so once "got" exists it holds every
    // argument.
    putScript(folder.filePath(QStringLiteral("recorder")),
              "for a in \"$@\"; do echo \"$a\"; done > \""
                  + folder.filePath(QStringLiteral("got.part")).toUtf8() + "\"\nmv \""
                  + folder.filePath(QStringLiteral("got.part")).toUtf8() + "\" \""
                  + folder.filePath(QStringLiteral("got")).toUtf8() + "\"\n");
    // Set for the test process itself, not in the environment() handed to the lookup; the copy of
    // a modified page is expected in this folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
}

void ViewInBrowserTest::execLines_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("words");
    // The %20 belongs to the address and must come through unchanged, not be read as a field code.
    const QString a = QStringLiteral("file:///x/a%20b.htm");
    QTest::newRow("%u") << QStringLiteral("firefox %u") << QStringList { "firefox", a };
    QTest::newRow("quoted program, %U") << QStringLiteral("\"/opt/my browser/run\" --new-window %U")
                                        << QStringList { "/opt/my browser/run", "--new-window", a };
    // With no field code to replace, the address is added as the last word.
    QTest::newRow("no field code") << QStringLiteral("chromium") << QStringList { "chromium", a };
    QTest::newRow("other codes dropped, %% kept")
        << QStringLiteral("web %i %c --p=100%% %F") << QStringList { "web", "--p=100%", a };
    // The line reads b "say \"hi\"" %u: inside quotes a backslash keeps the next quote as a
    // character, and the blank does not split the word.
    QTest::newRow("escapes in quotes")
        << QStringLiteral("b \"say \\\"hi\\\"\" %u") << QStringList { "b", "say \"hi\"", a };
    QTest::newRow("a semicolon is a word, not a command")
        << QStringLiteral("b ; rm -rf x %u") << QStringList { "b", ";", "rm", "-rf", "x", a };
}

void ViewInBrowserTest::execLines()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, words);
    const BrowserCommand::Command command
        = BrowserCommand::fromExecLine(exec, QStringLiteral("file:///x/a%20b.htm"));
    QCOMPARE(QStringList { command.program } + command.arguments, words);
}

// The desktop's default web browser comes first; KRO's own entry is never one; $BROWSER is
// split into words and never given to a shell.
void ViewInBrowserTest::desktopDefaultBeforeBrowserVariable()
{
    QProcessEnvironment env = environment();
    const QString address = QStringLiteral("file:///p.htm");
    // There is no xdg-settings in PATH yet, so the command comes from BROWSER, with %s replaced by
    // the address.
    BrowserCommand::Command command = BrowserCommand::find(address, env);
    QCOMPARE(command.program, folder.filePath(QStringLiteral("recorder")));
    QCOMPARE(command.arguments, QStringList({ QStringLiteral("--new"), address }));

    // With XDG_DATA_HOME unset, the user's desktop entries are looked up below HOME, which is the
    // test's folder.
    QDir(folder.path()).mkpath(QStringLiteral(".local/share/applications"));
    FileFixture::put(folder.filePath(QStringLiteral(".local/share/applications/web.desktop")),
                     "[Desktop Entry]\nName=Web\nExec=recorder --from-desktop %u\n");
    FileFixture::put(
        folder.filePath(QStringLiteral(".local/share/applications/org.kromark.Kromark.desktop")),
        "[Desktop Entry]\nExec=kro %F\n");
    // Stands in for the desktop's tool and names web.desktop as the default browser.
    putScript(folder.filePath(QStringLiteral("xdg-settings")), "echo web.desktop\n");
    command = BrowserCommand::find(address, env);
    QCOMPARE(command.arguments, QStringList({ QStringLiteral("--from-desktop"), address }));

    // Now the default is KRO's own entry; it is passed over, and --new shows that BROWSER was used
    // instead.
    putScript(folder.filePath(QStringLiteral("xdg-settings")),
              "echo org.kromark.Kromark.desktop\n");
    command = BrowserCommand::find(address, env);
    QCOMPARE(command.arguments.first(), QStringLiteral("--new"));
    // The folder is shared, and the tests after this one count on BROWSER being used or on nothing
    // being found.
    QFile::remove(folder.filePath(QStringLiteral("xdg-settings")));

    // A shell would run recorder and then touch. Split into words, the program's name starts with
    // "recorder;touch", which does not exist, so no command is found.
    env.insert(QStringLiteral("BROWSER"), QStringLiteral("recorder;touch\\ owned %s"));
    QVERIFY(!BrowserCommand::find(address, env).isValid());
}

void ViewInBrowserTest::modifiedPageGoesThroughAPrivateCopy()
{
    const QString path = folder.filePath(QStringLiteral("site/page.htm"));
    QDir(folder.path()).mkpath(QStringLiteral("site"));
    // KOI8-R letters and LF line ends: the copy has to keep both, also for the text typed below.
    const QByteArray original = "<meta charset=koi8-r>\n<HTML><Head>\n<P>\xf0\xd2\xc9\n";
    FileFixture::put(path, original);
    PageWindow *page = PageFixture::newPage();
    bool ok = false;
    FileCommands::loadPage(path, ok, *page);
    QVERIFY(ok);
    page->memo->setSelectionStart(page->memo->textLength());
    page->memo->replaceSelectedText(QStringLiteral("<P>мир\r\n"));

    ViewInBrowser::viewActivePage(testFrame(), environment());
    QTRY_VERIFY(QFile::exists(folder.filePath(QStringLiteral("got"))));
    const QStringList got = recorded();
    // Two arguments, so the address took the place of %s and was not added a second time.
    QCOMPARE(got.size(), 2);
    QCOMPARE(got.at(0), QStringLiteral("--new"));
    const QString copy = QUrl(got.at(1)).toLocalFile();
    QCOMPARE(QFileInfo(copy).path(), runtime.path());
    // Only the user's own account may read or write the copy.
    QCOMPARE(FileFixture::modeOf(copy), mode_t(0600));
    // The copy lies in another folder, so relative links need the page's own folder as their base.
    // The slash at the end counts: without it "site" would be dropped when a link is resolved.
    const QByteArray base = "<BASE HREF=\""
        + QUrl::fromLocalFile(folder.filePath(QStringLiteral("site/"))).toEncoded() + "\">";
    // The base goes right behind the head tag, whatever the tag's case; the typed line is written
    // in KOI8-R, its CRLF as LF.
    QCOMPARE(contents(copy),
             "<meta charset=koi8-r>\n<HTML><Head>" + base + "\n<P>\xf0\xd2\xc9\n<P>\xcd\xc9\xd2\n");
    // Viewing must not save the page.
    QCOMPARE(contents(path), original);

    page->memo->setModified(false);
    page->closePage();
    // Deferred deletions wait for the event loop; sending them here destroys the closed page now,
    // and its copy has to go with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!QFile::exists(copy));
}

void ViewInBrowserTest::savedPageOpensAsItsFile()
{
    // Without a head tag the base goes to the very start. The folder is given without a closing
    // slash and gets one, and its blank becomes %20.
    QCOMPARE(PreviewCopy::copyBytes("<P>x\r\n", TextFormat(), QStringLiteral("/a b")),
             QByteArray("<BASE HREF=\"file:///a%20b/\"><P>x\r\n"));
    const QString path = folder.filePath(QStringLiteral("saved.htm"));
    FileFixture::put(path, "<P>x</P>\n");
    PageWindow *page = PageFixture::newPage();
    bool ok = false;
    FileCommands::loadPage(path, ok, *page);
    QVERIFY(ok);
    ViewInBrowser::viewActivePage(testFrame(), environment());
    QTRY_VERIFY(QFile::exists(folder.filePath(QStringLiteral("got"))));
    QCOMPARE(recorded().value(1), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    // A saved page needs no copy, and the copy of the test before was removed with its page.
    QVERIFY(QDir(runtime.path()).entryList({ QStringLiteral("kro-view-*") }).isEmpty());
}

void ViewInBrowserTest::noBrowser()
{
    PageFixture::newPage(QStringLiteral("<P>x\r\n"));
    QProcessEnvironment env = environment();
    env.remove(QStringLiteral("BROWSER"));
    // The answer is set up first, because the message box blocks viewActivePage until it is
    // answered.
    Modal::respond(Modal::answer(QMessageBox::Ok));
    ViewInBrowser::viewActivePage(testFrame(), env);
    QCOMPARE(Modal::messages().size(), 1);
    QVERIFY(Modal::messages().first().text.startsWith(QStringLiteral("No web browser was found")));
}

KRO_TEST(ViewInBrowserTest)
#include "tst_viewinbrowser.moc"
