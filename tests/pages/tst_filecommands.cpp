// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixture.h"
#include "PageFixture.h"
#include "TestMain.h"

#include "pagefile/DurableFile.h"
#include "pagefile/TextCodec.h"
#include "pages/FileChannels.h"
#include "pages/FileCommands.h"
#include "platform/FileNames.h"
#include "platform/PageSettings.h"
#include "platform/Panel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using FileFixture::contents;

// A user going to the folder of path in a file dialog, typing its name and accepting.
Modal::Responder choose(const QString &path)
{
    // Works on Qt's own file dialog, whose name field has the object name fileNameEdit. The path
    // is split because the dialog takes the folder and the typed name separately; a name that
    // carries a folder part needs a responder of its own, as in namesNotUtf8OpenAndSaveTheirFile.
    // The name is typed, not picked from the list, so it need not exist.
    return [path](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        const QFileInfo info(path);
        files->setDirectory(info.path());
        auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(info.fileName());
        dialog->accept();
    };
}

// Takes the place of fsync through DurableFile::hooks() and fails as a disk with a write error
// would. The cleanup after each test removes it.
int failingSync(int)
{
    errno = EIO;
    return -1;
}

// A file and its content by the bytes of its name, which QFile would take as UTF-8.
void putRaw(const QByteArray &path, const QByteArray &bytes)
{
    // O_EXCL makes the call fail if the entry is already there, so the test knows that this call
    // made the file.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// alike to the caller.
QByteArray rawContents(const QByteArray &path)
{
    QFile file;
    const int in = ::open(path.constData(), O_RDONLY);
    // The descriptor is tested first, so QFile is not given -1. With AutoCloseHandle the QFile
    // closes the descriptor when it goes out of scope.
    return in >= 0 && file.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
        ? file.readAll()
        : QByteArray();
}

} // namespace

// The tests drive FileCommands against one shared frame, with real files in a temporary folder
// that lasts for the whole run. Save, Save As and Save a Copy act on the active page, so a test
// with a loaded page activates its subwindow first. Dialogs are answered from a queue filled
// before the command runs, in the order they appear; Modal::messages() then tells what was shown.
// Frame state that outlives a page, such as the status line, the printer and the settings, must be
// put back by the test that changes it.
class FileCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // The hooks go back first, so that closing the pages and running the next test use the
        // real system calls even when a test stopped half way.
        DurableFile::resetHooks();
        PageFixture::closeAllPages();
    }

    void dialogsCarryTheFilter();
    void commandLineOpensEachExistingFile();
    void loadAndSaveKeepTheFile();
    void unchangedPageSavesEveryByte_data();
    void unchangedPageSavesEveryByte();
    void colonNamedFileOpensAndSaves();
    void namesNotUtf8OpenAndSaveTheirFile_data();
    void namesNotUtf8OpenAndSaveTheirFile();
    void namesAsOtherProgramsShowThem_data();
    void namesAsOtherProgramsShowThem();
    void openRefusesTheSameFileTwice();
    void openReportsWhatCannotBeRead();
    void openAddsTheExtensionOnlyToAMissingName_data();
    void openAddsTheExtensionOnlyToAMissingName();
    void firstSaveAsksBeforeReplacing();
    void saveAsAsksThenReadsBack();
    void saveCopyAsThenSaveWritesTheCopy();
    void saveAllAsksForNeverSavedPage();
    void saveAllGoesOnPastACancelledPage();
    void mixedLineEndsKeptAfterAnEdit_data();
    void mixedLineEndsKeptAfterAnEdit();
    void overlongLineIsRefused();
    void changedOnDiskAsksFirst();
    void changedOnDiskGoesByContent_data();
    void changedOnDiskGoesByContent();
    void failedSaveKeepsPageModified();
    void printsTheFrameToPdf();
    void printSetupChoosesWhereTheNextPrintGoes();
    void pageSettingsReachMemoAndLoad_data();
    void pageSettingsReachMemoAndLoad();

private:
    // Truncates a file that is already there. Rows of one test can therefore share a name, and the
    // tests on outside changes use it to overwrite a file behind the page's back.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.path() + u'/' + name;
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(bytes);
        return path;
    }
    // Gives null when the load fails. Tests that expect a failure also compare the frame's page
    // count, because the page made here must not be left behind empty.
    PageWindow *load(const QString &path)
    {
        auto *page = testFrame().newPage();
        bool ok = false;
        FileCommands::loadPage(path, ok, *page);
        return ok ? page : nullptr;
    }
    QTemporaryDir dir;
};

void FileCommandsTest::dialogsCarryTheFilter()
{
    const QStringList filters = testFrame().openFileDialog()->nameFilters();
    QCOMPARE(filters.size(), 3);
    QCOMPARE(filters.at(0), QStringLiteral("(*.*) All files (*)"));
    QCOMPARE(filters.at(2), QStringLiteral("(*.txt) Text (*.txt *.doc)"));
    // The comparison is by opening part, so a selected filter given without its file patterns
    // matches too. Open is held against the second filter and Save against the first, which takes
    // all files.
    QVERIFY(filters.at(1).startsWith(testFrame().openFileDialog()->selectedNameFilter()));
    QVERIFY(filters.at(0).startsWith(testFrame().saveFileDialog()->selectedNameFilter()));
    QCOMPARE(testFrame().saveFileDialog()->defaultSuffix(), QStringLiteral("htm"));
}

void FileCommandsTest::openAddsTheExtensionOnlyToAMissingName_data()
{
    // Each row gives the files to create, the name typed and the one expected to open. The names
    // in "existing" must be in sorted order, because they are compared with a folder listing,
    // which QDir sorts by name.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");
    QTest::newRow("exists as typed") << QStringList { "README" } << "README"
                                     << "README";
    QTest::newRow("as typed wins over the extension")
        << QStringList { "README", "README.htm" } << "README"
        << "README";
    QTest::newRow("only with the extension") << QStringList { "notes.htm" } << "notes"
                                             << "notes.htm";
    QTest::newRow("typed extension kept") << QStringList { "a.txt", "a.txt.htm" } << "a.txt"
                                          << "a.txt";
}

// The default extension completes a typed name only when the name as typed names no file.
void FileCommandsTest::openAddsTheExtensionOnlyToAMissingName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    // A folder for each row, as the listing below must show the row's files and nothing else.
    QTemporaryDir folder;
    for (const QString &name : existing)
        QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
    QFile text(folder.filePath(opened));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("<P>\r\n");
    text.close();

    Modal::respond(choose(folder.filePath(typed)));
    testFrame().openFile();
    QVERIFY(Modal::messages().isEmpty());
    QCOMPARE(testFrame().pageCount(), 1);
    QCOMPARE(testFrame().pages().value(0)->fileName, folder.filePath(opened));
    // Opening must create nothing: in the "notes" row, for example, no file called "notes" may
    // appear beside notes.htm.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList(existing));

    // A name that exists in neither form is asked about with the extension added.
    if (QTest::currentDataTag() != QLatin1String("exists as typed"))
        return;
    // The question names fresh.htm, the typed name with the extension added. It is answered No, so
    // neither a page nor a file may result. This part does not depend on the row's data, and one
    // row is enough for it.
    Modal::respond(choose(folder.filePath(QStringLiteral("fresh"))));
    Modal::respond(Modal::answer(QMessageBox::No));
    testFrame().openFile();
    QCOMPARE(Modal::messages().size(), 1);
    QVERIFY(Modal::messages().at(0).text.startsWith(folder.filePath(QStringLiteral("fresh.htm"))
                                                    + QLatin1Char('\n')));
    QCOMPARE(testFrame().pageCount(), 1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList(existing));
}

void FileCommandsTest::commandLineOpensEachExistingFile()
{
    const QString a = file(QStringLiteral("a.htm"), "A\r\n");
    const QString b = file(QStringLiteral("b.htm"), "B\r\n");
    const QString empty = file(QStringLiteral("empty.htm"), "");
    // Five names give three pages: the missing file and the empty one are passed over without a
    // message, and the name given twice opens twice. That differs from the Open dialog, which
    // refuses a file already open.
    const QStringList files = { a, dir.filePath(QStringLiteral("missing.htm")), empty, b, a };
    FileCommands::firstPaint(testFrame(), files);
    QCOMPARE(testFrame().pageCount(), 3);
    QStringList names;
    for (auto *page : testFrame().pages())
        names << page->fileName;
    QCOMPARE(names, QStringList({ a, b, a }));
    // The page opened last is the active one.
    QCOMPARE(testFrame().activePage()->fileName, a);
    QVERIFY(Modal::messages().isEmpty());
    // The missing file must not come into being, which a reading channel on a missing name would
    // cause.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing.htm"))));
}

// An LF file in Windows-1252 with a Ctrl-Z inside and no final line end: the page shows its
// lines, and saving writes every byte back, adding only the final line end.
void FileCommandsTest::loadAndSaveKeepTheFile()
{
    // The length is given because the bytes contain a NUL, at which a plain string would end. The
    // count is 14, and 15 after the save below adds the final LF.
    const QString path = file(QStringLiteral("old.txt"), QByteArray("caf\xe9\nx\x1ay\0z\nend", 14));
    PageWindow *page = load(path);
    QVERIFY(page);
    Memo &memo = *page->memo;
    // Neither the Ctrl-Z nor the NUL ends the text or splits the middle line.
    QCOMPARE(memo.lineCount(), 3);
    QCOMPARE(memo.lineText(0), QStringLiteral("caf\u00e9"));
    QCOMPARE(page->caption(), QStringLiteral("old.txt"));
    QVERIFY(!memo.isModified());
    QCOMPARE(PageFixture::frameControl<Panel>("statusLine")->caption(), QString());

    testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
    QVERIFY(FileCommands::saveFile(testFrame()));
    QCOMPARE(contents(path), QByteArray("caf\xe9\nx\x1ay\0z\nend\n", 15));

    // U+0101 is not in Windows-1252, so it is saved as a reference with its decimal code, 257. It
    // stands on a line of its own, since the text by then ends with a line end, and the save adds
    // no line end after it.
    memo.setSelectionStart(memo.textLength());
    memo.replaceSelectedText(QStringLiteral("\u0101"));
    QVERIFY(FileCommands::saveFile(testFrame()));
    QVERIFY(contents(path).endsWith("end\n&#257;"));
    QVERIFY(!memo.isModified());
}

// Real files through the page: read, shown, saved unchanged. Every byte comes back, each
// line with its own end.
void FileCommandsTest::unchangedPageSavesEveryByte_data()
{
    // An empty "saved" means that the file must come back byte for byte; a row fills it only where
    // saving changes the bytes. The "lines" column counts the lines the memo shows.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<int>("lines");
    const QByteArray longLine(300, 'w');
    QTest::newRow("CR LF") << QByteArray("<P>one\r\ntwo\r\n") << QByteArray() << 2;
    QTest::newRow("LF") << QByteArray("<P>one\ntwo\n") << QByteArray() << 2;
    QTest::newRow("CR") << QByteArray("<P>one\rtwo\r") << QByteArray() << 2;
    QTest::newRow("mixed, LF first") << QByteArray("a\nb\r\nc\rd\n") << QByteArray() << 4;
    QTest::newRow("mixed, CR LF first") << QByteArray("a\r\nb\nc\rd\r\n") << QByteArray() << 4;
    // The last line gets CR LF, the end of the file's first line, and not the LF of the line just
    // before it.
    QTest::newRow("mixed, no final line end")
        << QByteArray("a\r\nb\nc") << QByteArray("a\r\nb\nc\r\n") << 3;
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac\r\n") << QByteArray() << 1;
    QTest::newRow("UTF-8 with mark")
        << QByteArray("\xef\xbb\xbf\xc3\xa9t\xc3\xa9\n") << QByteArray() << 1;
    // The bytes 81, 8D, 8F, 90 and 9D have no character in Windows-1252, yet they must survive the
    // way through the page.
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 na\xefve \x80 \x81\x8d\x8f\x90\x9d\r\n")
                                  << QByteArray() << 1;
    // Eight bytes, with the size given because of the NULs. The second line holds a single NUL and
    // still counts as a line.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n\0\r\n", 8) << QByteArray() << 2;
    QTest::newRow("Ctrl-Z inside") << QByteArray("a\x1a b\r\nc\r\n") << QByteArray() << 2;
    // Ctrl-Z at the very end of a file is dropped on loading and not written again, unlike one
    // inside the text in the row above.
    QTest::newRow("trailing Ctrl-Z") << QByteArray("a\r\n\x1a\x1a") << QByteArray("a\r\n") << 1;
    // The literal is in two parts because a hexadecimal escape takes in all hex digits that
    // follow: "\xfea" would be read as one escape.
    QTest::newRow("UTF-16 with mark") << QByteArray("\xff\xfe"
                                                    "a\0\xe9\0\r\0\n\0",
                                                    10)
                                      << QByteArray() << 1;
    // The unit D800 is the first half of a surrogate pair, but an A follows it, so it stands for
    // no character. It must be written back all the same.
    QTest::newRow("UTF-16 with a lone surrogate") << QByteArray("\xff\xfe\x00\xd8"
                                                                "A\0\r\0\n\0",
                                                                10)
                                                  << QByteArray() << 1;
    QTest::newRow("300-character line")
        << QByteArray(longLine + "\r\nnext\r\n") << QByteArray() << 2;
    // The added line end is LF here, as the file's other line has it.
    QTest::newRow("no final line end") << QByteArray("a\nb") << QByteArray("a\nb\n") << 2;
}

void FileCommandsTest::unchangedPageSavesEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    QFETCH(int, lines);
    const QString path = file(QStringLiteral("round.htm"), bytes);
    PageWindow *page = load(path);
    QVERIFY(page);
    QCOMPARE(page->memo->lineCount(), lines);
    QVERIFY(!page->memo->isModified());
    testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
    QVERIFY(FileCommands::saveFile(testFrame()));
    // See the data function: an empty expectation stands for the bytes put in.
    QCOMPARE(contents(path), saved.isEmpty() ? bytes : saved);
    // Hidden files are listed too, so a temporary file that a save left beside the page under a
    // name containing "round" would show up. The filter passes over files of the other tests in
    // this shared folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"round"),
             QStringList { QStringLiteral("round.htm") });
}

// A file whose lines end differently, edited in the middle and saved: each untouched line
// keeps its own end, a line split in two gives both parts its end, a joined line keeps the
// end it was left with. The file reads back as the page's text.
void FileCommandsTest::mixedLineEndsKeptAfterAnEdit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QByteArray>("saved");
    // Positions in "a\r\nbb\r\nc\r\nd\r\n", as the page holds the file.
    const QByteArray mixed("a\r\nbb\nc\r\nd\n");
    // In the page's text the c is at 7: a line end takes two positions there even where the file
    // has one byte. The edited line keeps its CR LF.
    QTest::newRow("a line edited") << mixed << 7 << 1 << "C" << QByteArray("a\r\nbb\nC\r\nd\n");
    // Position 4 lies between the two letters b. Both halves end in LF, the end of the line that
    // was split, although the text typed was CR LF.
    QTest::newRow("a line split") << mixed << 4 << 0 << "\r\n" << QByteArray("a\r\nb\nb\nc\r\nd\n");
    // The insertion at 5 comes before the line end of "bb", so this too is a split of that line,
    // and the new one takes over its LF.
    QTest::newRow("a line added after a line")
        << mixed << 5 << 0 << "\r\nnew" << QByteArray("a\r\nbb\nnew\nc\r\nd\n");
    // The first line ends in CR LF, and so do both lines made from it.
    QTest::newRow("the first line split") << mixed << 0 << 0 << "x\r\n"
                                          << QByteArray("x\r\na\r\nbb\nc\r\nd\n");
    // Deleting 5 and 6 removes the line end between "bb" and "c". What remains is the CR LF after
    // the c, so the joined line has that.
    QTest::newRow("lines joined") << mixed << 5 << 2 << "" << QByteArray("a\r\nbbc\r\nd\n");
    // Four characters from 3 on are "bb" and its line end. The line goes together with its LF, and
    // the neighbours keep theirs.
    QTest::newRow("a line removed") << mixed << 3 << 4 << "" << QByteArray("a\r\nc\r\nd\n");
    // The last line had no end in the file. It is saved with CR LF, the first line's end, as for
    // an unedited page.
    QTest::newRow("the unended last line edited")
        << QByteArray("a\r\nb\nc") << 6 << 1 << "C" << QByteArray("a\r\nb\nC\r\n");
    // Removing the b leaves an empty line that ends in LF, right after a line that ends in CR.
    // Written so, the two would read as one CR LF and a line would be lost. The empty line is
    // therefore saved with CR, and the file still reads back as three lines.
    QTest::newRow("a line emptied after a CR")
        << QByteArray("a\rb\nc\r\n") << 3 << 1 << "" << QByteArray("a\r\rc\r\n");
}

void FileCommandsTest::mixedLineEndsKeptAfterAnEdit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, replacement);
    QFETCH(QByteArray, saved);
    const QString path = file(QStringLiteral("mixed.htm"), bytes);
    PageWindow *page = load(path);
    QVERIFY(page);
    testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
    // Setting the start and then a length of 0 makes the replacement a plain insertion.
    page->memo->setSelectionStart(start);
    page->memo->setSelectionLength(length);
    page->memo->replaceSelectedText(replacement);
    QVERIFY(FileCommands::saveFile(testFrame()));
    QCOMPARE(contents(path), saved);
    TextFormat format;
    // Checks the file against the page and not just against the row: decoding the saved bytes must
    // give the memo's text, line for line.
    QCOMPARE(TextCodec::decode(contents(path), format), page->memo->documentUtf8().toByteArray());

    // Saved again after a second edit, the map follows the first.
    page->memo->setSelectionStart(0);
    page->memo->replaceSelectedText(QStringLiteral("z"));
    QVERIFY(FileCommands::saveFile(testFrame()));
    QCOMPARE(contents(path), "z" + saved);
}

// A name that is not valid UTF-8, of the file or of its folder: the command line, the Open
// dialog (the name typed as the title shows it) and Save reach that very file, and no other
// file is made beside it.
void FileCommandsTest::namesNotUtf8OpenAndSaveTheirFile_data()
{
    // An empty folder means that the file lies directly in the temporary folder. The bytes E9 and
    // E0 would each open a longer sequence in UTF-8, and what follows them here does not continue
    // one.
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("file name") << QByteArray() << QByteArray("caf\xe9.htm");
    QTest::newRow("folder name") << QByteArray("d\xe9j\xe0") << QByteArray("page.htm");
}

void FileCommandsTest::namesNotUtf8OpenAndSaveTheirFile()
{
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, name);
    const QTemporaryDir here;
    // Paths are put together as bytes from here on, because the test has to know the exact name on
    // disk and not a decoded form of it.
    const QByteArray top = QFile::encodeName(here.path());
    const QByteArray where = folder.isEmpty() ? top : top + '/' + folder;
    if (!folder.isEmpty())
        QCOMPARE(::mkdir(where.constData(), 0700), 0);
    const QByteArray bytes = where + '/' + name;
    putRaw(bytes, "old\r\n");
    // Lists the folder with readdir, which hands over the names as raw bytes; a QDir listing would
    // have decoded them first.
    const auto entries = [&] {
        QList<QByteArray> names;
        DIR *listing = ::opendir(where.constData());
        while (const dirent *entry = ::readdir(listing)) {
            if (qstrcmp(entry->d_name, ".") && qstrcmp(entry->d_name, ".."))
                names.append(entry->d_name);
        }
        ::closedir(listing);
        return names;
    };

    // The command line hands over a name in the form FileNames::decode gives it, and the page must
    // find its way back from that to the same bytes.
    FileCommands::firstPaint(testFrame(), { FileNames::decode(bytes) });
    QCOMPARE(testFrame().pageCount(), 1);
    PageWindow *page = testFrame().pages().at(0);
    // The title shows the readable form of the name, the form typed into the dialog further down.
    QCOMPARE(page->caption(), FileNames::readable(FileNames::decode(name)));
    QCOMPARE(page->memo->documentUtf8(), QByteArrayView("old\r\n"));
    testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
    page->memo->replaceSelectedText(QStringLiteral("new "));
    QVERIFY(FileCommands::saveFile(testFrame()));
    QCOMPARE(rawContents(bytes), QByteArray("new old\r\n"));
    // One entry and the same bytes: the save made no second file under a converted name and left
    // no temporary file.
    QCOMPARE(entries(), QList<QByteArray> { name });
    // Open refuses a file that already has a page, so the page has to go before the same file is
    // opened again.
    PageFixture::closeAllPages();

    // Typed into the Open dialog as the page's title shows it.
    const QString typed
        = FileNames::readable(FileNames::decode(folder.isEmpty() ? name : folder + '/' + name));
    // The typed text may contain a folder part, which choose() would split off, so this responder
    // types it as it is. Capturing by reference is sound because openFile shows the dialog before
    // the test function ends.
    Modal::respond([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        files->setDirectory(here.path());
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
        dialog->accept();
    });
    FileCommands::openFile(testFrame());
    QCOMPARE(testFrame().pageCount(), 1);
    QCOMPARE(testFrame().pages().at(0)->memo->documentUtf8(), QByteArrayView("new old\r\n"));
    QCOMPARE(entries(), QList<QByteArray> { name });
    QCOMPARE(Modal::unansweredDialogs(), 0);
}

// The file dialogs list no name that is not UTF-8, and other programs show such a name with
// U+FFFD for each byte they cannot read. Typed so, the name reaches the one entry that shows
// so, for Open and for Save As, and a new file is made in the folder it names; where it could
// be several entries or none, it is refused, and no file is opened or made.
void FileCommandsTest::namesAsOtherProgramsShowThem_data()
{
    // An empty "reached" means that the name must be refused. Otherwise it is the entry, in raw
    // bytes and relative to the temporary folder, that has to be opened or written.
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QByteArray>("reached");
    const QByteArray cafe("caf\xe9.htm");
    const QByteArray inFolder("d\xe9j\xe0/page.htm");
    QTest::newRow("open a file") << QList { cafe } << cafe << false << cafe;
    QTest::newRow("open a file in a folder") << QList { inFolder } << inFolder << false << inFolder;
    QTest::newRow("save over a file") << QList { cafe } << cafe << true << cafe;
    QTest::newRow("save a new file in a folder")
        << QList { inFolder } << QByteArray("d\xe9j\xe0/new.htm") << true
        << QByteArray("d\xe9j\xe0/new.htm");
    // The two names differ in one byte, E9 against E8, and each of these bytes shows as U+FFFD.
    // Typed so, the name could mean either file.
    const QList<QByteArray> alike { cafe, QByteArray("caf\xe8.htm") };
    QTest::newRow("open one of two alike") << alike << cafe << false << QByteArray();
    QTest::newRow("save one of two alike") << alike << cafe << true << QByteArray();
    QTest::newRow("save where none is") << QList<QByteArray>() << cafe << true << QByteArray();
}

void FileCommandsTest::namesAsOtherProgramsShowThem()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(QByteArray, typed);
    QFETCH(bool, save);
    QFETCH(QByteArray, reached);
    const QTemporaryDir here;
    const QByteArray top = QFile::encodeName(here.path());
    // Lists the temporary folder and the one subfolder the rows use, whose names get the folder in
    // front; a subfolder that does not exist is passed over. The result is sorted because readdir
    // promises no order.
    const auto entries = [&] {
        QList<QByteArray> names;
        for (const QByteArray &folder : { QByteArray(), QByteArray("/d\xe9j\xe0") }) {
            if (DIR *listing = ::opendir((top + folder).constData())) {
                while (const dirent *entry = ::readdir(listing)) {
                    if (qstrcmp(entry->d_name, ".") && qstrcmp(entry->d_name, ".."))
                        names.append(folder.mid(1) + (folder.isEmpty() ? "" : "/") + entry->d_name);
                }
                ::closedir(listing);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    for (const QByteArray &name : files) {
        // The folder is made for each file that lies in one, so a row may have no more than one
        // file per folder; a second mkdir would fail.
        if (name.contains('/'))
            QCOMPARE(::mkdir((top + '/' + name.left(name.indexOf('/'))).constData(), 0700), 0);
        putRaw(top + '/' + name, "old\r\n");
    }
    const QList<QByteArray> before = entries();
    if (save) {
        // A page of its own text that was never saved. Its "mine" differs from the "old" in the
        // files, which tells afterwards whether the save reached the right one.
        PageWindow *page = PageFixture::newPage(QStringLiteral("mine\r\n"));
        page->memo->setModified(true);
    }
    // decodeName puts U+FFFD where bytes are not UTF-8, which is how another program would show
    // the name. The next check makes sure that the row really has such a byte.
    const QString shown = QFile::decodeName(typed);
    QVERIFY(shown.contains(QChar::ReplacementCharacter));
    Modal::respond([&](QDialog *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        chooser->setDirectory(here.path());
        chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(shown);
        dialog->accept();
    });
    // The question about replacing comes up just where the file reached is there already; the row
    // that saves new.htm gets none.
    if (!reached.isEmpty() && save && files.contains(reached))
        Modal::respond(Modal::answer(QMessageBox::Yes)); // replace it
    // A refusal ends in a message, and this answers it.
    if (reached.isEmpty())
        Modal::respond(Modal::answer(QMessageBox::Ok));
    if (save)
        QCOMPARE(FileCommands::saveFileAs(testFrame()), !reached.isEmpty());
    else
        FileCommands::openFile(testFrame());
    // No answer left over and no dialog without an answer: together they show that exactly the
    // expected dialogs came up.
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(Modal::unansweredDialogs(), 0);
    if (reached.isEmpty()) {
        // The message shows the name as it was typed, with its U+FFFD.
        QVERIFY(Modal::messages().last().text.contains(QChar::ReplacementCharacter));
        // The page to be saved stays open after a refusal, and a refused Open leaves no page.
        QCOMPARE(testFrame().pageCount(), save ? 1 : 0);
        QCOMPARE(entries(), before);
        return;
    }
    QCOMPARE(testFrame().pageCount(), 1);
    QCOMPARE(testFrame().pages().at(0)->fileName, FileNames::decode(top + '/' + reached));
    QCOMPARE(rawContents(top + '/' + reached), QByteArray(save ? "mine\r\n" : "old\r\n"));
    QList<QByteArray> after = before;
    // Just the row that saves a new file adds an entry. It is sorted in, so that the order agrees
    // with that of the listing.
    if (!after.contains(reached)) {
        after.append(reached);
        std::sort(after.begin(), after.end());
    }
    QCOMPARE(entries(), after);
}

// ":" starts Qt's resource paths; a file of that name is still a file in the folder.
void FileCommandsTest::colonNamedFileOpensAndSaves()
{
    const QString path = file(QStringLiteral(":page.htm"), "old\r\n");
    const QString before = QDir::currentPath();
    // The name is given relative to the current folder, as a shell would pass it on.
    QVERIFY(QDir::setCurrent(dir.path()));
    FileCommands::firstPaint(testFrame(), { QStringLiteral(":page.htm") });
    // The folder is put back before the first check, since a failing check leaves the function and
    // later tests would run in the wrong folder.
    QDir::setCurrent(before);
    QCOMPARE(testFrame().pageCount(), 1);
    PageWindow *page = testFrame().pages().front();
    // The page holds the full path, although a relative name was given.
    QCOMPARE(page->fileName, path);
    testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
    page->memo->replaceSelectedText(QStringLiteral("new "));
    QVERIFY(FileCommands::saveFile(testFrame()));
    QCOMPARE(contents(path), QByteArray("new old\r\n"));
}

void FileCommandsTest::openRefusesTheSameFileTwice()
{
    const QString path = file(QStringLiteral("twice.htm"), "<P>\r\n");
    const QString link = dir.filePath(QStringLiteral("link.htm"));
    QFile::link(path, link);
    Modal::respond(choose(path));
    FileCommands::openFile(testFrame());
    QCOMPARE(testFrame().pageCount(), 1);

    // The same file by two other ways, a path with "/./" in it and a symbolic link. Both are
    // recognised, so what counts is the file reached and not the spelling of its path.
    Modal::respond(choose(dir.path() + QStringLiteral("/./twice.htm")));
    Modal::respond(Modal::answer(QMessageBox::Ok));
    FileCommands::openFile(testFrame());
    Modal::respond(choose(link));
    Modal::respond(Modal::answer(QMessageBox::Ok));
    FileCommands::openFile(testFrame());
    QCOMPARE(testFrame().pageCount(), 1);
    QCOMPARE(Modal::messages().size(), 2);
    QCOMPARE(Modal::messages().at(1).text, QStringLiteral("You have already opened this file."));
    QCOMPARE(Modal::messages().at(1).kind, Modal::MessageKind::Warning);
}

void FileCommandsTest::openReportsWhatCannotBeRead()
{
    // A plain open of a FIFO would wait for a writer, so the command has to find out what the name
    // stands for before it reads. Otherwise the test would hang.
    const QString fifo = dir.filePath(QStringLiteral("pipe.htm"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Modal::respond(choose(fifo));
    Modal::respond(Modal::answer(QMessageBox::Ok));
    FileCommands::openFile(testFrame());
    QCOMPARE(testFrame().pageCount(), 0);
    QCOMPARE(Modal::messages().last().kind, Modal::MessageKind::Error);
    QVERIFY(Modal::messages().last().text.contains(fifo));
    // The FIFO is still a FIFO and was not replaced by an ordinary file.
    QVERIFY(!QFileInfo(fifo).isFile());

    Modal::respond(Modal::answer(QMessageBox::Ok));
    // Reading /dev/zero never comes to an end, so a load that read until the end of the file would
    // not return.
    QVERIFY(!load(QStringLiteral("/dev/zero")));
    QCOMPARE(testFrame().pageCount(), 0);
    QVERIFY(Modal::messages().last().text.contains(QStringLiteral("/dev/zero")));
    // The failed load leaves no text behind in the status line.
    QCOMPARE(PageFixture::frameControl<Panel>("statusLine")->caption(), QString());
}

void FileCommandsTest::firstSaveAsksBeforeReplacing()
{
    const QString existing = file(QStringLiteral("name.htm"), "keep me\r\n");
    // The page has no file name yet, so Save asks for one first.
    PageWindow *page = PageFixture::newPage(QStringLiteral("<HTML>\r\n"));
    page->memo->setModified(true);

    // Typed without its extension, "name" becomes name.htm and so meets the file that exists. The
    // dialog and then the question take one answer each.
    Modal::respond(choose(dir.filePath(QStringLiteral("name"))));
    Modal::respond(Modal::answer(QMessageBox::Cancel));
    QVERIFY(!FileCommands::saveFile(testFrame()));
    QCOMPARE(Modal::messages().last().text,
             existing + QStringLiteral("\nThis file already exists.\nReplace existing file?"));
    QCOMPARE(contents(existing), QByteArray("keep me\r\n"));
    // After the Cancel the page still counts as modified, so the unsaved text is not forgotten
    // when the page is closed.
    QVERIFY(page->memo->isModified());

    Modal::respond(choose(dir.filePath(QStringLiteral("name"))));
    Modal::respond(Modal::answer(QMessageBox::Yes));
    QVERIFY(FileCommands::saveFile(testFrame()));
    QCOMPARE(contents(existing), QByteArray("<HTML>\r\n"));
    QCOMPARE(page->fileName, existing);
    QCOMPARE(page->caption(), QStringLiteral("name.htm"));
    QVERIFY(!page->memo->isModified());
}

void FileCommandsTest::saveAsAsksThenReadsBack()
{
    const QString target = file(QStringLiteral("target.htm"), "old\r\n");
    PageWindow *page = PageFixture::newPage(QStringLiteral("one\r\ntwo\r\n"));
    // Position 5 comes after "one" and its two line end characters, so the selection is "two". It
    // is compared again after the save, which must leave caret and selection where they were.
    page->memo->setSelectionStart(5);
    page->memo->setSelectionLength(3);

    Modal::respond(choose(target));
    Modal::respond(Modal::answer(QMessageBox::Cancel));
    QVERIFY(!FileCommands::saveFileAs(testFrame()));
    QCOMPARE(contents(target), QByteArray("old\r\n"));

    Modal::respond(choose(target));
    Modal::respond(Modal::answer(QMessageBox::Yes));
    QVERIFY(FileCommands::saveFileAs(testFrame()));
    QCOMPARE(contents(target), QByteArray("one\r\ntwo\r\n"));
    QCOMPARE(page->fileName, target);
    QCOMPARE(page->caption(), QStringLiteral("target.htm"));
    QCOMPARE(page->memo->selectionStart(), 5);
    QCOMPARE(page->memo->selectedText(), QStringLiteral("two"));
    // No channel of this name may stay open after Save As, since a later open under the same name
    // would reach the older channel first.
    QVERIFY(!FileChannels::findChannel(QStringLiteral("SourceFile")));
}

void FileCommandsTest::saveCopyAsThenSaveWritesTheCopy()
{
    const QString original = file(QStringLiteral("original.htm"), "text\r\n");
    PageWindow *page = load(original);
    QVERIFY(page);
    testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
    const QString copy = dir.filePath(QStringLiteral("copy.htm"));
    // The target does not exist yet, so a single answer is enough and no question about replacing
    // follows.
    Modal::respond(choose(copy));
    FileCommands::saveCopyAs(testFrame());
    QCOMPARE(contents(copy), QByteArray("text\r\n"));
    // The title still shows the first file's name after the copy is written.
    QCOMPARE(page->caption(), QStringLiteral("original.htm"));

    page->memo->replaceSelectedText(QStringLiteral("more "));
    QVERIFY(FileCommands::saveFile(testFrame()));
    // The next Save goes to the copy, though the title had not changed, and the first file keeps
    // the text it had. A change to saveCopyAs must take this into account.
    QCOMPARE(contents(copy), QByteArray("more text\r\n"));
    QCOMPARE(contents(original), QByteArray("text\r\n"));
}

void FileCommandsTest::saveAllAsksForNeverSavedPage()
{
    PageWindow *fresh = PageFixture::newPage(QStringLiteral("fresh\r\n"));
    PageWindow *named = load(file(QStringLiteral("noext"), "named\n"));
    QVERIFY(named);
    testFrame().mdiArea()->setActiveSubWindow(named->subWindow());
    const QString freshPath = dir.filePath(QStringLiteral("fresh.htm"));
    // One answer for two pages: only the page without a file name asks. The other is written
    // without a question, under its old name with ".HTM" added, and takes that name over.
    Modal::respond(choose(freshPath));
    FileCommands::saveAllFiles(testFrame());
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(Modal::unansweredDialogs(), 0);
    QCOMPARE(contents(freshPath), QByteArray("fresh\r\n"));
    QCOMPARE(fresh->fileName, freshPath);
    QCOMPARE(contents(dir.filePath(QStringLiteral("noext.HTM"))), QByteArray("named\n"));
    QCOMPARE(named->fileName, dir.filePath(QStringLiteral("noext.HTM")));
}

void FileCommandsTest::saveAllGoesOnPastACancelledPage()
{
    PageWindow *first = PageFixture::newPage(QStringLiteral("first\r\n"));
    PageWindow *second = PageFixture::newPage(QStringLiteral("second\r\n"));
    first->memo->setModified(true);
    const QString secondPath = dir.filePath(QStringLiteral("second.htm"));
    // The answers are used in the order of the pages: the first page's dialog is rejected, the
    // second page's gets a name. The cancelled page stays unnamed and modified.
    Modal::respond(Modal::reject());
    Modal::respond(choose(secondPath));
    FileCommands::saveAllFiles(testFrame());
    QCOMPARE(Modal::pendingResponders(), 0);
    QVERIFY(first->fileName.isEmpty());
    QVERIFY(first->memo->isModified());
    QCOMPARE(second->fileName, secondPath);
    QCOMPARE(contents(secondPath), QByteArray("second\r\n"));
}

void FileCommandsTest::changedOnDiskAsksFirst()
{
    const QString path = file(QStringLiteral("shared.htm"), "mine\r\n");
    PageWindow *page = load(path);
    QVERIFY(page);
    testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
    // Lets some time pass, so that the file times after the rewrite can differ from those at
    // loading.
    QTest::qWait(10);
    file(QStringLiteral("shared.htm"), "theirs, longer\r\n");
    page->memo->replaceSelectedText(QStringLiteral("edited "));

    Modal::respond(Modal::answer(QMessageBox::Cancel));
    // The Cancel leaves the other program's text in the file and the edit in the page, so nothing
    // is lost on either side.
    QVERIFY(!FileCommands::saveFile(testFrame()));
    QVERIFY(Modal::messages().last().text.startsWith(path + u'\n'));
    QCOMPARE(contents(path), QByteArray("theirs, longer\r\n"));
    QVERIFY(page->memo->isModified());

    // The question comes again, as the cancelled save did not settle the difference. After the Yes
    // the page's text replaces the other program's.
    Modal::respond(Modal::answer(QMessageBox::Yes));
    QVERIFY(FileCommands::saveFile(testFrame()));
    QCOMPARE(contents(path), QByteArray("edited mine\r\n"));

    // A deleted file is written again without a question.
    QFile::remove(path);
    page->memo->setSelectionStart(0);
    page->memo->replaceSelectedText(QStringLiteral("again "));
    // The list of messages still holds the earlier questions, so their number is compared before
    // and after.
    const auto asked = Modal::messages().size();
    QVERIFY(FileCommands::saveFile(testFrame()));
    QCOMPARE(Modal::messages().size(), asked);
    QCOMPARE(contents(path), QByteArray("again edited mine\r\n"));
}

// What another program did to the file, and whether Save asks before replacing it: a
// rewrite is noticed even with the file's size and modification time put back; a file only
// touched, or given other permissions, still holds what the page read.
void FileCommandsTest::changedOnDiskGoesByContent_data()
{
    // An empty "theirs" stands for a change of permissions without any writing. With timePutBack
    // the access and modification times are restored afterwards, and "changed" tells whether Save
    // must ask.
    QTest::addColumn<QByteArray>("theirs");
    QTest::addColumn<bool>("timePutBack");
    QTest::addColumn<bool>("changed");
    // "your" and "mine" have the same length, so with the times put back neither size nor
    // modification time gives the change away.
    QTest::newRow("rewritten, size and time put back") << QByteArray("your\r\n") << true << true;
    QTest::newRow("rewritten, a large page") << QByteArray(3 << 20, 'y') + "\r\n" << true << true;
    // Rewritten with the same bytes: the modification time moves on, the content does not, and
    // Save must not ask.
    QTest::newRow("touched") << QByteArray("mine\r\n") << false << false;
    QTest::newRow("permissions changed") << QByteArray() << true << false;
}

void FileCommandsTest::changedOnDiskGoesByContent()
{
    QFETCH(QByteArray, theirs);
    QFETCH(bool, timePutBack);
    QFETCH(bool, changed);
    // For the large row the page's own text is made to the same length, 3 MiB and a line end, so
    // that there too the size stays the same after the rewrite.
    const QByteArray mine = theirs.size() > 100 ? QByteArray(3 << 20, 'm') + "\r\n" : "mine\r\n";
    const QString path = file(QStringLiteral("shared.htm"), mine);
    PageWindow *page = load(path);
    QVERIFY(page);
    testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
    // Taken before the change, to have the exact times to go back to.
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    QTest::qWait(10);
    if (theirs.isEmpty()) {
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    } else {
        QFile rewritten(path);
        // ReadWrite does not truncate, so the same file is overwritten in place and keeps its
        // size.
        QVERIFY(rewritten.open(QIODevice::ReadWrite));
        QCOMPARE(rewritten.write(theirs), theirs.size());
        rewritten.close();
    }
    if (timePutBack) {
        const timespec times[2] = { before.st_atim, before.st_mtim };
        // Restores both times to the nanosecond. The status change time cannot be set this way and
        // moves on with every row, the permissions one included, so it alone does not prove that
        // the content changed.
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    QCOMPARE(FileCommands::fileChangedOnDisk(*page), changed);

    page->memo->replaceSelectedText(QStringLiteral("edited "));
    // An answer is queued just for the rows in which Save asks; the number of messages below
    // confirms that the other rows stay silent.
    if (changed)
        Modal::respond(Modal::answer(QMessageBox::Cancel));
    QCOMPARE(FileCommands::saveFile(testFrame()), !changed);
    QCOMPARE(Modal::messages().size(), changed ? 1 : 0);
    // After the Cancel the other program's text is still there. Without a question the edit goes
    // in front of the page's text.
    QCOMPARE(contents(path), changed ? theirs : "edited " + mine);
    // The page's own save must not look like an outside change afterwards.
    if (!changed)
        QVERIFY(!FileCommands::fileChangedOnDisk(*page));
}

// A line longer than the control can show is refused before it is loaded, saying so; a
// line at the limit opens.
void FileCommandsTest::overlongLineIsRefused()
{
    // One character more than the limit, and no line end, so the file is a single line.
    const QString path
        = file(QStringLiteral("minified.htm"), QByteArray(FileCommands::LongestLineLimit + 1, 'x'));
    const auto pages = testFrame().pageCount();
    Modal::respond(Modal::answer(QMessageBox::Ok));
    QVERIFY(!load(path));
    // The page made for the load is gone again after the refusal.
    QCOMPARE(testFrame().pageCount(), pages);
    QCOMPARE(Modal::messages().size(), 1);
    QCOMPARE(Modal::messages().at(0).kind, Modal::MessageKind::Error);
    QVERIFY(Modal::messages().at(0).text.contains(path));
    QCOMPARE(contents(path).size(), FileCommands::LongestLineLimit + 1);

    // A line of 1000 characters under the same name opens, and the number of messages stays at
    // one.
    file(QStringLiteral("minified.htm"), QByteArray(1000, 'y') + "\r\n");
    QVERIFY(load(path));
    QCOMPARE(Modal::messages().size(), 1);
}

void FileCommandsTest::failedSaveKeepsPageModified()
{
    const QString path = file(QStringLiteral("sync.htm"), "old\r\n");
    PageWindow *page = load(path);
    QVERIFY(page);
    testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
    page->memo->replaceSelectedText(QStringLiteral("new "));
    // From here on syncing a file fails with EIO, until the cleanup after the test.
    DurableFile::hooks().fsync = &failingSync;
    Modal::respond(Modal::answer(QMessageBox::Ok));
    QVERIFY(!FileCommands::saveFile(testFrame()));
    QCOMPARE(Modal::messages().last().kind, Modal::MessageKind::Error);
    QVERIFY(Modal::messages().last().text.contains(path));
    // A failed sync must not cost the old content: the file still holds it in full, and the page
    // stays modified under its old name, so the user can try again.
    QCOMPARE(contents(path), QByteArray("old\r\n"));
    QVERIFY(page->memo->isModified());
    QCOMPARE(page->fileName, path);
    QCOMPARE(PageFixture::frameControl<Panel>("statusLine")->caption(),
             QStringLiteral("Saving File..."));
    // The failed save leaves its text in the status line. The frame is shared with the other
    // tests, some of which expect an empty line, so it is cleared here.
    PageFixture::frameControl<Panel>("statusLine")->setCaption(QString());
}

void FileCommandsTest::printsTheFrameToPdf()
{
    PageFixture::newPage(QStringLiteral("<P>page text</P>\r\n"));
    const QString pdf = dir.filePath(QStringLiteral("frame.pdf"));
    // The output is set on the frame's printer while the dialog is up, and printing goes on with
    // it afterwards. done() ends the dialog as accepted without a call to its accept().
    Modal::respond([pdf](QDialog *dialog) {
        testFrame().printer()->setOutputFormat(QPrinter::PdfFormat);
        testFrame().printer()->setOutputFileName(pdf);
        dialog->done(QDialog::Accepted);
    });
    FileCommands::printPages(testFrame());
    QVERIFY(contents(pdf).startsWith("%PDF"));
    // The opening bytes alone would be there in a nearly empty file too, so the size is checked as
    // well.
    QVERIFY(QFileInfo(pdf).size() > 1000);
    // The printer belongs to the frame and is used again, so a file name left in it would carry
    // over to a later print.
    testFrame().printer()->setOutputFileName(QString());
}

// Print Setup prints nothing; the printer and file chosen in it are where the next Print goes.
// The test machine has no printer, so the choice is a PDF file, as it is for such a user.
void FileCommandsTest::printSetupChoosesWhereTheNextPrintGoes()
{
    PageFixture::newPage(QStringLiteral("<P>page text</P>\r\n"));
    const QString pdf = dir.filePath(QStringLiteral("setup.pdf"));
    // Filled in while the dialog is open and compared after it has closed, when the button itself
    // may be gone.
    QString okCaption;
    Modal::respond([&](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Print Setup"));
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        QVERIFY(printers);
        QVERIFY(printers->count() > 0);
        // Takes the last entry of the printer list, which has to be the one that prints to a file.
        // The check that the file name field is enabled shows that it is.
        printers->setCurrentIndex(printers->count() - 1);
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY(file);
        QVERIFY(file->isEnabled());
        file->setText(pdf);
        okCaption = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text();
        // Modal::accept() returns a responder, which is called here directly with this dialog.
        Modal::accept()(dialog);
    });
    FileCommands::printSetup(testFrame());
    QCOMPARE(okCaption, QStringLiteral("OK"));
    // Setup alone has written no file; the PDF comes with the Print that follows.
    QVERIFY(!QFileInfo::exists(pdf));

    // This dialog is accepted as it stands, so the file name can only come from the setup before.
    Modal::respond(Modal::accept());
    FileCommands::printPages(testFrame());
    QVERIFY(contents(pdf).startsWith("%PDF"));
    QVERIFY(Modal::messages().isEmpty());
    testFrame().printer()->setOutputFileName(QString());
}

// The frame's page settings decide a new page's tab stops and whether a loaded page is
// coloured, and the status line names the limit a page is over.
void FileCommandsTest::pageSettingsReachMemoAndLoad_data()
{
    // An empty note means that the page is coloured and the status line stays empty. A text means
    // that a limit was passed and the colours are off.
    QTest::addColumn<int>("tabWidth");
    QTest::addColumn<qsizetype>("sizeLimit");
    QTest::addColumn<qsizetype>("lineLimit");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("note");
    const PageSettings defaults;
    // The x after the tabs takes one more column: 81 at stops of 2, under the limit of 100, and
    // 321 at stops of 8, over it.
    const QByteArray tabs = QByteArray(40, '\t') + "x\r\n";
    QTest::newRow("defaults, long line")
        << defaults.tabWidth << defaults.colouringSizeLimit << defaults.longLineLimit
        << QByteArray(30000, 'x') + "\r\n"
        << QStringLiteral("This page has a line over 20,000 characters and shows its markup "
                          "uncoloured (Edit, Colour Markup).");
    // Forty tabs are 80 columns at stops of 2 and 320 at stops of 8: the check counts the
    // tab stops the memo shows.
    QTest::newRow("narrow tabs keep the line short")
        << 2 << defaults.colouringSizeLimit << qsizetype(100) << tabs << QString();
    QTest::newRow("wide tabs make it long")
        << 8 << defaults.colouringSizeLimit << qsizetype(100) << tabs
        << QStringLiteral("This page has a line over 100 characters and shows its markup "
                          "uncoloured (Edit, Colour Markup).");
    // Five bytes repeated 524,288 times make 2,621,440, over the limit of 1,048,576 that this row
    // sets, while no line is long.
    QTest::newRow("lower size limit")
        << defaults.tabWidth << (qsizetype(1) << 20) << defaults.longLineLimit
        << QByteArray("<P>\r\n").repeated(1 << 19)
        << QStringLiteral(
               "This page is over 1 MB and shows its markup uncoloured (Edit, Colour Markup).");
}

void FileCommandsTest::pageSettingsReachMemoAndLoad()
{
    QFETCH(int, tabWidth);
    QFETCH(qsizetype, sizeLimit);
    QFETCH(qsizetype, lineLimit);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, note);
    PageSettings &settings = testFrame().settings();
    // The settings are the frame's own, held by reference, so a copy is kept to put them back.
    const PageSettings kept = settings;
    // Set before the load, because the page takes its tab stops, and the load its limits, from the
    // frame.
    settings.tabWidth = tabWidth;
    settings.colouringSizeLimit = sizeLimit;
    settings.longLineLimit = lineLimit;
    PageWindow *page = load(file(QStringLiteral("settings.htm"), bytes));
    // Put back before the first check, since a failing check leaves the function and later tests
    // would run with this row's settings. The checks below therefore also show that the page keeps
    // what it was given.
    settings = kept;
    QVERIFY(page);
    QCOMPARE(page->memo->findChild<QsciScintilla *>()->tabWidth(), tabWidth);
    // Colouring and note go together: the page is coloured exactly when there is nothing to tell.
    QCOMPARE(page->memo->colouring(), note.isEmpty());
    QCOMPARE(PageFixture::frameControl<Panel>("statusLine")->caption(), note);
}

KRO_TEST(FileCommandsTest)
#include "tst_filecommands.moc"
