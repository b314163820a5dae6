/*
 * Tests how TextFile decodes, encodes, reads and saves text pages, working on real files in
 * temporary folders. In the conversion tests decode() fills a TextFileFormat, and encode() uses it
 * to turn the document back into bytes. The saving tests put a file in place, call
 * TextFile::write() and then look at the content, the mode, the links and what else lies in the
 * folder. Failures are provoked by swapping system calls in TextFile::hooks(). The replacement
 * functions keep their state in variables at file level, so a test sets these before the save that
 * uses them.
 */
#include "FileFixture.h"
#include "TestMain.h"

#include "pagefile/TextFile.h"
#include "platform/Memo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

// Makes the two enums usable as column types in addColumn() and QFETCH.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LineEnding)

namespace {

using FileFixture::contents;
using FileFixture::modeOf;
using FileFixture::put;

// Everything but the file itself: a write must leave no temporary file behind.
QStringList othersIn(const QString &directory, const QString &name)
{
    // Hidden is needed because temporary names start with a dot; System adds entries such as FIFOs
    // and dangling links.
    QStringList entries = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden
                                                    | QDir::NoDotAndDotDot | QDir::System);
    // An empty result means that nothing lies beside the file. It does not show that the file
    // itself exists, so callers check its content separately.
    entries.removeAll(name);
    return entries;
}

// Stands in for fsync: it reports an I/O error and leaves the descriptor alone.
int failingCall(int)
{
    errno = EIO;
    return -1;
}
// EXDEV is what rename() gives across file systems. It makes replacing a file by renaming
// impossible while other calls still work.
int failingRename(const char *, const char *)
{
    errno = EXDEV;
    return -1;
}
// Returns the error number itself, as posix_fallocate() does, instead of -1 with errno set.
int failingFallocate(int, off_t, off_t)
{
    return ENOSPC;
}

// What a crash would leave: the folder as it is while the new content is flushed.
QString watchedFolder;
// Overwritten at each flush, so after a save it holds the listing taken at the last one.
QStringList seenWhileWriting;
// Lists the folder before the real flush and then passes its result on, so the save goes on as
// usual.
int watchingSync(int fd)
{
    seenWhileWriting
        = QDir(watchedFolder)
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    return ::fsync(fd);
}

// Writes of the new content's size stop halfway: with an error, or with the process killed.
qsizetype cutSize = 0;
// Only a write of exactly cutSize bytes is cut. With 1000 new bytes, 500 reach the file and then
// EIO is reported, while writes of the 3000 old bytes pass untouched. The old and the new content
// must therefore differ in size.
ssize_t halfThenFails(int fd, const void *buffer, size_t count, off_t offset)
{
    if (qsizetype(count) != cutSize)
        return ::pwrite(fd, buffer, count, offset);
    const ssize_t half = ::pwrite(fd, buffer, count / 2, offset);
    (void)half;
    errno = EIO;
    return -1;
}
// Cut in the same way, but _exit() ends the process at once, without destructors or exit handlers,
// so no code gets to tidy up. The parent looks for the exit status 9.
ssize_t halfThenDies(int fd, const void *buffer, size_t count, off_t offset)
{
    if (qsizetype(count) != cutSize)
        return ::pwrite(fd, buffer, count, offset);
    const ssize_t half = ::pwrite(fd, buffer, count / 2, offset);
    (void)half;
    ::_exit(9);
}
// Outlives a single test row, so it must be set to 0 before a save that counts flushes.
int syncCalls = 0;
// Calls one and two are real flushes, the third sets EIO and returns -1, and later ones are real
// again, so putting the old content back can still be flushed.
int lastSyncFails(int fd)
{
    // The copy of the old content and its record flush first; the rewrite's flush fails.
    return ++syncCalls == 3 ? (errno = EIO, -1) : ::fsync(fd);
}

// A page with a further hard link, so that saving rewrites it in place.
struct LinkedPage
{
    LinkedPage()
    {
        put(path, old);
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                 0);
    }
    // Must stay the first member: members are initialised in this order, and both paths are built
    // from the folder. Its destructor removes the folder with both links.
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("one.htm"));
    const QString other = here.filePath(QStringLiteral("two.htm"));
    // Differs from the tests' new content in length and in letter, so a mixture of the two or a
    // wrong length shows up in a comparison.
    const QByteArray old = QByteArray(3000, 'o');
};

// Lists the whole recovery folder, not the files of one page, so an empty list means that neither
// a copy nor its record is left.
QStringList recoveryEntries()
{
    return QDir(TextFile::recoveryFolder()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the test of
// the same name, which then runs once for each row.
class TextFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test row, also when a check failed and returned early. Without it a failing
    // system call would stay in force for the next test.
    void cleanup() { TextFile::resetHooks(); }

    void roundTrip_data();
    void roundTrip();
    void windows1252Characters();
    void unencodableCharacters();
    void savedTextReadsBackTheSame_data();
    void savedTextReadsBackTheSame();

    void readRefusesWhatIsNoRegularFile_data();
    void readRefusesWhatIsNoRegularFile();
    void readMissingFile();

    void writeKeepsMode_data();
    void writeKeepsMode();
    void writeThroughSymbolicLink();
    void writeThroughLinkInLinkedFolder();
    void writeKeepsHardLinks();
    void writingLeavesNothingVisible();
    void staleTemporariesGo_data();
    void staleTemporariesGo();
    void failedRewriteInPlaceKeepsOldContent_data();
    void failedRewriteInPlaceKeepsOldContent();
    void killedRewriteInPlaceLeavesCopy();
    void writeKeepsExtendedAttributes();
    void failedFlushKeepsOldContent();
    void refusedRenameRewritesInPlace();
    void noRoomKeepsOldContent();
    void fullDiskKeepsOldContent_data();
    void fullDiskKeepsOldContent();
    void writeKeepsForeignOwner();
    void readOnlyDirectoryRewritesInPlace();
    void readOnlyFileIsReported_data();
    void readOnlyFileIsReported();
    void identityNoticesChange();

private:
    // Shared by several tests and kept as long as the test object, so files from one row are still
    // there in the next. Tests that check what lies beside a file make a folder of their own.
    QTemporaryDir dir;
};

// What the page shows and saves: decoded, stored with CR LF as the memo stores it, encoded
// back. An unchanged page saves byte for byte, except that a missing final line end is added.
void TextFileTest::roundTrip_data()
{
    // The values of a row are streamed in the order of these columns, and their types must match
    // exactly.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<LineEnding>("ending");
    QTest::addColumn<QString>("text");

    const auto utf8 = TextEncoding::Utf8;
    const auto cp1252 = TextEncoding::Windows1252;
    QTest::newRow("CR LF") << QByteArray("<P>\r\nb\r\n") << QByteArray("<P>\r\nb\r\n") << utf8
                           << LineEnding::CrLf << QStringLiteral("<P>\r\nb\r\n");
    QTest::newRow("LF stays LF") << QByteArray("a\nb\n") << QByteArray("a\nb\n") << utf8
                                 << LineEnding::Lf << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("CR stays CR") << QByteArray("a\rb\r") << QByteArray("a\rb\r") << utf8
                                 << LineEnding::Cr << QStringLiteral("a\r\nb\r\n");
    // The first line end is LF, so the CR LF after b and the CR after c are saved as LF too.
    QTest::newRow("mixed take the first")
        << QByteArray("a\nb\r\nc\rd\n") << QByteArray("a\nb\nc\nd\n") << utf8 << LineEnding::Lf
        << QStringLiteral("a\r\nb\r\nc\r\nd\r\n");
    QTest::newRow("final line end added") << QByteArray("a\nb") << QByteArray("a\nb\n") << utf8
                                          << LineEnding::Lf << QStringLiteral("a\r\nb\r\n");
    // With no line end to go by, CR LF is taken, and it is also what gets added at the end.
    QTest::newRow("no line end at all") << QByteArray("abc") << QByteArray("abc\r\n") << utf8
                                        << LineEnding::CrLf << QStringLiteral("abc\r\n");
    QTest::newRow("long line whole")
        << QByteArray(300, 'x') + "\r\ny\r\n"
        << QByteArray(300, 'x') + "\r\ny\r\n"
        << utf8 << LineEnding::CrLf << QString(300, u'x') + QStringLiteral("\r\ny\r\n");
    // Covers sequences of two, three and four bytes; the last one is a surrogate pair in the
    // QString.
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\n")
                           << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\n") << utf8
                           << LineEnding::Lf << QStringLiteral("caf\u00e9 \u20ac \U0001F600\r\n");
    // The mark is missing from the text but present in the saved bytes, so the format has to
    // remember it between decode() and encode().
    QTest::newRow("UTF-8 mark kept")
        << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n") << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n") << utf8
        << LineEnding::CrLf << QStringLiteral("\u00e9\r\n");
    // Only the first mark is taken off; the second stays in the document as U+FEFF.
    QTest::newRow("two marks: the second is text")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n") << utf8 << LineEnding::CrLf
        << QStringLiteral("\ufeffx\r\n");
    // The byte E9 followed by a space is not valid UTF-8, so the whole file is read as
    // Windows-1252, where 80 is the euro sign and 93 and 94 are curly quotes.
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80 \x93q\x94\r\n")
                                  << QByteArray("caf\xe9 \x80 \x93q\x94\r\n") << cp1252
                                  << LineEnding::CrLf
                                  << QStringLiteral("caf\u00e9 \u20ac \u201cq\u201d\r\n");
    // Windows-1252 gives these five bytes no character. They become the control codes of the same
    // number, so that they can be written back unchanged.
    QTest::newRow("undefined 1252 bytes")
        << QByteArray("\x81\x8d\x8f\x90\x9d\n") << QByteArray("\x81\x8d\x8f\x90\x9d\n") << cp1252
        << LineEnding::Lf << QStringLiteral("\u0081\u008d\u008f\u0090\u009d\r\n");
    // C0 AF would be a two-byte form of the slash, which UTF-8 forbids. A lenient decoder would
    // accept it and save a different byte.
    QTest::newRow("overlong UTF-8 is 1252")
        << QByteArray("\xc0\xaf\n") << QByteArray("\xc0\xaf\n") << cp1252 << LineEnding::Lf
        << QStringLiteral("\u00c0\u00af\r\n");
    // ED A0 80 would be the surrogate U+D800, which valid UTF-8 may not contain, so the three
    // bytes are read as three characters.
    QTest::newRow("surrogate in UTF-8 is 1252")
        << QByteArray("\xed\xa0\x80\n") << QByteArray("\xed\xa0\x80\n") << cp1252 << LineEnding::Lf
        << QStringLiteral("\u00ed\u00a0\u20ac\r\n");
    // E2 82 begins a three-byte sequence whose last byte is missing. The added CR LF must not hide
    // that from the choice of encoding.
    QTest::newRow("cut-off UTF-8 is 1252")
        << QByteArray("a\xe2\x82") << QByteArray("a\xe2\x82\r\n") << cp1252 << LineEnding::CrLf
        << QStringLiteral("a\u00e2\u201a\r\n");
    // The length is given because a plain literal would end at the NUL.
    QTest::newRow("NUL survives") << QByteArray("a\0b\r\n", 5) << QByteArray("a\0b\r\n", 5) << utf8
                                  << LineEnding::CrLf << QString::fromUtf16(u"a\0b\r\n", 5);
    // The literal is split because the b would otherwise be read as a further hex digit of the
    // escape.
    QTest::newRow("inner Ctrl-Z kept")
        << QByteArray("a\x1a"
                      "b\r\n")
        << QByteArray("a\x1a"
                      "b\r\n")
        << utf8 << LineEnding::CrLf << QStringLiteral("a\u001ab\r\n");
    // Unlike the inner one above, Ctrl-Z at the very end is no part of the text, and saving does
    // not bring it back.
    QTest::newRow("final Ctrl-Z run dropped")
        << QByteArray("a\r\n\x1a\x1a") << QByteArray("a\r\n") << utf8 << LineEnding::CrLf
        << QStringLiteral("a\r\n");
    // Split after the mark because the a is a hex digit too. The length is the two bytes of the
    // mark and three code units of two bytes, 8 in all.
    QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe"
                                             "a\0\xe9\0\n\0",
                                             8)
                               << QByteArray("\xff\xfe"
                                             "a\0\xe9\0\n\0",
                                             8)
                               << TextEncoding::Utf16LittleEndian << LineEnding::Lf
                               << QStringLiteral("a\u00e9\r\n");
    QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\0a\0\r\0\n", 8)
                               << QByteArray("\xfe\xff\0a\0\r\0\n", 8)
                               << TextEncoding::Utf16BigEndian << LineEnding::CrLf
                               << QStringLiteral("a\r\n");
    // An empty text gets no final line end, so an empty file stays empty.
    QTest::newRow("empty") << QByteArray() << QByteArray() << utf8 << LineEnding::CrLf << QString();
    // Dropping the Ctrl-Z leaves nothing, and the rule for empty text applies again.
    QTest::newRow("only Ctrl-Z") << QByteArray("\x1a") << QByteArray() << utf8 << LineEnding::CrLf
                                 << QString();
}

void TextFileTest::roundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QFETCH(TextEncoding, encoding);
    QFETCH(LineEnding, ending);
    QFETCH(QString, text);

    TextFileFormat format;
    // Has to come first, since it fills the format that encode() needs below.
    const QByteArray document = TextFile::decode(file, format);
    QCOMPARE(format.encoding, encoding);
    QCOMPARE(format.lineEnding, ending);
    // The document is UTF-8 with CR LF whatever the file used; encoding and line end live in the
    // format alone.
    QCOMPARE(document, text.toUtf8());
    QCOMPARE(TextFile::encode(document, format), saved);
}

void TextFileTest::windows1252Characters()
{
    TextFileFormat format;
    QByteArray all;
    // The first byte, 80, cannot start a UTF-8 sequence, so these 128 bytes are taken as
    // Windows-1252.
    for (int byte = 0x80; byte < 0x100; ++byte)
        all += char(byte);
    const QString text = QString::fromUtf8(TextFile::decode(all, format));
    QCOMPARE(format.encoding, TextEncoding::Windows1252);
    // One character for each of the 128 bytes, and the added CR LF: 130.
    QCOMPARE(text.size(), all.size() + 2);
    QCOMPARE(text.at(0), QChar(0x20ac));
    // The last byte of the range where Windows-1252 departs from Latin-1. From A0 on, checked
    // next, byte and code point are the same number.
    QCOMPARE(text.at(0x9f - 0x80), QChar(0x0178));
    QCOMPARE(text.at(0xa0 - 0x80), QChar(0xa0));
    QCOMPARE(TextFile::encode(text.toUtf8(), format), all + "\r\n");
}

void TextFileTest::unencodableCharacters()
{
    TextFileFormat format;
    format.encoding = TextEncoding::Windows1252;
    const QString text = QStringLiteral("\u0101\U0001F600\u0080\u00e9\r\n");
    // What Windows-1252 lacks is written as a decimal character reference: U+0101 is 257, and the
    // surrogate pair gives the single number 128512. U+0080 needs one as well, because the byte 80
    // means the euro sign. The last letter has a byte of its own, E9.
    QCOMPARE(TextFile::encode(text.toUtf8(), format), QByteArray("&#257;&#128512;&#128;\xe9\r\n"));
}

// Whatever a file holds, the text saved from it reads back as the same text, and saving
// that again writes the same bytes. A file with a UTF-16 mark stays UTF-16 with all its
// code units, a lone surrogate and a final odd byte included.
void TextFileTest::savedTextReadsBackTheSame_data()
{
    QTest::addColumn<QByteArray>("file");
    // An empty value here means that the file is saved unchanged.
    QTest::addColumn<QByteArray>("saved");
    // After the mark come the unit 0A61 and a single byte 62, which is completed with a zero byte.
    // The 0A is half of a unit and no line end, so CR LF is added: 10 bytes.
    QTest::newRow("odd length after the mark")
        << QByteArray("\xff\xfe\x61\x0a\x62") << QByteArray("\xff\xfe\x61\x0a\x62\0\r\0\n\0", 10);
    // The units are 2D3D, 00D8, 0DDE and 0A00, and the last byte becomes the unit 0000. The bytes
    // 0D and 0A occur but never as a unit, so a line end is added: 11 bytes, one to fill up and
    // four for CR LF make 16.
    QTest::newRow("odd length with a pair")
        << QByteArray("\xff\xfe\x3d\x2d\xd8\x00\xde\x0d\x00\x0a\x00", 11)
        << QByteArray("\xff\xfe\x3d\x2d\xd8\x00\xde\x0d\x00\x0a\x00\x00\r\0\n\0", 16);
    // D800 is followed by a plain A. A converter that puts U+FFFD in place of a lone surrogate
    // would change the file.
    QTest::newRow("lone high surrogate")
        << QByteArray("\xff\xfe\x00\xd8\x41\x00\x0d\x00\x0a\x00", 10)
        << QByteArray("\xff\xfe\x00\xd8\x41\x00\x0d\x00\x0a\x00", 10);
    QTest::newRow("lone low surrogate, big-endian")
        << QByteArray("\xfe\xff\xdc\x00\x00\x0a", 6) << QByteArray("\xfe\xff\xdc\x00\x00\x0a", 6);
    // DC00 before D800 is no pair, so both units have to survive as lone surrogates, in this
    // order.
    QTest::newRow("pair reversed") << QByteArray("\xff\xfe\x00\xdc\x00\xd8", 6)
                                   << QByteArray("\xff\xfe\x00\xdc\x00\xd8\r\0\n\0", 10);
    // The text is empty, so no line end is added, but the mark stays and keeps the file UTF-16.
    QTest::newRow("mark alone") << QByteArray("\xff\xfe") << QByteArray("\xff\xfe");
    // FF FD is one bit away from a mark. It must be read as two characters, not as UTF-16.
    QTest::newRow("1252 lookalike mark") << QByteArray("\xff\xfd\x0a") << QByteArray();
    // With the Ctrl-Z gone, E2 82 is followed by CR LF and is still invalid UTF-8, so the saved
    // file is read as Windows-1252 again.
    QTest::newRow("cut-off UTF-8 before Ctrl-Z")
        << QByteArray("\xe2\x82\x1a") << QByteArray("\xe2\x82\r\n");
}

void TextFileTest::savedTextReadsBackTheSame()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    TextFileFormat format;
    const QByteArray document = TextFile::decode(file, format);
    const QByteArray written = TextFile::encode(document, format);
    QCOMPARE(written, saved.isEmpty() ? file : saved);
    TextFileFormat again;
    // Reads the saved bytes with a fresh format, so what matters has to be found in the bytes
    // themselves and cannot be carried over from the first reading.
    QCOMPARE(TextFile::decode(written, again), document);
    QCOMPARE(again.encoding, format.encoding);
    QCOMPARE(TextFile::encode(document, again), written);
}

void TextFileTest::readRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("path");
    // This device never reaches an end, so reading until the end of the file would not return.
    QTest::newRow("device") << QStringLiteral("/dev/zero");
    QTest::newRow("folder") << QStringLiteral("folder");
    // Opening a FIFO for reading normally waits for a writer. There is none here, so a plain open
    // would hang the test.
    QTest::newRow("FIFO") << QStringLiteral("fifo");
}

void TextFileTest::readRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, path);
    // Fails harmlessly from the second row on, when the folder is already there; the FIFO is
    // likewise made only once.
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    if (!QFileInfo::exists(fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Row values without a leading slash are names in the shared folder.
    if (!path.startsWith(u'/'))
        path = dir.filePath(path);

    QByteArray bytes;
    FileIdentity identity;
    TextFileError error;
    bool created = false;
    // Passing the flag permits creating a missing file; for something that exists but cannot be
    // read it has to stay false.
    QVERIFY(!TextFile::read(path, bytes, identity, error, &created));
    QVERIFY(!created);
    QCOMPARE(error.fileName, path);
    QVERIFY(!error.reason.isEmpty());
    QVERIFY(error.message(QStringLiteral("x")).contains(path));
}

void TextFileTest::readMissingFile()
{
    const QString path = dir.filePath(QStringLiteral("missing.htm"));
    QByteArray bytes;
    FileIdentity identity;
    TextFileError error;
    // Without the flag a missing file is an error and is not created. With it, below, the same
    // call makes an empty file and says so.
    QVERIFY(!TextFile::read(path, bytes, identity, error));
    QCOMPARE(error.code, ENOENT);
    QVERIFY(!QFileInfo::exists(path));

    bool created = false;
    QVERIFY(TextFile::read(path, bytes, identity, error, &created));
    QVERIFY(created);
    QVERIFY(bytes.isEmpty());
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TextFileTest::writeKeepsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("0640") << 0640 << false;
    QTest::newRow("2755") << 02755 << false;
    QTest::newRow("0600 sticky") << 01600 << false;
    // Rewritten in place: the write itself must not cost the setgid bit.
    QTest::newRow("2755 hard-linked") << 02755 << true;
}

void TextFileTest::writeKeepsMode()
{
    QFETCH(int, mode);
    QFETCH(bool, hardLinked);
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("mode.htm"));
    put(path, "old");
    const QString other = here.filePath(QStringLiteral("other.htm"));
    if (hardLinked)
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                 0);
    // Set explicitly after the file exists, since the umask plays no part in chmod().
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    // A chmod() that succeeds may still drop bits, such as setgid for a group the user is not in.
    // Then there is nothing to preserve.
    if (modeOf(path) != mode_t(mode))
        QSKIP("The file system does not keep this mode.");
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(TextFile::write(path, "new content", identity, error), qPrintable(error.reason));
    QCOMPARE(contents(path), QByteArray("new content"));
    // Linux takes the setgid bit off a group-executable file when an ordinary user writes to it,
    // so a rewrite in place has to set the mode again afterwards.
    QCOMPARE(modeOf(path), mode_t(mode));
    QCOMPARE(othersIn(here.path(), QStringLiteral("mode.htm")),
             hardLinked ? QStringList { QStringLiteral("other.htm") } : QStringList());
    if (hardLinked)
        QCOMPARE(contents(other), QByteArray("new content"));
}

void TextFileTest::writeThroughSymbolicLink()
{
    QTemporaryDir here;
    const QString target = here.filePath(QStringLiteral("target.htm"));
    const QString link = here.filePath(QStringLiteral("link.htm"));
    put(target, "old");
    QVERIFY(QFile::link(QStringLiteral("target.htm"), link));
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(TextFile::write(link, "new", identity, error), qPrintable(error.reason));
    // Renaming a new file over the link would turn the link into a regular file and leave the
    // target with its old content.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(target), QByteArray("new"));
    QCOMPARE(QDir(here.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             QStringList({ QStringLiteral("link.htm"), QStringLiteral("target.htm") }));
}

// W/a -> b/c and W/b/c/link.htm -> ../t.htm: the link's ".." leaves b/c, the real folder
// holding it, so the save reaches W/b/t.htm as every other program would.
void TextFileTest::writeThroughLinkInLinkedFolder()
{
    QTemporaryDir here;
    const QDir top(here.path());
    QVERIFY(top.mkpath(QStringLiteral("b/c")));
    QVERIFY(QFile::link(QStringLiteral("b/c"), top.filePath(QStringLiteral("a"))));
    put(top.filePath(QStringLiteral("b/t.htm")), "old line\r\n");
    QVERIFY(QFile::link(QStringLiteral("../t.htm"), top.filePath(QStringLiteral("b/c/link.htm"))));
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(TextFile::write(top.filePath(QStringLiteral("a/link.htm")), "new line\r\n", identity,
                             error),
             qPrintable(error.reason));
    QCOMPARE(contents(top.filePath(QStringLiteral("b/t.htm"))), QByteArray("new line\r\n"));
    // Shortening a/../t.htm as text would lead to this path, outside b; nothing may be created
    // there.
    QVERIFY(!QFileInfo::exists(top.filePath(QStringLiteral("t.htm"))));
    // The identity handed back belongs to the file at the end of the links.
    QCOMPARE(identity, TextFile::identityOf(top.filePath(QStringLiteral("b/t.htm"))));
}

void TextFileTest::writeKeepsHardLinks()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("one.htm"));
    const QString other = here.filePath(QStringLiteral("two.htm"));
    // Longer than the new content, 26 bytes against 3, so a rewrite that did not shorten the file
    // would leave a tail.
    put(path, "old content that is longer");
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(TextFile::write(path, "new", identity, error), qPrintable(error.reason));
    QCOMPARE(contents(path), QByteArray("new"));
    // Replacing the file by a rename would leave this second name with the old content, so both
    // names must show the new one.
    QCOMPARE(contents(other), QByteArray("new"));
}

void TextFileTest::writingLeavesNothingVisible()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old");
    watchedFolder = here.path();
    TextFile::hooks().fsync = &watchingSync;
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(TextFile::write(path, "new", identity, error), qPrintable(error.reason));
    QCOMPARE(contents(path), QByteArray("new"));
    // While its content was being flushed, the new file had no name in the folder. The list also
    // proves that the hook ran, since it would otherwise lack page.htm.
    QCOMPARE(seenWhileWriting, QStringList { QStringLiteral("page.htm") });
}

// A temporary file of a save that never finished goes at the next save of that file, when
// it is ours and no save holds it; others' files and running saves' files stay.
void TextFileTest::staleTemporariesGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("removed");
    // The name is a dot, the page's name, .kro- and six characters. The row with seven must not
    // match.
    QTest::newRow("stale") << ".page.htm.kro-a1B2c3" << false << true;
    QTest::newRow("held by a running save") << ".page.htm.kro-a1B2c3" << true << false;
    QTest::newRow("another file's") << ".other.htm.kro-a1B2c3" << false << false;
    QTest::newRow("not our pattern") << ".page.htm.kro-a1B2c3x" << false << false;
    QTest::newRow("copy of old content") << ".page.htm.kro-backup-a1B2c3" << false << false;
}

void TextFileTest::staleTemporariesGo()
{
    QFETCH(QString, name);
    QFETCH(bool, locked);
    QFETCH(bool, removed);
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old");
    put(here.filePath(name), "left behind");
    // Open in every row, but locked in one only: an open file alone does not protect a leftover,
    // the lock does.
    QFile holder(here.filePath(name));
    QVERIFY(holder.open(QIODevice::ReadOnly));
    if (locked)
        QCOMPARE(::flock(holder.handle(), LOCK_EX), 0);
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(TextFile::write(path, "new", identity, error), qPrintable(error.reason));
    QCOMPARE(QFileInfo::exists(here.filePath(name)), !removed);
}

// A file with a further hard link is rewritten in place. A rewrite that fails part way puts
// the old content back, in both links, and leaves no copy behind.
void TextFileTest::failedRewriteInPlaceKeepsOldContent_data()
{
    QTest::addColumn<bool>("writeFails");
    QTest::newRow("write fails halfway") << true;
    QTest::newRow("flush fails") << false;
}

void TextFileTest::failedRewriteInPlaceKeepsOldContent()
{
    QFETCH(bool, writeFails);
    const LinkedPage page;
    const QString &path = page.path;
    const QByteArray &old = page.old;
    const QByteArray fresh(1000, 'n');
    // Lets only writes of the new content's size fail, so that the copy can be made and the old
    // content put back.
    cutSize = fresh.size();
    syncCalls = 0;
    if (writeFails)
        TextFile::hooks().pwrite = &halfThenFails;
    else
        TextFile::hooks().fsync = &lastSyncFails;
    FileIdentity identity;
    TextFileError error;
    QVERIFY(!TextFile::write(path, fresh, identity, error));
    QCOMPARE(error.code, EIO);
    // The old 3000 bytes have to be back in full length, although the new content has only 1000.
    QCOMPARE(contents(path), old);
    QCOMPARE(contents(page.other), old);
    QCOMPARE(othersIn(page.here.path(), QStringLiteral("one.htm")),
             QStringList { QStringLiteral("two.htm") });
    QCOMPARE(recoveryEntries(), QStringList());
}

// kill -9 halfway through a rewrite in place: the old content is whole in a copy that the
// next start finds.
void TextFileTest::killedRewriteInPlaceLeavesCopy()
{
    const LinkedPage page;
    const QString &path = page.path;
    const QByteArray &old = page.old;
    const QByteArray fresh(1000, 'n');
    cutSize = fresh.size();
    // With an empty name recoveryEntries() would list the working directory.
    QVERIFY(!TextFile::recoveryFolder().isEmpty());
    const pid_t child = ::fork();
    // The hook set here changes the child's memory alone. The child has to end by _exit() even if
    // the write returns, or it would run the remaining tests and remove the parent's folder.
    if (child == 0) {
        TextFile::hooks().pwrite = &halfThenDies;
        FileIdentity identity;
        TextFileError error;
        TextFile::write(path, fresh, identity, error);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Status 9 shows that the write was really cut; 0 would mean that the save ran through.
    QCOMPARE(WEXITSTATUS(status), 9);
    // 500 new bytes are followed by the old ones from position 500 on. The length is still 3000,
    // so the file is not emptied before the new content goes in.
    QCOMPARE(contents(path), QByteArray(500, 'n') + old.mid(500));

    const QList<TextFile::LeftCopy> left = TextFile::leftCopies();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.at(0).target, path);
    QCOMPARE(contents(left.at(0).copy), old);
    // Has to clear both the copy and its record, so the page's folder and the recovery folder are
    // checked afterwards.
    TextFile::discardLeftCopy(left.at(0));
    QCOMPARE(othersIn(page.here.path(), QStringLiteral("one.htm")),
             QStringList { QStringLiteral("two.htm") });
    QCOMPARE(recoveryEntries(), QStringList());
}

void TextFileTest::writeKeepsExtendedAttributes()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("attributes.htm"));
    put(path, "old");
    const QByteArray name = QFile::encodeName(path);
    // The length 5 leaves out the closing NUL; the zeroed buffer below supplies it for the
    // comparison.
    if (::setxattr(name.constData(), "user.kro.test", "value", 5, 0) != 0)
        QSKIP("The file system takes no user attributes.");
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(TextFile::write(path, "new", identity, error), qPrintable(error.reason));
    char value[16] = {};
    // Attributes belong to the file and not to its name, so a new file put in its place needs them
    // copied.
    QCOMPARE(::getxattr(name.constData(), "user.kro.test", value, sizeof value), ssize_t(5));
    QCOMPARE(QByteArray(value), QByteArray("value"));
}

void TextFileTest::failedFlushKeepsOldContent()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old");
    TextFile::hooks().fsync = &failingCall;
    FileIdentity identity;
    TextFileError error;
    QVERIFY(!TextFile::write(path, "new", identity, error));
    QCOMPARE(error.code, EIO);
    QCOMPARE(error.fileName, path);
    // The reason has to name the step that failed, not just the error.
    QVERIFY(error.reason.contains(QStringLiteral("flushed")));
    // The flush comes before the new content takes the old one's place, so a failing one costs
    // nothing.
    QCOMPARE(contents(path), QByteArray("old"));
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")), QStringList());
}

void TextFileTest::refusedRenameRewritesInPlace()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old content");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    // Saving by replacement now fails at its last step, and the save has to fall back to rewriting
    // the file itself.
    TextFile::hooks().rename = &failingRename;
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(TextFile::write(path, "new", identity, error), qPrintable(error.reason));
    QCOMPARE(contents(path), QByteArray("new"));
    QCOMPARE(modeOf(path), mode_t(0640));
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")), QStringList());

    // A new file cannot be rewritten in place: the refusal is reported.
    FileIdentity unused;
    // The rename hook is still in force. With no old file to fall back on, the error code of the
    // rename comes through.
    QVERIFY(!TextFile::write(here.filePath(QStringLiteral("new.htm")), "x", unused, error));
    QCOMPARE(error.code, EXDEV);
    // Leaves out page.htm only, so this also shows that new.htm was not created.
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")), QStringList());
}

void TextFileTest::noRoomKeepsOldContent()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old content");
    TextFile::hooks().rename = &failingRename;
    // The refused rename leads to the rewrite in place, and there reserving room for 100000 bytes
    // fails. The 11 old bytes must survive that.
    TextFile::hooks().fallocate = &failingFallocate;
    FileIdentity identity;
    TextFileError error;
    QVERIFY(!TextFile::write(path, QByteArray(100000, 'n'), identity, error));
    QCOMPARE(error.code, ENOSPC);
    QCOMPARE(contents(path), QByteArray("old content"));
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")), QStringList());
}

// On a real small file system (TMPDIR on a tiny tmpfs): the disk fills during the write.
void TextFileTest::fullDiskKeepsOldContent_data()
{
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("replaced") << false;
    QTest::newRow("rewritten in place") << true;
}

void TextFileTest::fullDiskKeepsOldContent()
{
    QFETCH(bool, hardLinked);
    QTemporaryDir here;
    struct statvfs disk;
    QCOMPARE(::statvfs(QFile::encodeName(here.path()).constData(), &disk), 0);
    const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    // The test fills the disk and holds that many bytes in memory, so it runs only with at most 16
    // MiB free.
    if (free > (qint64(16) << 20))
        QSKIP("Needs TMPDIR on a file system with little room.");
    const QString path = here.filePath(QStringLiteral("page.htm"));
    const QByteArray old(4096, 'o');
    put(path, old);
    if (hardLinked)
        QVERIFY(::link(QFile::encodeName(path).constData(),
                       QFile::encodeName(here.filePath(QStringLiteral("other.htm"))).constData())
                == 0);
    FileIdentity identity;
    TextFileError error;
    // Asks for 64 KiB more than was free before the old page was put there, so the content cannot
    // fit either way.
    QVERIFY(!TextFile::write(path, QByteArray(free + 65536, 'n'), identity, error));
    QCOMPARE(error.code, ENOSPC);
    QVERIFY(error.message(QString()).contains(path));
    QCOMPARE(contents(path), old);
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")),
             hardLinked ? QStringList { QStringLiteral("other.htm") } : QStringList());
}

void TextFileTest::writeKeepsForeignOwner()
{
    if (::geteuid() != 0)
        QSKIP("Only the superuser can give a file to another user.");
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("theirs.htm"));
    put(path, "old");
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(TextFile::write(path, "new", identity, error), qPrintable(error.reason));
    struct stat st;
    QCOMPARE(::stat(name.constData(), &st), 0);
    // A new file made by the superuser would belong to the superuser, so owner and group have to
    // be carried over if the file is replaced.
    QCOMPARE(st.st_uid, uid_t(65534));
    QCOMPARE(st.st_gid, gid_t(65534));
    QCOMPARE(contents(path), QByteArray("new"));
}

void TextFileTest::readOnlyDirectoryRewritesInPlace()
{
    if (::geteuid() == 0)
        QSKIP("Folder permissions do not bind the superuser.");
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old");
    // Without write permission the folder takes no new name and no rename, but the file in it can
    // still be opened for writing.
    QVERIFY(QFile::setPermissions(here.path(), QFile::ReadOwner | QFile::ExeOwner));
    FileIdentity identity;
    TextFileError error;
    const bool written = TextFile::write(path, "new", identity, error);
    // Given back before any check, because a failing check returns at once and the temporary
    // folder could then not be removed.
    QFile::setPermissions(here.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(written, qPrintable(error.reason));
    QCOMPARE(contents(path), QByteArray("new"));
}

void TextFileTest::readOnlyFileIsReported_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::newRow("read-only folder") << false;
    // The folder would take a replacement, but the file itself is protected.
    QTest::newRow("writable folder") << true;
}

void TextFileTest::readOnlyFileIsReported()
{
    QFETCH(bool, folderWritable);
    if (::geteuid() == 0)
        QSKIP("File permissions do not bind the superuser.");
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old");
    if (!folderWritable)
        QVERIFY(QFile::setPermissions(here.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Comes after put(), which still needs to write the file.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    FileIdentity identity;
    TextFileError error;
    const bool written = TextFile::write(path, "new", identity, error);
    QFile::setPermissions(here.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    // In the writable folder a rename would succeed despite the file's mode, so the save has to
    // look at the file's own permission.
    QCOMPARE(error.code, EACCES);
    QCOMPARE(contents(path), QByteArray("old"));
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")), QStringList());
}

void TextFileTest::identityNoticesChange()
{
    const QString path = dir.filePath(QStringLiteral("identity.htm"));
    FileIdentity written;
    TextFileError error;
    QVERIFY(TextFile::write(path, "one", written, error));
    // The identity that a save hands back has to equal a fresh look at the disk, or the program's
    // own save would pass for a change from outside.
    QCOMPARE(TextFile::identityOf(path), written);
    QVERIFY(TextFile::write(path, "two!", written, error));
    const FileIdentity before = written;
    // Written without TextFile, as another program would do it.
    put(path, "changed elsewhere");
    QVERIFY(TextFile::identityOf(path) != before);
    QFile::remove(path);
    // A missing file gives an identity marked as not known.
    QVERIFY(!TextFile::identityOf(path).known);
}

// The class is declared in a source file, so its moc output is included below, after the class.
KRO_TEST(TextFileTest)
#include "tst_textfile.moc"
