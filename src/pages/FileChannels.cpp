#include "pages/FileChannels.h"

#include "pages/FilePaths.h"
#include "platform/Lifetime.h"
#include "platform/Modal.h"
#include "platform/PendingMessages.h"

#include <QFile>
#include <QStringDecoder>

#include <sys/stat.h>

namespace FileChannels {
namespace {

ChannelList *registry = nullptr;

QString keyOf(const QString &name)
{
    return name.left(NameLength);
}

// A file that exists but is no regular file is never opened as a channel.
bool refuseIrregular(const QString &path, TextFileError &error)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return false;
    error = { path,
              S_ISDIR(st.st_mode) ? QStringLiteral("It is a folder, not a file.")
                                  : QStringLiteral("It is a device or a pipe, not a regular file."),
              EINVAL };
    return true;
}

bool openFailed(QFile &file, TextFileError &error)
{
    error = { file.fileName(), file.errorString() + QLatin1Char('.'), EIO };
    return false;
}

// Closing a file that was written can fail (the last data may not fit); the user hears of it.
void closeReporting(QFile &file)
{
    if (!file.isOpen())
        return;
    const bool written = file.openMode() & QIODevice::WriteOnly;
    if (written && !file.flush()) {
        Modal::message(Modal::MessageKind::Error,
                       QStringLiteral("%1\n%2").arg(file.fileName(), file.errorString()),
                       QMessageBox::Ok);
    }
    file.close();
}

} // namespace

Channel::Channel(quint8 kind, const QString &name, const QString &filePath, quint8 mode)
    : Kind(kind), Name(keyOf(name)), FilePath(filePath), Mode(mode)
{ }

Channel::~Channel() = default;

void Channel::Done()
{
    delete this;
}

qint32 Channel::Read(ChannelBuffer &, qint16, qint16)
{
    return 0;
}

qint32 Channel::Write(ChannelBuffer &, qint16, qint16)
{
    return 0;
}

TextChannel::TextChannel(const QString &name, const QString &filePath, quint8 mode)
    : Channel(TextKind, name, filePath, mode == 0 ? ReadMode : mode)
{ }

bool TextChannel::open(TextFileError &error)
{
    if (Mode != ReadMode) {
        if (refuseIrregular(FilePath, error))
            return false;
        output.setFileName(FilePaths::fileSystemName(FilePath));
        return output.open(QIODevice::WriteOnly | QIODevice::Truncate) || openFailed(output, error);
    }
    QByteArray bytes;
    bool created = false;
    if (!DurableFile::read(FilePath, bytes, fileFormat.identity, error, &created,
                           &Platform::dispatchPendingMessages))
        return false;
    fileFormat.identityPath = FilePath;
    // A file made because none existed is empty and not open for reading.
    readable = !created;
    document = TextCodec::decode(std::move(bytes), fileFormat);
    return true;
}

void TextChannel::Done()
{
    closeReporting(output);
    Channel::Done();
}

qint32 TextChannel::Read(ChannelBuffer &buffer, qint16, qint16)
{
    if (Mode != ReadMode || !readable || position >= document.size())
        return NotReadable;
    // The decoded document ends every line, the last one included, with CR LF.
    qsizetype end = document.indexOf("\r\n", position);
    if (end < 0)
        end = document.size();
    // A line that starts with U+FEFF keeps it: it is text, not a byte-order mark.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    buffer.text = decoder.decode(QByteArrayView(document).sliced(position, end - position));
    position = end + 2;
    return LineRead;
}

qint32 TextChannel::Write(ChannelBuffer &buffer, qint16, qint16)
{
    if (Mode != WriteMode || !output.isOpen())
        return NotReadable;
    const QByteArray line = buffer.text.toUtf8() + "\r\n";
    return output.write(line) == line.size() ? 0 : EIO;
}

QByteArray TextChannel::takeDocument()
{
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
    if (refuseIrregular(FilePath, error))
        return false;
    file.setFileName(FilePaths::fileSystemName(FilePath));
    const QIODevice::OpenMode access
        = Mode == ReadMode ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (file.open(access | QIODevice::ExistingOnly))
        return true;
    if (file.exists())
        return openFailed(file, error);
    return file.open(QIODevice::ReadWrite | QIODevice::NewOnly) || openFailed(file, error);
}

void ByteChannel::Done()
{
    closeReporting(file);
    Channel::Done();
}

qint32 ByteChannel::Read(ChannelBuffer &buffer, qint16, qint16 b)
{
    if (!(Mode == ReadMode || (Mode == 0 && !file.atEnd())))
        return NotReadable;
    buffer.bytes = file.read(qMax<qint16>(b, 0));
    return qint32(buffer.bytes.size());
}

qint32 ByteChannel::Write(ChannelBuffer &buffer, qint16, qint16 b)
{
    if (Mode != WriteMode && Mode != 0)
        return NotReadable;
    const QByteArray bytes = buffer.bytes.left(qMax<qint16>(b, 0));
    return file.write(bytes) == bytes.size() ? 0 : EIO;
}

void OpenChannel(const QString &fileName, const QString &name, quint8 kind, quint8 mode,
                 TextFileError *error)
{
    if (!registry)
        return;
    auto &list = *registry;
    while (list.Cursor->Next)
        list.Cursor = list.Cursor->Next;
    Channel *made = nullptr;
    TextFileError failure;
    if (kind == TextKind) {
        auto *channel = new TextChannel(name, fileName, mode);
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
        made->Prev = list.Cursor;
        list.Cursor->Next = made;
    } else if (error) {
        *error = failure.failed()
            ? failure
            : TextFileError { fileName, QStringLiteral("Unknown kind."), EINVAL };
    }
    list.Cursor = list.Head;
}

Channel *FindChannel(const QString &name)
{
    if (!registry)
        return nullptr;
    auto &list = *registry;
    const QString key = keyOf(name);
    Channel *found = nullptr;
    for (list.Cursor = list.Head->Next; list.Cursor; list.Cursor = list.Cursor->Next) {
        if (list.Cursor->Name == key) {
            found = list.Cursor;
            break;
        }
    }
    list.Cursor = list.Head;
    return found;
}

qint32 ReadChannelLine(const QString &name, QString &buffer, qint16 a, qint16 b)
{
    Channel *channel = FindChannel(name);
    if (!channel)
        return NoSuchChannel;
    ChannelBuffer data;
    const qint32 result = channel->Read(data, a, b);
    buffer = channel->Kind == ByteKind ? QString::fromLatin1(data.bytes) : data.text;
    return result;
}

qint32 CloseChannel(const QString &name)
{
    Channel *channel = FindChannel(name);
    if (!channel)
        return NoSuchChannel;
    channel->Prev->Next = channel->Next;
    if (channel->Next)
        channel->Next->Prev = channel->Prev;
    channel->Done();
    return 0;
}

void startUnit()
{
    if (registry)
        return;
    registry = new ChannelList;
    registry->Head = new Channel(0, QString(), QString(), 0);
    registry->Cursor = registry->Head;
    Lifetime::addEndStep(&CloseAllChannels);
}

void CloseAllChannels()
{
    if (!registry)
        return;
    for (Channel *channel = registry->Head; channel;) {
        Channel *next = channel->Next;
        channel->Done();
        channel = next;
    }
    delete registry;
    registry = nullptr;
}

void registerUnit()
{
    static bool registered = false;
    if (!registered)
        Lifetime::addStartStep(&startUnit);
    registered = true;
}

} // namespace FileChannels
