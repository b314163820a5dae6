// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/Recovery.h"

#include "pages/FilePaths.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/FileNames.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Recovery {
namespace {

// A write waits for this long a pause in the changes, and no longer than MaximumDelay
// while they keep coming; either leaves the write itself time to end within a second of
// the pause, or within five seconds of continuous typing.
constexpr int QuietDelayMs = 500;
constexpr qint64 MaximumDelayMs = 4000;

// The file starts with the form's number. The second form names the page's encoding
// ("utf-16le"); the first, left by an older version, gives its number instead, in the order
// of NumberedEncodings. From the third form on the header ends with the document's length,
// and the document is followed by the digest of the content the page last read or wrote
// and, for a file whose lines do not all end alike, the end of each line of the document.
const QByteArray MagicStart = "KRO recovery ";
constexpr int NumberedForm = 1;
constexpr int LengthForm = 3;
constexpr int CurrentForm = LengthForm;
constexpr TextEncoding NumberedEncodings[]
    = { TextEncoding::Utf8, TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian,
        TextEncoding::Windows1252 };
// Line ends go by number in every form; the numbers are these, whatever the enumeration's
// order.
constexpr LineEnding StoredLineEndings[] = { LineEnding::CrLf, LineEnding::Lf, LineEnding::Cr };
// The document's length is written with this many digits before the document is there, and
// filled in once it is.
constexpr qsizetype LengthDigits = 20;
const QString PageSuffix = QStringLiteral(".page");
const QString LockSuffix = QStringLiteral(".lock");

qsizetype storedNumber(LineEnding ending)
{
    return std::find(std::begin(StoredLineEndings), std::end(StoredLineEndings), ending)
        - std::begin(StoredLineEndings);
}

// The header of the present form; the document follows it, then finishSnapshot completes
// the file.
QByteArray header(const RecoveredPage &page)
{
    const FileIdentity &identity = page.format.identity;
    const QList<QByteArray> fields = {
        FileNames::encode(page.fileName),
        page.caption.toUtf8(),
        TextCodec::encodingName(page.format),
        QByteArray::number(int(page.format.byteOrderMark)),
        QByteArray::number(storedNumber(page.format.lineEnding)),
        FileNames::encode(page.format.identityPath),
        QByteArray::number(int(identity.known)),
        QByteArray::number(identity.device),
        QByteArray::number(identity.inode),
        QByteArray::number(identity.size),
        QByteArray::number(identity.modifiedNs),
        QByteArray(LengthDigits, '0'),
    };
    QByteArray out = MagicStart + QByteArray::number(CurrentForm) + '\n';
    for (const QByteArray &field : fields)
        out += field + '\0';
    return out;
}

// Fills in the length of the document that starts at documentAt and ends content, and adds
// what follows it. Done by the writer: the digest may still be being worked out, and the
// line ends take a look at every line.
void finishSnapshot(QByteArray &content, qsizetype documentAt, const TextFileFormat &format)
{
    const QByteArray length
        = QByteArray::number(content.size() - documentAt).rightJustified(LengthDigits, '0');
    std::copy(length.begin(), length.end(), content.begin() + documentAt - LengthDigits - 1);
    QByteArray lineEnds;
    if (!format.lineEnds.isEmpty()) {
        const QList<LineEnding> ends
            = format.lineEnds.endsOf(QByteArrayView(content).sliced(documentAt), format.lineEnding);
        lineEnds.reserve(ends.size());
        for (const LineEnding end : ends)
            lineEnds += char('0' + storedNumber(end));
    }
    content += format.digest.value().toHex() + '\0';
    content += lineEnds + '\0';
}

// The header's fields in the form given.
constexpr int HeaderFields = 11;
int headerFields(int form)
{
    return form >= LengthForm ? HeaderFields + 1 : HeaderFields;
}

// What follows the document: the digest and the line ends. Either may be missing from a file
// cut short; the page then has none, as when they were not known.
void readTrailer(QByteArrayView trailer, RecoveredPage &page)
{
    const QList<QByteArray> fields = trailer.toByteArray().split('\0');
    const QByteArray digest = QByteArray::fromHex(fields.value(0));
    if (digest.size() == ContentDigest::digestOf({}).size())
        page.format.digest = ContentDigest::recorded(digest);
    const QByteArray stored = fields.value(1);
    if (stored.isEmpty())
        return;
    QList<LineEnding> ends;
    ends.reserve(stored.size());
    for (const char number : stored) {
        if (number < '0' || number >= char('0' + std::size(StoredLineEndings)))
            return;
        ends.append(StoredLineEndings[number - '0']);
    }
    page.format.lineEnds = LineEndMap::following(page.document, ends);
}

// One piece of work for a page's recovery file: its new content, or its removal.
struct Job
{
    QString path;
    QByteArray content;
    bool remove = false;
    // Instead of a write: the memory of a snapshot this large is made ready.
    qsizetype prepare = -1;
    // Where the snapshot's document starts in content, and the page's format, from which
    // the writer completes the file (finishSnapshot).
    qsizetype documentAt = -1;
    TextFileFormat format;
    // On the page's last job: its lock, closed and removed once the file is gone.
    int lockFd = -1;
    QString lockPath;
    // Told on the GUI thread when the write fails.
    std::function<void(const TextFileError &)> failed;
};

// The one background writer. It keeps only the newest job of each page, and does each
// page's jobs in the order given, so a removal is never overtaken by an older write.
class Writer
{
public:
    static Writer &instance()
    {
        static Writer writer;
        return writer;
    }

    void put(const QByteArray &id, Job job)
    {
        {
            std::lock_guard lock(mutex);
            // Making memory ready never displaces a write or a removal.
            if (job.prepare >= 0 && pending.count(id))
                return;
            auto &slot = pending[id];
            // A replaced last job still has its lock to let go.
            if (slot.lockFd >= 0 && job.lockFd < 0) {
                job.lockFd = slot.lockFd;
                job.lockPath = slot.lockPath;
            }
            slot = std::move(job);
            if (!thread.joinable())
                thread = std::thread([this] { run(); });
        }
        wake.notify_one();
    }

    // The buffer of the page's last written content, for its next snapshot: memory that
    // is already mapped takes a copy far quicker than fresh memory.
    QByteArray takeSpare(const QByteArray &id)
    {
        std::lock_guard lock(mutex);
        const auto found = spares.find(id);
        if (found == spares.end())
            return {};
        QByteArray spare = std::move(found->second);
        spares.erase(found);
        return spare;
    }

    void flush()
    {
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return pending.empty() && !busy; });
    }

    ~Writer()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable())
            thread.join();
    }

    // The first failure of the run's recovery, which alone the user is told of. Only the
    // GUI thread asks.
    bool firstFailure() { return !std::exchange(failureReported, true); }

private:
    Writer() = default;

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !pending.empty(); });
            if (pending.empty())
                return;
            auto next = pending.begin();
            const QByteArray id = next->first;
            Job job = std::move(next->second);
            pending.erase(next);
            busy = true;
            lock.unlock();
            if (job.prepare >= 0) {
                job.content = readyMemory(job.prepare);
            } else {
                if (job.documentAt >= 0)
                    finishSnapshot(job.content, job.documentAt, job.format);
                const TextFileError error = perform(job);
                if (error.failed() && job.failed) {
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [failed = job.failed, error] { failed(error); }, Qt::QueuedConnection);
                }
            }
            lock.lock();
            busy = false;
            if (job.remove)
                spares.erase(id);
            else
                spares[id] = std::move(job.content);
            if (pending.empty())
                done.notify_all();
        }
    }

    // Memory for a snapshot of size bytes, mapped in now, away from the GUI thread.
    static QByteArray readyMemory(qsizetype size)
    {
        QByteArray memory(size, '\0');
        memory.truncate(0);
        return memory;
    }

    static TextFileError perform(const Job &job)
    {
        TextFileError error;
        const QByteArray name = FileNames::encode(job.path);
        if (job.remove) {
            ::unlink(name.constData());
        } else {
            // Made for the user alone before the first content goes in; later writes keep
            // the mode.
            const int made
                = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (made >= 0)
                ::close(made);
            // A failed write leaves the older snapshot as it was.
            FileIdentity identity;
            DurableFile::write(job.path, job.content, identity, error);
        }
        if (job.lockFd >= 0) {
            ::unlink(FileNames::encode(job.lockPath).constData());
            ::close(job.lockFd);
        }
        return error;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::map<QByteArray, Job> pending;
    std::map<QByteArray, QByteArray> spares;
    bool busy = false;
    bool stopping = false;
    bool failureReported = false;
    std::thread thread;
};

QByteArray randomId()
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray id = "page-" + QByteArray::number(QCoreApplication::applicationPid()) + '-';
    for (int i = 0; i < 8; ++i)
        id += Letters[QRandomGenerator::system()->bounded(int(sizeof Letters - 1))];
    return id;
}

// One left recovery file, or one left copy of a rewrite in place: what it holds, how the
// question names it, what removes it, and what lets go of it for a later start.
struct Left
{
    RecoveredPage page;
    QString description;
    // The files that discarding it deletes.
    QStringList files;
    std::function<bool()> remove;
    std::function<void()> keep;
};

QString shownName(const RecoveredPage &page)
{
    return page.fileName.isEmpty() ? page.caption : FileNames::readable(page.fileName);
}

// The names of the folder's entries that end with suffix, in order.
QStringList namesEndingIn(const QString &folder, const QString &suffix)
{
    QStringList names;
    if (DIR *listing = ::opendir(FileNames::encode(folder).constData())) {
        while (const dirent *entry = ::readdir(listing)) {
            const QString name = FileNames::decode(entry->d_name);
            if (name.endsWith(suffix) && name.size() > suffix.size())
                names.append(name);
        }
        ::closedir(listing);
    }
    names.sort();
    return names;
}

// Files that name an encoding this version does not know stay, each with a line in kept.
QList<Left> leftRecoveryFiles(const QString &folder, QStringList &kept)
{
    QList<Left> found;
    const QStringList names = namesEndingIn(folder, PageSuffix);
    for (const QString &name : names) {
        const QString base = folder + u'/' + name.chopped(PageSuffix.size());
        const QString pagePath = base + PageSuffix;
        const QString lockPath = base + LockSuffix;
        const int lockFd = ::open(FileNames::encode(lockPath).constData(), O_RDONLY | O_CLOEXEC);
        // A page of a running program holds its lock.
        if (lockFd >= 0 && ::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
            ::close(lockFd);
            continue;
        }
        auto keep = [lockFd] {
            if (lockFd >= 0)
                ::close(lockFd);
        };
        auto remove = [pagePath, lockPath, keep] {
            const bool gone = ::unlink(FileNames::encode(pagePath).constData()) == 0;
            ::unlink(FileNames::encode(lockPath).constData());
            keep();
            return gone;
        };
        QByteArray bytes;
        FileIdentity identity;
        TextFileError error;
        RecoveredPage page;
        QByteArray encoding;
        const RecoveryContent content = DurableFile::read(pagePath, bytes, identity, error)
            ? decodeRecovery(std::move(bytes), page, &encoding)
            : RecoveryContent::Damaged;
        if (content == RecoveryContent::UnknownEncoding) {
            keep();
            kept.append(QCoreApplication::translate("Recovery", "%1 (%2, encoding \"%3\")")
                            .arg(pagePath, shownName(page), QString::fromUtf8(encoding.left(40))));
            continue;
        }
        if (content == RecoveryContent::UnknownForm) {
            keep();
            kept.append(QCoreApplication::translate("Recovery", "%1 (written by a later version)")
                            .arg(pagePath));
            continue;
        }
        if (content != RecoveryContent::Page) {
            remove();
            continue;
        }
        found.append(
            { page,
              QCoreApplication::translate("Recovery", "unsaved changes to %1").arg(shownName(page)),
              { pagePath },
              remove,
              keep });
    }
    return found;
}

// Lock files whose page left no recovery file (the program ended before its first
// snapshot) and whose lock is free.
void removeStaleLocks(const QString &folder)
{
    const QStringList names = namesEndingIn(folder, LockSuffix);
    for (const QString &name : names) {
        const QString base = folder + u'/' + name.chopped(LockSuffix.size());
        if (FilePaths::exists(base + PageSuffix))
            continue;
        const QByteArray lockPath = FileNames::encode(base + LockSuffix);
        const int lockFd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC);
        if (lockFd < 0)
            continue;
        if (::flock(lockFd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(lockPath.constData());
        ::close(lockFd);
    }
}

QList<Left> leftCopies()
{
    QList<Left> found;
    for (const DurableFile::LeftCopy &copy : DurableFile::leftCopies()) {
        QByteArray bytes;
        FileIdentity identity;
        TextFileError error;
        if (!DurableFile::read(copy.copy, bytes, identity, error))
            continue;
        RecoveredPage page;
        page.fileName = copy.target;
        page.caption = FileNames::readable(FilePaths::namePart(copy.target));
        page.document = TextCodec::decode(std::move(bytes), page.format);
        QString description
            = QCoreApplication::translate(
                  "Recovery", "the content of %1 from before a save that did not finish")
                  .arg(FileNames::readable(copy.target));
        if (copy.targetDamaged)
            description
                += QCoreApplication::translate("Recovery", " \u2014 the file on disk is damaged");
        found.append({ page,
                       description,
                       { copy.copy },
                       [copy] { return DurableFile::discardLeftCopy(copy); },
                       [] {} });
    }
    return found;
}

PageWindow *openRecovered(PageHost &frame, const RecoveredPage &recovered)
{
    PageWindow *page = frame.newPage();
    page->memo->setDocumentUtf8(recovered.document);
    page->fileName = recovered.fileName;
    page->fileFormat = recovered.format;
    page->setCaption(recovered.caption.isEmpty()
                         ? QCoreApplication::translate("Recovery", "New Page")
                         : recovered.caption);
    page->memo->setSelectionStart(0);
    page->memo->setModified(true);
    page->saveTimer->start();
    frame.setPageCommandsEnabled(true);
    frame.setFileCommandsEnabled(true);
    page->refreshStatus();
    // Kept again at once, in a file of this run.
    page->recovery->writeNow();
    return page;
}

void writeEveryPage(PageHost &frame)
{
    for (PageWindow *page : frame.pages()) {
        if (page->isOpen())
            page->recovery->writeNow();
    }
    flush();
}

int signalPipe[2] = { -1, -1 };

void onSignal(int number)
{
    const char byte = char(number);
    // Nothing but the write is safe here; the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

PageRecovery::PageRecovery(PageWindow &page) : QObject(&page), page(page)
{
    quiet = new QTimer(this);
    quiet->setSingleShot(true);
    quiet->setInterval(QuietDelayMs);
    connect(quiet, &QTimer::timeout, this, &PageRecovery::writeNow);
}

PageRecovery::~PageRecovery()
{
    if (id.isEmpty())
        return;
    Job job;
    job.path = recoveryFile();
    job.remove = true;
    job.lockFd = lockFd;
    job.lockPath = folder + u'/' + FileNames::decode(id) + LockSuffix;
    Writer::instance().put(id, std::move(job));
}

QString PageRecovery::recoveryFile() const
{
    return id.isEmpty() ? QString() : folder + u'/' + FileNames::decode(id) + PageSuffix;
}

void PageRecovery::changed()
{
    if (!page.memo->isModified())
        return;
    if (!firstUnwritten.isValid())
        firstUnwritten.start();
    // Once the change is done: a page being loaded is modified only until its load ends,
    // and needs neither a lock nor memory for snapshots.
    if (!prepared)
        QTimer::singleShot(0, this, &PageRecovery::prepare);
    if (firstUnwritten.elapsed() >= MaximumDelayMs)
        writeNow();
    else
        quiet->start();
}

void PageRecovery::prepare()
{
    if (prepared || !page.memo->isModified())
        return;
    ensureLock();
    if (id.isEmpty())
        return;
    // Room for the header, the text and some growth.
    Job job;
    job.prepare = page.memo->documentBytes() * 9 / 8 + 65536;
    Writer::instance().put(id, std::move(job));
    prepared = true;
}

void PageRecovery::discard()
{
    quiet->stop();
    firstUnwritten.invalidate();
    prepared = false;
    if (id.isEmpty())
        return;
    Job job;
    job.path = recoveryFile();
    job.remove = true;
    Writer::instance().put(id, std::move(job));
}

void PageRecovery::ensureLock()
{
    if (!id.isEmpty())
        return;
    TextFileError whyNot;
    const QString made = DurableFile::recoveryFolder(&whyNot);
    if (made.isEmpty()) {
        reportFailure(whyNot);
        return;
    }
    const QByteArray candidate = randomId();
    const QByteArray lockPath = FileNames::encode(made) + '/' + candidate + ".lock";
    const int fd = ::open(lockPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        reportFailure(
            { FileNames::decode(lockPath), QString::fromLocal8Bit(std::strerror(errno)), errno });
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        ::unlink(lockPath.constData());
        return;
    }
    lockFd = fd;
    id = candidate;
    folder = made;
}

void PageRecovery::writeNow()
{
    if (!page.memo->isModified()) {
        discard();
        return;
    }
    quiet->stop();
    firstUnwritten.invalidate();
    ensureLock();
    if (id.isEmpty())
        return;
    RecoveredPage snapshot;
    snapshot.fileName = page.fileName;
    snapshot.caption = page.caption();
    snapshot.format = page.fileFormat;
    // The one copy made on the GUI thread: the header and the document, straight from the
    // control's buffer.
    QByteArray content = Writer::instance().takeSpare(id);
    content.truncate(0);
    content.append(header(snapshot));
    Job job;
    job.documentAt = content.size();
    page.memo->appendDocumentTo(content);
    job.path = recoveryFile();
    job.content = std::move(content);
    job.format = std::move(snapshot.format);
    job.failed = [self = QPointer(this)](const TextFileError &error) {
        if (self)
            self->reportFailure(error);
    };
    Writer::instance().put(id, std::move(job));
}

void PageRecovery::reportFailure(const TextFileError &error)
{
    if (!Writer::instance().firstFailure())
        return;
    page.host().showStatus(tr("Crash recovery is not keeping your changes: %1").arg(error.reason));
    Modal::message(Modal::MessageKind::Warning,
                   tr("Crash recovery cannot keep copies of your unsaved changes, so a crash would "
                      "lose them: save your pages.\n%1\n%2\nCopies kept before stay as they were.")
                       .arg(error.fileName, error.reason),
                   QMessageBox::Ok);
}

QByteArray encodeRecovery(const RecoveredPage &page)
{
    QByteArray out = header(page);
    const qsizetype documentAt = out.size();
    out += page.document;
    finishSnapshot(out, documentAt, page.format);
    return out;
}

RecoveryContent decodeRecovery(QByteArray bytes, RecoveredPage &page, QByteArray *unknownEncoding)
{
    if (!bytes.startsWith(MagicStart))
        return RecoveryContent::Damaged;
    qsizetype at = bytes.indexOf('\n', MagicStart.size());
    bool numberRead = false;
    const int form
        = at < 0 ? 0 : bytes.mid(MagicStart.size(), at - MagicStart.size()).toInt(&numberRead);
    if (!numberRead || form < NumberedForm)
        return RecoveryContent::Damaged;
    if (form > CurrentForm)
        return RecoveryContent::UnknownForm;
    ++at;
    QList<QByteArray> fields;
    for (int i = 0; i < headerFields(form); ++i) {
        const qsizetype end = bytes.indexOf('\0', at);
        if (end < 0)
            return RecoveryContent::Damaged;
        fields.append(bytes.mid(at, end - at));
        at = end + 1;
    }
    const int lineEnding = fields.at(4).toInt();
    if (lineEnding < 0 || lineEnding >= int(std::size(StoredLineEndings)))
        return RecoveryContent::Damaged;
    qsizetype documentLength = bytes.size() - at;
    if (form >= LengthForm) {
        bool lengthRead = false;
        documentLength = fields.at(HeaderFields).toLongLong(&lengthRead);
        if (!lengthRead || documentLength < 0 || documentLength > bytes.size() - at)
            return RecoveryContent::Damaged;
    }
    const bool numbered = form == NumberedForm;
    if (numbered) {
        const int number = fields.at(2).toInt();
        if (number < 0 || number >= int(std::size(NumberedEncodings)))
            return RecoveryContent::Damaged;
        page.format.encoding = NumberedEncodings[number];
    }
    page.fileName = FileNames::decode(fields.at(0));
    page.caption = QString::fromUtf8(fields.at(1));
    if (!numbered && !TextCodec::encodingNamed(fields.at(2), page.format)) {
        if (unknownEncoding)
            *unknownEncoding = fields.at(2);
        return RecoveryContent::UnknownEncoding;
    }
    page.format.byteOrderMark = fields.at(3).toInt() != 0;
    page.format.lineEnding = StoredLineEndings[lineEnding];
    page.format.identityPath = FileNames::decode(fields.at(5));
    page.format.identity.known = fields.at(6).toInt() != 0;
    page.format.identity.device = fields.at(7).toULongLong();
    page.format.identity.inode = fields.at(8).toULongLong();
    page.format.identity.size = fields.at(9).toLongLong();
    page.format.identity.modifiedNs = fields.at(10).toLongLong();
    const QByteArray trailer = bytes.sliced(at + documentLength);
    bytes.truncate(at + documentLength);
    bytes.remove(0, at);
    page.document = std::move(bytes);
    readTrailer(trailer, page);
    return RecoveryContent::Page;
}

void flush()
{
    Writer::instance().flush();
}

namespace {

enum class LeftAnswer { Open, Later, Discard };

// The question about what the last run left, asked again after a Discard that is not
// confirmed. Escape and the close box decide later.
LeftAnswer askAboutLeftPages(const QList<Left> &left)
{
    QStringList names;
    QStringList files;
    for (const Left &one : left) {
        names.append(one.description);
        for (const QString &file : one.files)
            files.append(FileNames::readable(file));
    }
    for (;;) {
        const auto answer = Modal::message(
            Modal::MessageKind::Confirmation,
            QCoreApplication::translate(
                "Recovery",
                "KRO did not end properly last time. These pages had changes that "
                "were not saved:\n")
                + names.join(u'\n') + QCoreApplication::translate("Recovery", "\nOpen them again?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
            { { QMessageBox::Yes, QCoreApplication::translate("Recovery", "Open Them") },
              { QMessageBox::Cancel, QCoreApplication::translate("Recovery", "Decide Later") },
              { QMessageBox::No, QCoreApplication::translate("Recovery", "Discard") } });
        if (answer == QMessageBox::Yes)
            return LeftAnswer::Open;
        if (answer != QMessageBox::No)
            return LeftAnswer::Later;
        const auto confirmed = Modal::message(
            Modal::MessageKind::Warning,
            QCoreApplication::translate("Recovery",
                                        "Discarding deletes these for good:\n%1\n\nThese "
                                        "files are deleted:\n%2\n\nDelete them?")
                .arg(names.join(u'\n'), files.join(u'\n')),
            QMessageBox::Yes | QMessageBox::Cancel,
            { { QMessageBox::Yes, QCoreApplication::translate("Recovery", "Discard") } });
        if (confirmed == QMessageBox::Yes)
            return LeftAnswer::Discard;
    }
}

} // namespace

void offerLeftPages(PageHost &frame)
{
    const QString folder = DurableFile::recoveryFolder();
    if (folder.isEmpty())
        return;
    removeStaleLocks(folder);
    QStringList kept;
    const QList<Left> left = leftRecoveryFiles(folder, kept) + leftCopies();
    if (!kept.isEmpty()) {
        Modal::message(Modal::MessageKind::Warning,
                       QCoreApplication::translate(
                           "Recovery",
                           "These recovery files were written by a later version of KRO or "
                           "name an encoding that this version does not know, so their pages "
                           "are not offered. The files are kept:\n%1")
                           .arg(kept.join(u'\n')),
                       QMessageBox::Ok);
    }
    if (left.isEmpty())
        return;
    switch (askAboutLeftPages(left)) {
    case LeftAnswer::Later:
        for (const Left &one : left)
            one.keep();
        return;
    case LeftAnswer::Discard:
        for (const Left &one : left)
            one.remove();
        return;
    case LeftAnswer::Open:
        break;
    }
    QList<PageWindow *> opened;
    for (const Left &one : left)
        opened.append(openRecovered(frame, one.page));
    // What was left goes only once this run keeps the page itself.
    flush();
    for (qsizetype i = 0; i < left.size(); ++i) {
        const QString keptAgain = opened.at(i)->recovery->recoveryFile();
        if (!keptAgain.isEmpty() && FilePaths::exists(keptAgain))
            left.at(i).remove();
        else
            left.at(i).keep();
    }
}

void installHandlers(PageHost &frame)
{
    if (signalPipe[0] < 0
        && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) == 0) {
        struct sigaction action = {};
        action.sa_handler = &onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int number : { SIGTERM, SIGHUP, SIGINT })
            ::sigaction(number, &action, nullptr);
        auto *notifier
            = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, frame.frameWindow());
        QObject::connect(notifier, &QSocketNotifier::activated, frame.frameWindow(), [&frame] {
            char number = 0;
            if (::read(signalPipe[1], &number, 1) != 1)
                return;
            writeEveryPage(frame);
            // The files stay for the next start: the program ends without closing its pages.
            ::_exit(128 + number);
        });
    }
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QObject::connect(application, &QGuiApplication::commitDataRequest, frame.frameWindow(),
                         [&frame](QSessionManager &) { writeEveryPage(frame); });
    }
}

} // namespace Recovery
