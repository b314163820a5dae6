// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/FileChannels.h"

#include "pages/FilePaths.h"
#include "platform/FileNames.h"
#include "platform/Lifetime.h"
#include "platform/Modal.h"
#include "platform/PendingMessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileChannels {
namespace {

// Keeps the open files in a doubly linked list behind a sentinel and finds them by shortened
// names. The registry exists from startUnit to closeAllChannels; outside that time opening does
// nothing and a search finds nothing. It owns its channels, so a pointer from findChannel is good
// only until that channel is closed. A text channel opened for reading decodes its whole file at
// once and serves lines from memory, while a byte channel goes to its file for each call.
ChannelList *registry = nullptr;

QString keyOf(const QString &name)
{
    // Names are cut both when stored and when searched, so names alike in their first 12
    // characters are the same: "SourceFileCopy1" and "SourceFileCopy2" both become "SourceFileCo".
    return name.left(NameLength);
}

// A file that exists but is no regular file is never opened as a channel.
bool refuseIrregular(const QString &path, TextFileError &error)
{
    struct stat st;
    // A path that stat cannot reach is not refused here; the open that follows creates the file or
    // reports the error. stat follows links, so a link to a regular file passes.
    if (::stat(FileNames::encode(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return false;
    error = { path,
              S_ISDIR(st.st_mode)
                  ? QCoreApplication::translate("FileChannels", "It is a folder, not a file.")
                  : QCoreApplication::translate("FileChannels",
                                                "It is a device or a pipe, not a regular file."),
              EINVAL };
    return true;
}

// Opens path's own bytes with the system's flags and hands the descriptor to file, which
// closes it; Qt would take the name for text and open another file where it is not UTF-8.
bool openByName(QFile &file, const QString &path, int flags, QIODevice::OpenMode mode,
                TextFileError &error)
{
    // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY keeps a terminal
    // from becoming the controlling one. The mode 0666 counts only when a file is created, and the
    // umask narrows it.
    const int fd = ::open(FileNames::encode(path).constData(), flags | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 && file.open(fd, mode, QFileDevice::AutoCloseHandle))
        return true;
    // errno is saved before close() can overwrite it. When the system opened the file but QFile
    // refused the descriptor, errno does not describe the failure, so EIO is used.
    const int code = fd >= 0 ? EIO : errno;
    if (fd >= 0)
        ::close(fd);
    error = { path, QString::fromLocal8Bit(std::strerror(code)) + QLatin1Char('.'), code };
    return false;
}

// Closing a file that was written can fail (the last data may not fit); the user hears of it.
void closeReporting(QFile &file, const QString &path)
{
    if (!file.isOpen())
        return;
    // ReadWrite contains the WriteOnly bit, so byte channels open both ways are flushed too.
    const bool written = file.openMode() & QIODevice::WriteOnly;
    // Flushing first gives a result to test and an error text to show; the file is closed either
    // way.
    if (written && !file.flush()) {
        Modal::message(Modal::MessageKind::Error,
                       QStringLiteral("%1\n%2").arg(FileNames::readable(path), file.errorString()),
                       QMessageBox::Ok);
    }
    file.close();
}

} // namespace

Channel::Channel(quint8 kind, const QString &name, const QString &filePath, quint8 mode)
    : kind(kind), name(keyOf(name)), filePath(filePath), mode(mode)
{ }

Channel::~Channel() = default;

void Channel::closeAndDelete()
{
    // The channel must have been made with new, and nothing may touch it after this. The overrides
    // therefore close their file first and call this last.
    delete this;
}

qint32 Channel::read(ChannelBuffer &, qint16, qint16)
{
    return 0;
}

qint32 Channel::write(ChannelBuffer &, qint16, qint16)
{
    return 0;
}

// Mode 0 means reading for a text channel, whereas a byte channel keeps 0 and then both reads and
// writes.
TextChannel::TextChannel(const QString &name, const QString &filePath, quint8 mode)
    : Channel(TextKind, name, filePath, mode == 0 ? ReadMode : mode)
{ }

bool TextChannel::open(TextFileError &error)
{
    if (mode != ReadMode) {
        if (refuseIrregular(filePath, error))
            return false;
        // O_TRUNC empties an existing file as soon as the channel opens, before a line is written.
        return openByName(output, filePath, O_WRONLY | O_CREAT | O_TRUNC, QIODevice::WriteOnly,
                          error);
    }
    QByteArray bytes;
    bool created = false;
    if (!DurableFile::read(filePath, bytes, fileFormat.identity, error, &created,
                           &Platform::dispatchPendingMessages))
        return false;
    fileFormat.identityPath = filePath;
    // The digest is taken from the raw bytes, before decoding takes them over, because it is later
    // compared with the file's content on disk.
    fileFormat.digest = ContentDigest::of(bytes);
    // A file made because none existed is empty and not open for reading.
    readable = !created;
    document = TextCodec::decode(std::move(bytes), fileFormat);
    return true;
}

void TextChannel::closeAndDelete()
{
    closeReporting(output, filePath);
    Channel::closeAndDelete();
}

qint32 TextChannel::read(ChannelBuffer &buffer, qint16, qint16)
{
    // The end of the text also answers NotReadable, so a caller can read until the result is no
    // longer LineRead.
    if (mode != ReadMode || !readable || position >= document.size())
        return NotReadable;
    // The decoded document ends every line, the last one included, with CR LF.
    qsizetype end = document.indexOf("\r\n", position);
    if (end < 0)
        end = document.size();
    // A line that starts with U+FEFF keeps it: it is text, not a byte-order mark.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    buffer.text = decoder.decode(QByteArrayView(document).sliced(position, end - position));
    // Steps over the CR LF. With "ab\r\ncd\r\n" the first read gives "ab" and position 4, the
    // second "cd" and position 8, and the third finds the end.
    position = end + 2;
    return LineRead;
}

qint32 TextChannel::write(ChannelBuffer &buffer, qint16, qint16)
{
    if (mode != WriteMode || !output.isOpen())
        return NotReadable;
    const QByteArray line = buffer.text.toUtf8() + "\r\n";
    // A short write counts as a failure. QFile buffers, so a full disk may show only at the flush
    // in closeReporting.
    return output.write(line) == line.size() ? 0 : EIO;
}

QByteArray TextChannel::takeDocument()
{
    // With nothing read yet the document is moved out whole, which spares the loader a copy of a
    // large file.
    QByteArray rest = position == 0 ? std::move(document) : document.sliced(position);
    document = QByteArray();
    position = 0;
    return rest;
}

ByteChannel::ByteChannel(const QString &name, const QString &filePath, quint8 mode)
    : Channel(ByteKind, name, filePath, mode)
{ }

bool ByteChannel::open(TextFileError &error)
{
    if (refuseIrregular(filePath, error))
        return false;
    if (FilePaths::exists(filePath)) {
        return mode == ReadMode ? openByName(file, filePath, O_RDONLY, QIODevice::ReadOnly, error)
                                : openByName(file, filePath, O_RDWR, QIODevice::ReadWrite, error);
    }
    // A missing file is created in each mode, reading included. O_EXCL makes the open fail if
    // another program created the file after the check above.
    return openByName(file, filePath, O_RDWR | O_CREAT | O_EXCL, QIODevice::ReadWrite, error);
}

void ByteChannel::closeAndDelete()
{
    closeReporting(file, filePath);
    Channel::closeAndDelete();
}

qint32 ByteChannel::read(ChannelBuffer &buffer, qint16, qint16 b)
{
    // At the end of the file mode 0 answers NotReadable, while ReadMode returns 0 with no bytes.
    if (!(mode == ReadMode || (mode == 0 && !file.atEnd())))
        return NotReadable;
    buffer.bytes = file.read(qMax<qint16>(b, 0));
    // The result is the number of bytes read, which may be less than b; it is not LineRead.
    return qint32(buffer.bytes.size());
}

qint32 ByteChannel::write(ChannelBuffer &buffer, qint16, qint16 b)
{
    if (mode != WriteMode && mode != 0)
        return NotReadable;
    // A negative b writes nothing, and a b beyond the buffer writes what is there: 10 bytes with b
    // = 20 write 10 and succeed.
    const QByteArray bytes = buffer.bytes.left(qMax<qint16>(b, 0));
    return file.write(bytes) == bytes.size() ? 0 : EIO;
}

void openChannel(const QString &fileName, const QString &name, quint8 kind, quint8 mode,
                 TextFileError *error)
{
    if (!registry)
        return;
    auto &list = *registry;
    while (list.cursor->next)
        list.cursor = list.cursor->next;
    Channel *made = nullptr;
    TextFileError failure;
    if (kind == TextKind) {
        auto *channel = new TextChannel(name, fileName, mode);
        // A channel that failed to open has not been linked yet, so deleting it is enough.
        made = channel->open(failure) ? channel : nullptr;
        if (!made)
            delete channel;
    } else if (kind == ByteKind) {
        auto *channel = new ByteChannel(name, fileName, mode);
        made = channel->open(failure) ? channel : nullptr;
        if (!made)
            delete channel;
    }
    if (made) {
        made->previous = list.cursor;
        list.cursor->next = made;
    } else if (error) {
        *error = failure.failed()
            ? failure
            : TextFileError { fileName,
                              QCoreApplication::translate("FileChannels", "Unknown kind."),
                              EINVAL };
    }
    list.cursor = list.head;
}

Channel *findChannel(const QString &name)
{
    if (!registry)
        return nullptr;
    auto &list = *registry;
    const QString key = keyOf(name);
    Channel *found = nullptr;
    // The search starts after the sentinel, whose empty name would match an empty request. Of two
    // channels with the same key, the one nearer the head is found.
    for (list.cursor = list.head->next; list.cursor; list.cursor = list.cursor->next) {
        if (list.cursor->name == key) {
            found = list.cursor;
            break;
        }
    }
    // After a miss the loop leaves cursor null, and openChannel would then follow a null pointer
    // in its walk.
    list.cursor = list.head;
    return found;
}

qint32 readChannelLine(const QString &name, QString &buffer, qint16 a, qint16 b)
{
    Channel *channel = findChannel(name);
    if (!channel)
        return NoSuchChannel;
    ChannelBuffer data;
    const qint32 result = channel->read(data, a, b);
    // Latin-1 maps each byte to one character, so no byte value is lost. The buffer is overwritten
    // even when the read fails.
    buffer = channel->kind == ByteKind ? QString::fromLatin1(data.bytes) : data.text;
    return result;
}

qint32 closeChannel(const QString &name)
{
    Channel *channel = findChannel(name);
    if (!channel)
        return NoSuchChannel;
    // The sentinel stands before each named channel, so previous is not null here; only next needs
    // a test.
    channel->previous->next = channel->next;
    if (channel->next)
        channel->next->previous = channel->previous;
    // Unlinked first, because closing may show a message, and code run meanwhile must not find a
    // channel about to be freed.
    channel->closeAndDelete();
    return 0;
}

void startUnit()
{
    if (registry)
        return;
    registry = new ChannelList;
    registry->head = new Channel(0, QString(), QString(), 0);
    registry->cursor = registry->head;
    Lifetime::addEndStep(&closeAllChannels);
}

void closeAllChannels()
{
    if (!registry)
        return;
    for (Channel *channel = registry->head; channel;) {
        // next is read before the channel is freed. The walk starts at head, so the sentinel is
        // freed as well.
        Channel *next = channel->next;
        channel->closeAndDelete();
        channel = next;
    }
    delete registry;
    // Null again, so a second call returns at once and startUnit can build a new registry.
    registry = nullptr;
}

void registerUnit()
{
    // However often this is called, the start step is added once.
    static bool registered = false;
    if (!registered)
        Lifetime::addStartStep(&startUnit);
    registered = true;
}

} // namespace FileChannels
