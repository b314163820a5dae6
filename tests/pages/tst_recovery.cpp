// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixture.h"
#include "PageFixture.h"
#include "TestMain.h"

#include "pagefile/DurableFile.h"
#include "pagefile/TextCodec.h"
#include "pages/FileCommands.h"
#include "pages/Recovery.h"
#include "platform/Panel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LineEnding)
Q_DECLARE_METATYPE(QList<Modal::Responder>)
Q_DECLARE_METATYPE(Recovery::RecoveryContent)

namespace {

using FileFixture::contents;
using FileFixture::modeOf;
using FileFixture::put;

// The bytes of a literal, NUL characters included.
template<std::size_t N> QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

// A recovery file of the form given, field by field, around the document "text\r\n"; from
// the third form on, the document's length in the header and an empty digest and line-end
// map after it.
QByteArray recoveryFile(int form, const QByteArray &encoding, const QByteArray &lineEnding)
{
    QList<QByteArray> fields = { "/web/a.htm", "a.htm", encoding, "1", lineEnding, "/web/a.htm",
                                 "1",          "7",     "8",      "9", "10" };
    const QByteArray document = "text\r\n";
    if (form >= 3)
        fields.append(QByteArray::number(document.size()).rightJustified(20, '0'));
    QByteArray out = "KRO recovery " + QByteArray::number(form) + '\n';
    for (const QByteArray &field : fields)
        out += field + '\0';
    out += document;
    return form >= 3 ? out + QByteArray(2, '\0') : out;
}

// Set in the copy of this test that signalsKeepModifiedPages runs: the folder it keeps its
// recovery files in.
const char *const SignalledChild = "KRO_SIGNALLED_CHILD";
const QByteArray ChildReady = "KRO child ready";
const QByteArray SignalledText = "kept by the signal\r\n";

ssize_t noRoom(int, const void *, size_t, off_t)
{
    errno = ENOSPC;
    return -1;
}

// The frame's status line: the panel whose caption starts so.
bool statusShows(const QString &start)
{
    const QList<Panel *> panels = testFrame().findChildren<Panel *>();
    return std::any_of(panels.begin(), panels.end(),
                       [&](const Panel *panel) { return panel->caption().startsWith(start); });
}

QStringList folderEntries()
{
    return QDir(DurableFile::recoveryFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class RecoveryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        PageFixture::closeAllPages();
        Recovery::flush();
        for (const QString &name : folderEntries())
            QFile::remove(DurableFile::recoveryFolder() + u'/' + name);
    }

    void recoveryFileHoldsThePage();
    void damagedRecoveryFileIsRefused_data();
    void damagedRecoveryFileIsRefused();
    void storedFormIsRead_data();
    void storedFormIsRead();
    void unknownEncodingIsReported();
    void leftPageOfUnknownFormIsKept_data();
    void leftPageOfUnknownFormIsKept();
    void recoveredPageKeepsItsLineEnds_data();
    void recoveredPageKeepsItsLineEnds();
    void modifiedPageIsKeptUntilSavedOrDropped();
    void loadedPageKeepsNothing();
    void leftPagesOpenModifiedWithTheirFile();
    void leftPagesStayUntilDiscardIsConfirmed_data();
    void leftPagesStayUntilDiscardIsConfirmed();
    void staleLocksGo();
    void failingRecoveryIsToldOnce();
    void signalsKeepModifiedPages_data();
    void signalsKeepModifiedPages();

private:
    QTemporaryDir dir;
};

void RecoveryTest::recoveryFileHoldsThePage()
{
    Recovery::RecoveredPage page;
    // A name that is not UTF-8 keeps its bytes (FileNames).
    page.fileName = QStringLiteral("/web/caf\u00e9/d") + QChar(0xdce9) + QStringLiteral(".htm");
    page.caption = QStringLiteral("caf\u00e9.htm");
    page.format.identityPath = page.fileName;
    page.format.identity = { true, 7, 123456789012, 42, 1700000000123456789 };
    // Lines that end differently, and the digest of what was read.
    const QByteArray file("a\0b\n\xc3\xa9\r\nc\r", 10);
    page.document = TextCodec::decode(file, page.format);
    QVERIFY(!page.format.lineEnds.isEmpty());
    page.format.encoding = TextEncoding::Utf16BigEndian;
    page.format.byteOrderMark = true;
    page.format.digest = ContentDigest::of(file);
    Recovery::RecoveredPage back;
    QCOMPARE(Recovery::decodeRecovery(Recovery::encodeRecovery(page), back),
             Recovery::RecoveryContent::Page);
    QCOMPARE(back.fileName, page.fileName);
    QCOMPARE(back.caption, page.caption);
    QCOMPARE(back.format.encoding, page.format.encoding);
    QCOMPARE(back.format.byteOrderMark, true);
    QCOMPARE(back.format.lineEnding, page.format.lineEnding);
    QCOMPARE(back.format.identityPath, page.format.identityPath);
    QCOMPARE(back.format.identity, page.format.identity);
    QCOMPARE(back.format.digest.value(), page.format.digest.value());
    QCOMPARE(back.document, page.document);
    QCOMPARE(TextCodec::encode(back.document, back.format),
             TextCodec::encode(page.document, page.format));
}

void RecoveryTest::damagedRecoveryFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another file") << QByteArray("<HTML>\r\n");
    QTest::newRow("cut off in the header") << bytes("KRO recovery 1\n/a.htm\0a.htm\0");
    QTest::newRow("encoding number out of range") << bytes("KRO recovery 1\n\0\0"
                                                           "9\0"
                                                           "0\0"
                                                           "0\0\0"
                                                           "0\0"
                                                           "0\0"
                                                           "0\0"
                                                           "0\0"
                                                           "0\0");
    QTest::newRow("no form number") << bytes("KRO recovery x\n");
    QTest::newRow("document longer than the file")
        << recoveryFile(3, "utf-8", "0").replace("00000000000000000006", "00000000000000000099");
}

void RecoveryTest::damagedRecoveryFileIsRefused()
{
    QFETCH(QByteArray, bytes);
    Recovery::RecoveredPage page;
    QCOMPARE(Recovery::decodeRecovery(bytes, page), Recovery::RecoveryContent::Damaged);
}

// Files of the first form, left by an older version, number the encoding; the later forms
// name it, and the third gives the document's length. Each reads back the same page, and the
// third form is what is written.
void RecoveryTest::storedFormIsRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<LineEnding>("lineEnding");
    QTest::addColumn<bool>("written");
    QTest::newRow("numbered UTF-8, CR LF")
        << recoveryFile(1, "0", "0") << TextEncoding::Utf8 << LineEnding::CrLf << false;
    QTest::newRow("numbered UTF-16 LE, LF")
        << recoveryFile(1, "1", "1") << TextEncoding::Utf16LittleEndian << LineEnding::Lf << false;
    QTest::newRow("numbered UTF-16 BE, CR")
        << recoveryFile(1, "2", "2") << TextEncoding::Utf16BigEndian << LineEnding::Cr << false;
    QTest::newRow("numbered Windows-1252")
        << recoveryFile(1, "3", "0") << TextEncoding::Windows1252 << LineEnding::CrLf << false;
    QTest::newRow("named UTF-8") << recoveryFile(2, "utf-8", "0") << TextEncoding::Utf8
                                 << LineEnding::CrLf << false;
    QTest::newRow("named Windows-1252") << recoveryFile(2, "windows-1252", "1")
                                        << TextEncoding::Windows1252 << LineEnding::Lf << false;
    QTest::newRow("with length, UTF-8")
        << recoveryFile(3, "utf-8", "0") << TextEncoding::Utf8 << LineEnding::CrLf << true;
    QTest::newRow("with length, UTF-16 LE")
        << recoveryFile(3, "utf-16le", "1") << TextEncoding::Utf16LittleEndian << LineEnding::Lf
        << true;
    QTest::newRow("with length, UTF-16 BE")
        << recoveryFile(3, "utf-16be", "2") << TextEncoding::Utf16BigEndian << LineEnding::Cr
        << true;
    QTest::newRow("with length, Windows-1252")
        << recoveryFile(3, "windows-1252", "1") << TextEncoding::Windows1252 << LineEnding::Lf
        << true;
    // Line ends for more lines than the document has: the page is there, without the map.
    QTest::newRow("with length, line ends that do not fit")
        << recoveryFile(3, "utf-8", "0").chopped(1) + bytes("01\0") << TextEncoding::Utf8
        << LineEnding::CrLf << false;
    // Cut short after the document: the page is there, without digest or map.
    QTest::newRow("with length, cut after the document")
        << recoveryFile(3, "utf-8", "0").chopped(2) << TextEncoding::Utf8 << LineEnding::CrLf
        << false;
}

void RecoveryTest::storedFormIsRead()
{
    QFETCH(QByteArray, file);
    QFETCH(TextEncoding, encoding);
    QFETCH(LineEnding, lineEnding);
    QFETCH(bool, written);
    Recovery::RecoveredPage page;
    QCOMPARE(Recovery::decodeRecovery(file, page), Recovery::RecoveryContent::Page);
    QCOMPARE(page.fileName, QStringLiteral("/web/a.htm"));
    QCOMPARE(page.caption, QStringLiteral("a.htm"));
    QCOMPARE(page.format.encoding, encoding);
    QCOMPARE(page.format.byteOrderMark, true);
    QCOMPARE(page.format.lineEnding, lineEnding);
    QCOMPARE(page.format.identityPath, QStringLiteral("/web/a.htm"));
    QCOMPARE(page.format.identity, (FileIdentity { true, 7, 8, 9, 10 }));
    QCOMPARE(page.document, QByteArray("text\r\n"));
    QVERIFY(page.format.lineEnds.isEmpty());
    QVERIFY(!page.format.digest.known());
    if (written)
        QCOMPARE(Recovery::encodeRecovery(page), file);
}

void RecoveryTest::unknownEncodingIsReported()
{
    Recovery::RecoveredPage page;
    QByteArray name;
    QCOMPARE(Recovery::decodeRecovery(recoveryFile(3, "utf-7", "0"), page, &name),
             Recovery::RecoveryContent::UnknownEncoding);
    QCOMPARE(name, QByteArray("utf-7"));
    QCOMPARE(page.fileName, QStringLiteral("/web/a.htm"));
    QCOMPARE(page.caption, QStringLiteral("a.htm"));
    QVERIFY(page.document.isEmpty());
}

// A left page whose encoding this version does not know, or whose file a later version
// wrote, is not offered, since saving it in a guessed form would damage the file; a note says
// why, and its recovery file stays. The other left pages are offered as ever.
void RecoveryTest::leftPageOfUnknownFormIsKept_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("noted");
    QTest::newRow("unknown encoding")
        << recoveryFile(3, "utf-7", "0") << "(/web/a.htm, encoding \"utf-7\")";
    QTest::newRow("later form") << QByteArray("KRO recovery 4\nwhat a later version keeps")
                                << "(written by a later version)";
}

void RecoveryTest::leftPageOfUnknownFormIsKept()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, noted);
    const QString folder = DurableFile::recoveryFolder();
    const QString unknown = folder + QStringLiteral("/page-4-gone.page");
    put(unknown, file);
    put(folder + QStringLiteral("/page-4-gone.lock"), QByteArray());
    Recovery::RecoveredPage known;
    known.caption = QStringLiteral("New Page");
    known.document = "never saved\r\n";
    put(folder + QStringLiteral("/page-5-gone.page"), Recovery::encodeRecovery(known));

    Modal::respond(Modal::answer(QMessageBox::Ok));
    Modal::respond(Modal::answer(QMessageBox::Yes));
    Recovery::offerLeftPages(testFrame());
    QCOMPARE(Modal::messages().size(), 2);
    const Modal::MessageRecord note = Modal::messages().at(0);
    QCOMPARE(note.kind, Modal::MessageKind::Warning);
    QVERIFY(note.text.contains(unknown + u' ' + noted));
    QVERIFY(!note.text.contains(QStringLiteral("New Page")));
    QVERIFY(!Modal::messages().at(1).text.contains(QStringLiteral("a.htm")));
    QCOMPARE(testFrame().pageCount(), 1);
    QCOMPARE(testFrame().pages().at(0)->memo->documentUtf8(), QByteArrayView("never saved\r\n"));
    QCOMPARE(contents(unknown), file);
    QVERIFY(QFile::exists(folder + QStringLiteral("/page-4-gone.lock")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/page-5-gone.page")));
}

// A file whose lines end differently, edited, kept by recovery, and opened again after the
// program was killed: Save writes each untouched line with its own end, as it would have
// before the crash.
void RecoveryTest::recoveredPageKeepsItsLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");
    // Positions in "a\r\nbb\r\nc\r\nd\r\n", as the page holds the file.
    const QByteArray mixed("a\r\nbb\nc\r\nd\n");
    QTest::newRow("a line edited") << mixed << 7 << "C" << QByteArray("a\r\nbb\nCc\r\nd\n");
    QTest::newRow("a line split") << mixed << 4 << "\r\n" << QByteArray("a\r\nb\nb\nc\r\nd\n");
    QTest::newRow("the unended last line edited")
        << QByteArray("a\r\nb\nc") << 6 << "C" << QByteArray("a\r\nb\nCc\r\n");
}

void RecoveryTest::recoveredPageKeepsItsLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, start);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    const QString path = dir.filePath(QStringLiteral("mixed.htm"));
    put(path, bytes);
    PageWindow *page = testFrame().newPage();
    bool ok = false;
    FileCommands::loadPage(path, ok, *page);
    QVERIFY(ok);
    page->memo->setSelectionStart(start);
    page->memo->replaceSelectedText(typed);
    page->recovery->writeNow();
    Recovery::flush();
    // What the killed program leaves: its recovery file, with its lock free.
    const QByteArray left = contents(page->recovery->recoveryFile());
    page->memo->setModified(false);
    PageFixture::closeAllPages();
    Recovery::flush();
    const QString folder = DurableFile::recoveryFolder();
    put(folder + QStringLiteral("/page-8-gone.page"), left);
    put(folder + QStringLiteral("/page-8-gone.lock"), QByteArray());

    Modal::respond(Modal::answer(QMessageBox::Yes));
    Recovery::offerLeftPages(testFrame());
    QCOMPARE(testFrame().pageCount(), 1);
    PageWindow *recovered = testFrame().pages().at(0);
    QCOMPARE(recovered->fileName, path);
    testFrame().mdiArea()->setActiveSubWindow(recovered->subWindow());
    QVERIFY(FileCommands::saveFile(testFrame()));
    QCOMPARE(Modal::unansweredDialogs(), 0);
    QCOMPARE(contents(path), saved);
}

// Typing writes the recovery file once the changes pause; Save removes it, and so does
// closing the page with its changes dropped.
void RecoveryTest::modifiedPageIsKeptUntilSavedOrDropped()
{
    const QString path = dir.filePath(QStringLiteral("kept.htm"));
    put(path, "old\r\n");
    PageWindow *page = PageFixture::newPage(QStringLiteral("old\r\n"));
    page->fileName = path;
    page->setCaption(QStringLiteral("kept.htm"));
    QTest::keyClicks(page->memo, QStringLiteral("new "));
    QVERIFY(page->memo->isModified());
    QVERIFY(page->recovery->recoveryFile().isEmpty()
            || !QFile::exists(page->recovery->recoveryFile()));
    QTRY_VERIFY_WITH_TIMEOUT(!page->recovery->recoveryFile().isEmpty()
                                 && QFile::exists(page->recovery->recoveryFile()),
                             10000);
    Recovery::flush();
    const QString kept = page->recovery->recoveryFile();
    Recovery::RecoveredPage back;
    QCOMPARE(Recovery::decodeRecovery(contents(kept), back), Recovery::RecoveryContent::Page);
    QCOMPARE(back.fileName, path);
    QCOMPARE(back.caption, QStringLiteral("kept.htm"));
    QCOMPARE(back.document, QByteArray("new old\r\n"));
    QCOMPARE(modeOf(kept), mode_t(0600));
    QCOMPARE(modeOf(DurableFile::recoveryFolder()), mode_t(0700));
    // No temporary file of the write is left beside it.
    QCOMPARE(folderEntries().size(), 2);

    QVERIFY(FileCommands::saveFile(testFrame()));
    Recovery::flush();
    QVERIFY(!QFile::exists(kept));
    QCOMPARE(contents(path), QByteArray("new old\r\n"));

    QTest::keyClicks(page->memo, QStringLiteral("x"));
    page->recovery->writeNow();
    Recovery::flush();
    QVERIFY(QFile::exists(kept));
    Modal::respond(Modal::answer(QMessageBox::No));
    QVERIFY(page->closePage());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Recovery::flush();
    QCOMPARE(folderEntries(), QStringList());
}

// A page is modified while its file loads; that leaves no lock or file behind.
void RecoveryTest::loadedPageKeepsNothing()
{
    const QString path = dir.filePath(QStringLiteral("loaded.htm"));
    put(path, "<P>loaded\r\n");
    PageWindow *page = testFrame().newPage();
    bool ok = false;
    FileCommands::loadPage(path, ok, *page);
    QVERIFY(ok);
    QTest::qWait(20);
    Recovery::flush();
    QVERIFY(!page->memo->isModified());
    QCOMPARE(folderEntries(), QStringList());
}

// A recovery file whose lock is free (its program has gone) and the copy of a file whose
// rewrite did not finish are offered in one question; a page another running program
// holds is not. Each opens modified with its file name, and Save still notices that the
// file changed on disk since the page was read.
void RecoveryTest::leftPagesOpenModifiedWithTheirFile()
{
    const QString folder = DurableFile::recoveryFolder();
    const QString path = dir.filePath(QStringLiteral("left.htm"));
    put(path, "on disk\n");
    Recovery::RecoveredPage left;
    left.fileName = path;
    left.caption = QStringLiteral("left.htm");
    left.format.lineEnding = LineEnding::Lf;
    left.format.identityPath = path;
    left.format.identity = DurableFile::identityOf(path);
    left.document = "typed before the crash\r\n";
    put(folder + QStringLiteral("/page-1-gone.page"), Recovery::encodeRecovery(left));
    put(folder + QStringLiteral("/page-1-gone.lock"), QByteArray());

    Recovery::RecoveredPage running = left;
    running.document = "still being edited\r\n";
    put(folder + QStringLiteral("/page-2-live.page"), Recovery::encodeRecovery(running));
    put(folder + QStringLiteral("/page-2-live.lock"), QByteArray());
    QFile live(folder + QStringLiteral("/page-2-live.lock"));
    QVERIFY(live.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(live.handle(), LOCK_EX), 0);

    const QString halfWritten = dir.filePath(QStringLiteral("half.htm"));
    put(halfWritten, "newnewold");
    put(dir.filePath(QStringLiteral(".half.htm.kro-backup-abc123")), "oldoldold\r\n");
    // The record notes the digest of the new content, which the file does not hold whole.
    put(folder + QStringLiteral("/rewrite-abc123"),
        QFile::encodeName(halfWritten) + '\0'
            + QFile::encodeName(dir.filePath(QStringLiteral(".half.htm.kro-backup-abc123"))) + '\0'
            + QCryptographicHash::hash("newnewnew", QCryptographicHash::Sha256).toHex() + '\0');

    Modal::respond(Modal::answer(QMessageBox::Yes));
    Recovery::offerLeftPages(testFrame());
    QCOMPARE(Modal::messages().size(), 1);
    const QString question = Modal::messages().at(0).text;
    QVERIFY(question.contains(QStringLiteral("unsaved changes to ") + path));
    QVERIFY(question.contains(QStringLiteral("the content of %1 from before a save that did not "
                                             "finish \u2014 the file on disk is damaged")
                                  .arg(halfWritten)));
    QVERIFY(!question.contains(QStringLiteral("page-2")));
    QCOMPARE(testFrame().pageCount(), 2);

    PageWindow *recovered = nullptr;
    for (PageWindow *page : testFrame().pages()) {
        QVERIFY(page->memo->isModified());
        if (page->fileName == path)
            recovered = page;
        else
            QCOMPARE(page->memo->documentUtf8(), QByteArrayView("oldoldold\r\n"));
    }
    QVERIFY(recovered);
    QCOMPARE(recovered->caption(), QStringLiteral("left.htm"));
    QCOMPARE(recovered->memo->documentUtf8(), QByteArrayView("typed before the crash\r\n"));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/page-1-gone.page")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/rewrite-abc123")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral(".half.htm.kro-backup-abc123"))));
    QVERIFY(QFile::exists(folder + QStringLiteral("/page-2-live.page")));

    QTest::qWait(10);
    put(path, "changed elsewhere\n");
    testFrame().mdiArea()->setActiveSubWindow(recovered->subWindow());
    Modal::respond(Modal::answer(QMessageBox::Yes));
    QVERIFY(FileCommands::saveFile(testFrame()));
    QVERIFY(Modal::messages().last().text.contains(QStringLiteral("changed by another program")));
    QCOMPARE(contents(path), QByteArray("typed before the crash\n"));
}

// Only a confirmed Discard deletes what was left; every other way out of the question
// keeps it, to be asked about again at the next start.
void RecoveryTest::leftPagesStayUntilDiscardIsConfirmed_data()
{
    QTest::addColumn<QList<Modal::Responder>>("answers");
    QTest::addColumn<bool>("deleted");
    const Modal::Responder closeBox = [](QDialog *dialog) { dialog->close(); };
    QTest::newRow("decide later") << QList { Modal::answer(QMessageBox::Cancel) } << false;
    QTest::newRow("escape") << QList { Modal::reject() } << false;
    QTest::newRow("close box") << QList { closeBox } << false;
    QTest::newRow("discard, not confirmed, decide later")
        << QList { Modal::answer(QMessageBox::No), Modal::answer(QMessageBox::Cancel),
                   Modal::reject() }
        << false;
    QTest::newRow("discard, confirmed")
        << QList { Modal::answer(QMessageBox::No), Modal::answer(QMessageBox::Yes) } << true;
}

void RecoveryTest::leftPagesStayUntilDiscardIsConfirmed()
{
    QFETCH(QList<Modal::Responder>, answers);
    QFETCH(bool, deleted);
    Recovery::RecoveredPage left;
    left.caption = QStringLiteral("New Page");
    left.document = "never saved\r\n";
    const QString file = DurableFile::recoveryFolder() + QStringLiteral("/page-3-gone.page");
    put(file, Recovery::encodeRecovery(left));
    put(DurableFile::recoveryFolder() + QStringLiteral("/page-3-gone.lock"), QByteArray());
    for (const Modal::Responder &answer : answers)
        Modal::respond(answer);
    Recovery::offerLeftPages(testFrame());
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(Modal::unansweredDialogs(), 0);
    const Modal::MessageRecord question = Modal::messages().at(0);
    QVERIFY(question.text.contains(QStringLiteral("unsaved changes to New Page")));
    if (Modal::messages().size() > 1)
        QVERIFY(Modal::messages().at(1).text.contains(file));
    QCOMPARE(testFrame().pageCount(), 0);
    QCOMPARE(QFile::exists(file), !deleted);
    if (deleted)
        return;
    // Kept whole, and asked about again.
    QCOMPARE(contents(file), Recovery::encodeRecovery(left));
    Modal::resetForTest();
    Modal::respond(Modal::answer(QMessageBox::Yes));
    Recovery::offerLeftPages(testFrame());
    QCOMPARE(testFrame().pageCount(), 1);
    QCOMPARE(testFrame().pages().at(0)->memo->documentUtf8(), QByteArrayView("never saved\r\n"));
}

// A page killed before its first snapshot leaves a lock of its own; the next start removes
// it, but not the lock of a page still running.
void RecoveryTest::staleLocksGo()
{
    const QString folder = DurableFile::recoveryFolder();
    put(folder + QStringLiteral("/page-6-gone.lock"), QByteArray());
    put(folder + QStringLiteral("/page-7-live.lock"), QByteArray());
    QFile live(folder + QStringLiteral("/page-7-live.lock"));
    QVERIFY(live.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(live.handle(), LOCK_EX), 0);
    Recovery::offerLeftPages(testFrame());
    QCOMPARE(Modal::messages().size(), 0);
    QCOMPARE(folderEntries(), QStringList { QStringLiteral("page-7-live.lock") });
}

// A snapshot that cannot be written (the disk is full) keeps the older one and is told of on
// the status line and in one message; later failures of the run, a folder that cannot be
// had among them, are not told again.
void RecoveryTest::failingRecoveryIsToldOnce()
{
    PageWindow *page = PageFixture::newPage(QStringLiteral("old\r\n"));
    QTest::keyClicks(page->memo, QStringLiteral("a"));
    page->recovery->writeNow();
    Recovery::flush();
    const QString kept = page->recovery->recoveryFile();
    const QByteArray older = contents(kept);
    Recovery::RecoveredPage back;
    QCOMPARE(Recovery::decodeRecovery(older, back), Recovery::RecoveryContent::Page);
    QCOMPARE(back.document, QByteArray("aold\r\n"));

    Modal::respond(Modal::answer(QMessageBox::Ok));
    DurableFile::hooks().pwrite = &noRoom;
    QTest::keyClicks(page->memo, QStringLiteral("b"));
    page->recovery->writeNow();
    Recovery::flush();
    DurableFile::resetHooks();
    QTRY_COMPARE(Modal::messages().size(), 1);
    QCOMPARE(Modal::messages().at(0).kind, Modal::MessageKind::Warning);
    QVERIFY(Modal::messages().at(0).text.contains(kept));
    QVERIFY(statusShows(QStringLiteral("Crash recovery is not keeping your changes")));
    QCOMPARE(contents(kept), older);

    const QByteArray state = qgetenv("XDG_STATE_HOME");
    const QString notAFolder = dir.filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(notAFolder));
    put(notAFolder + QStringLiteral("/kro"), "a file where the folder should be");
    qputenv("XDG_STATE_HOME", QFile::encodeName(notAFolder));
    PageWindow *other = PageFixture::newPage(QStringLiteral("other\r\n"));
    QTest::keyClicks(other->memo, QStringLiteral("c"));
    other->recovery->writeNow();
    qputenv("XDG_STATE_HOME", state);
    QVERIFY(other->recovery->recoveryFile().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(Modal::messages().size(), 1);
    QCOMPARE(Modal::unansweredDialogs(), 0);
}

// The terminal's Ctrl+C, the system's request to end and a lost terminal: the program, run as
// a child, writes its modified page's recovery file and ends with the signal's status, and the
// next start offers the page.
void RecoveryTest::signalsKeepModifiedPages_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void RecoveryTest::signalsKeepModifiedPages()
{
    QFETCH(int, number);
    if (const QByteArray folder = qgetenv(SignalledChild); !folder.isEmpty()) {
        qputenv("XDG_STATE_HOME", folder);
        Recovery::installHandlers(testFrame());
        PageWindow *page = PageFixture::newPage(QString::fromUtf8(SignalledText));
        // Modified with no snapshot due: only the signal writes one.
        page->recovery->discard();
        page->memo->setModified(true);
        std::puts(ChildReady.constData());
        std::fflush(stdout);
        QTest::qWait(60000);
        QFAIL("the signal did not end the program");
    }
    QTemporaryDir state;
    // The child's own temporary folders go inside, as it does not end normally.
    QVERIFY(QDir(state.path()).mkdir(QStringLiteral("tmp")));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(SignalledChild), state.path());
    environment.insert(QStringLiteral("TMPDIR"), state.filePath(QStringLiteral("tmp")));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("-class"), QStringLiteral("RecoveryTest"),
                  QStringLiteral("signalsKeepModifiedPages:")
                      + QString::fromLatin1(QTest::currentDataTag()) });
    QByteArray output;
    while (!output.contains(ChildReady) && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    QVERIFY2(output.contains(ChildReady), (output + child.readAllStandardError()).constData());
    QCOMPARE(::kill(pid_t(child.processId()), number), 0);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 128 + number);

    const QByteArray ownState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    const QStringList left
        = QDir(DurableFile::recoveryFolder()).entryList({ QStringLiteral("*.page") });
    QCOMPARE(left.size(), 1);
    Modal::respond(Modal::answer(QMessageBox::Yes));
    Recovery::offerLeftPages(testFrame());
    qputenv("XDG_STATE_HOME", ownState);
    QCOMPARE(testFrame().pageCount(), 1);
    QCOMPARE(testFrame().pages().at(0)->memo->documentUtf8(), QByteArrayView(SignalledText));
}

KRO_TEST(RecoveryTest)
#include "tst_recovery.moc"
