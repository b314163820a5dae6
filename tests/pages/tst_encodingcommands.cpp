// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixture.h"
#include "PageFixture.h"
#include "TestMain.h"

#include "pages/EncodingCommands.h"
#include "pages/EncodingDialog.h"
#include "pages/FileCommands.h"
#include "platform/Panel.h"

#include <QComboBox>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using FileFixture::contents;

// Pipes UTF-8 text through the iconv program and returns its output, so the expected bytes come
// from a converter outside the code under test. The charset argument must be a name iconv knows,
// which is why one test passes CP1251 for a page that declares windows-1251.
QByteArray iconvBytes(const QByteArray &utf8, const char *charset)
{
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"),
                { QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                  QString::fromLatin1(charset) });
    iconv.waitForStarted();
    iconv.write(utf8);
    // Closing the channel gives iconv its end of input. Without it the program would go on reading
    // and the wait below would run into its timeout.
    iconv.closeWriteChannel();
    iconv.waitForFinished();
    return iconv.readAllStandardOutput();
}

// A user typing a charset's name into the encoding dialog and accepting it.
Modal::Responder chooseEncoding(const QString &name)
{
    // The name is captured by value because the responder runs when the dialog opens, after this
    // function has returned.
    return [name](QDialog *dialog) {
        auto *encodings = qobject_cast<EncodingDialog *>(dialog);
        QVERIFY(encodings);
        encodings->names->setEditText(name);
        dialog->accept();
    };
}

QString statusText()
{
    return PageFixture::frameControl<Panel>("statusLine")->caption();
}

QString shownEncoding()
{
    return PageFixture::frameControl<Panel>("encodingPanel")->caption();
}

} // namespace

// Each test writes a file under its own name into the temporary folder, loads it into a page, runs
// a command and compares the memo, the frame's panels and the bytes on disk. The folder lasts as
// long as the test object while pages are closed after each test, so a new test should take a
// fresh file name. Answers to dialogs are queued with Modal::respond before the command that shows
// them, in the order the dialogs come up.
class EncodingCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(folder.isValid()); }
    // QtTest calls this after each test, a failed one too, so the next test starts without this
    // one's pages.
    void cleanup() { PageFixture::closeAllPages(); }
    void openShowsTheCharset();
    void unfitDeclarationIsNoted();
    void saveWithEncodingRewritesTheDeclaration();
    void cancelledSaveLeavesThePage();
    void reopenWithEncoding();
    void referencesAreCounted();
    void menuItems();

private:
    // Returns null when loadPage reports failure, so a test checks the result before it uses the
    // page.
    PageWindow *open(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        FileFixture::put(path, bytes);
        PageWindow *page = PageFixture::newPage();
        bool ok = false;
        FileCommands::loadPage(path, ok, *page);
        return ok ? page : nullptr;
    }

    QTemporaryDir folder;
};

void EncodingCommandsTest::openShowsTheCharset()
{
    const QByteArray file = iconvBytes("<META CHARSET=\"koi8-r\">\n<P>Привет</P>\n", "KOI8-R");
    PageWindow *page = open(QStringLiteral("koi8.htm"), file);
    QVERIFY(page);
    QCOMPARE(page->memo->lineText(1), QStringLiteral("<P>Привет</P>"));
    QCOMPARE(shownEncoding(), QStringLiteral("KOI8-R"));
    QCOMPARE(statusText(), QString());
    // The new line goes in at the end of the text with CR LF, the memo's own line end. The bytes
    // expected below have LF there, because saving gives the added line the end the file uses.
    page->memo->setSelectionStart(page->memo->textLength());
    page->memo->replaceSelectedText(QStringLiteral("<P>мир</P>\r\n"));
    QVERIFY(testFrame().saveFile());
    QCOMPARE(contents(page->fileName),
             iconvBytes("<META CHARSET=\"koi8-r\">\n<P>Привет</P>\n<P>мир</P>\n", "KOI8-R"));
}

void EncodingCommandsTest::unfitDeclarationIsNoted()
{
    // In Shift_JIS 0x82 opens a two-byte character and 0xFF cannot be its second byte, so the
    // declared charset fails on this file. Windows-1252 has a character for both bytes.
    PageWindow *page
        = open(QStringLiteral("unfit.htm"), QByteArray("<meta charset=\"Shift_JIS\">\n\x82\xff\n"));
    QVERIFY(page);
    QCOMPARE(statusText(),
             QStringLiteral("Declared charset Shift_JIS does not fit this file; read as "
                            "Windows-1252"));
    QCOMPARE(shownEncoding(), QStringLiteral("Windows-1252"));
}

// The page's declaration follows the charset chosen, after the user agreed; the line ends
// and every other line keep their bytes.
void EncodingCommandsTest::saveWithEncodingRewritesTheDeclaration()
{
    // The %1 is filled with one charset for the file written and another for the file expected, so
    // the two differ in the declaration and in the bytes of the Cyrillic line alone.
    const QByteArray page = "<HTML><HEAD>\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                            "charset=%1\">\n</HEAD><BODY>\n<P>Съешь же ещё</P>\n</BODY></HTML>\n";
    PageWindow *opened = open(QStringLiteral("cyrillic.htm"),
                              iconvBytes(QByteArray(page).replace("%1", "KOI8-R"), "KOI8-R"));
    QVERIFY(opened);
    // Two dialogs follow in this order: the encoding dialog, then the question about changing the
    // declaration, which quotes the old charset.
    Modal::respond(chooseEncoding(QStringLiteral("windows-1251")));
    Modal::respond(Modal::answer(QMessageBox::Ok));
    QVERIFY(EncodingCommands::saveWithEncoding(testFrame()));
    QCOMPARE(Modal::messages().size(), 1);
    QVERIFY(Modal::messages().first().text.contains(QStringLiteral("\"KOI8-R\"")));
    QCOMPARE(contents(opened->fileName),
             iconvBytes(QByteArray(page).replace("%1", "windows-1251"), "CP1251"));
    QCOMPARE(shownEncoding(), QStringLiteral("windows-1251"));
    QVERIFY(!opened->memo->isModified());
}

void EncodingCommandsTest::cancelledSaveLeavesThePage()
{
    const QByteArray bytes = "<meta charset=utf-8>\n<P>caf\xc3\xa9</P>\n";
    PageWindow *page = open(QStringLiteral("cancel.htm"), bytes);
    QVERIFY(page);
    // The charset is accepted but the question after it is cancelled. By then nothing may have
    // changed, so the format, the text, the modified flag and the file are all compared.
    Modal::respond(chooseEncoding(QStringLiteral("ISO-8859-2")));
    Modal::respond(Modal::answer(QMessageBox::Cancel));
    QVERIFY(!EncodingCommands::saveWithEncoding(testFrame()));
    QCOMPARE(page->fileFormat.encoding, TextEncoding::Utf8);
    QCOMPARE(page->memo->lineText(0), QStringLiteral("<meta charset=utf-8>"));
    QVERIFY(!page->memo->isModified());
    QCOMPARE(contents(page->fileName), bytes);

    // No charset has this name, so the Ok queued next answers an error message and not a question.
    Modal::respond(chooseEncoding(QStringLiteral("x-klingon")));
    Modal::respond(Modal::answer(QMessageBox::Ok));
    QVERIFY(!EncodingCommands::saveWithEncoding(testFrame()));
    QCOMPARE(Modal::messages().last().kind, Modal::MessageKind::Error);
    QCOMPARE(contents(page->fileName), bytes);
}

void EncodingCommandsTest::reopenWithEncoding()
{
    // The file declares no charset and is not valid UTF-8: its first letter is 0xF0 in KOI8-R,
    // which UTF-8 would need to follow with a byte from 0x80 to 0xBF, but 0xD2 comes next. The
    // page is therefore read as Windows-1252 at first.
    const QByteArray file = iconvBytes("<P>Привет</P>\r\n<P>мир</P>\r\n", "KOI8-R");
    PageWindow *page = open(QStringLiteral("undeclared.htm"), file);
    QVERIFY(page);
    QCOMPARE(page->fileFormat.encoding, TextEncoding::Windows1252);

    // A charset the bytes do not fit: refused, the page as it was.
    const QString before = page->memo->memoText();
    Modal::respond(Modal::answer(QMessageBox::Ok));
    EncodingCommands::reopenWithEncoding(testFrame(), QStringLiteral("UTF-8"));
    QCOMPARE(Modal::messages().last().kind, Modal::MessageKind::Error);
    QCOMPARE(page->memo->memoText(), before);

    // Changes are dropped only after a Yes.
    page->memo->setSelectionStart(0);
    page->memo->replaceSelectedText(QStringLiteral("x"));
    Modal::respond(Modal::answer(QMessageBox::No));
    EncodingCommands::reopenWithEncoding(testFrame(), QStringLiteral("KOI8-R"));
    QVERIFY(page->memo->isModified());
    Modal::respond(Modal::answer(QMessageBox::Yes));
    // After the Yes the file is read again from disk, so the typed x is gone and the same bytes
    // now show as Cyrillic.
    EncodingCommands::reopenWithEncoding(testFrame(), QStringLiteral("KOI8-R"));
    QCOMPARE(page->memo->memoText(), QStringLiteral("<P>Привет</P>\r\n<P>мир</P>\r\n"));
    QVERIFY(!page->memo->isModified());
    QCOMPARE(shownEncoding(), QStringLiteral("KOI8-R"));
    QVERIFY(testFrame().saveFile());
    QCOMPARE(contents(page->fileName), file);
}

void EncodingCommandsTest::referencesAreCounted()
{
    PageWindow *page = open(QStringLiteral("latin2.htm"),
                            iconvBytes("<meta charset=iso-8859-2>\nżółw\n", "ISO-8859-2"));
    QVERIFY(page);
    page->memo->setSelectionStart(page->memo->textLength());
    // ISO-8859-2 has neither of the two characters, which gives the count of 2 in the status line.
    // They are saved by their decimal code points: U+20AC is 8364 and U+65E5 is 26085.
    page->memo->replaceSelectedText(QStringLiteral("€ 日\r\n"));
    QVERIFY(testFrame().saveFile());
    QCOMPARE(statusText(),
             QStringLiteral("Saved in ISO-8859-2: 2 character(s) it cannot hold "
                            "written as &#N;"));
    QCOMPARE(contents(page->fileName),
             iconvBytes("<meta charset=iso-8859-2>\nżółw\n&#8364; &#26085;\n", "ISO-8859-2"));
}

void EncodingCommandsTest::menuItems()
{
    auto *file = PageFixture::frameControl<QMenu>("fileMenu");
    QStringList captions;
    for (QAction *item : file->actions())
        captions << item->text();
    QCOMPARE(captions.mid(0, 4),
             QStringList({ QStringLiteral("&New"), QStringLiteral("&Open..."),
                           QStringLiteral("Reopen with &Encoding"), QStringLiteral("&Save") }));
    // The item must stand directly before Close. If both were absent, -1 would be compared with -2
    // and the check would still fail.
    QVERIFY(captions.indexOf(QStringLiteral("Save with E&ncoding..."))
            == captions.indexOf(QStringLiteral("Close")) - 1);
    auto *reopen = PageFixture::frameControl<QMenu>("reopenEncodingMenu");
    QCOMPARE(reopen->actions().last()->text(), QStringLiteral("Other..."));
}

// The .moc include below is needed because a class with Q_OBJECT is declared in a .cpp file;
// QtTest finds the test slots through the code it brings in.
KRO_TEST(EncodingCommandsTest)
#include "tst_encodingcommands.moc"
