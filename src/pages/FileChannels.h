// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagefile/TextFileFormat.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

// A registry of open files, each known by a short logical name, so that code can open a
// file under a name, read it by that name and close it by that name. The page loader opens
// every page file as "SourceFile"; the unit's end step closes whatever is still open.
namespace FileChannels {

inline constexpr quint8 TextKind = 1;
inline constexpr quint8 ByteKind = 2;
inline constexpr quint8 ReadMode = 1;
inline constexpr quint8 WriteMode = 2;
inline constexpr qsizetype NameLength = 12;

// readChannelLine results besides an I/O error code.
inline constexpr qint32 LineRead = 0;
inline constexpr qint32 NoSuchChannel = 1;
inline constexpr qint32 NotReadable = 255;

// A text channel reads and writes buffer.text, a byte channel buffer.bytes.
struct ChannelBuffer
{
    QString text;
    QByteArray bytes;
};

// An entry of the registry; the registry's sentinel is a bare Channel of kind 0.
class Channel
{
public:
    Channel(quint8 kind, const QString &name, const QString &filePath, quint8 mode);
    virtual ~Channel();
    Channel(const Channel &) = delete;
    Channel &operator=(const Channel &) = delete;

    Channel *next = nullptr;
    Channel *previous = nullptr;
    quint8 kind = 0;
    QString name;
    QString filePath;
    quint8 mode = 0;

    // Closes the file and frees the channel.
    virtual void closeAndDelete();
    virtual qint32 read(ChannelBuffer &buffer, qint16 a, qint16 b);
    virtual qint32 write(ChannelBuffer &buffer, qint16 a, qint16 b);
};

// A text file. For reading, the whole file is read and decoded when the channel opens, so
// the loader can take the text in one piece and lines come from memory.
class TextChannel : public Channel
{
public:
    TextChannel(const QString &name, const QString &filePath, quint8 mode);

    bool open(TextFileError &error);
    void closeAndDelete() override;
    qint32 read(ChannelBuffer &buffer, qint16 a, qint16 b) override;
    qint32 write(ChannelBuffer &buffer, qint16 a, qint16 b) override;

    // The text not read yet, taken in one piece as document UTF-8 with CR LF line ends; the
    // channel's text has then ended.
    QByteArray takeDocument();
    const TextFileFormat &format() const { return fileFormat; }

private:
    QByteArray document;
    qsizetype position = 0;
    bool readable = false;
    TextFileFormat fileFormat;
    QFile output;
};

// An untyped file of one-byte records, read and written b bytes at a time.
class ByteChannel : public Channel
{
public:
    ByteChannel(const QString &name, const QString &filePath, quint8 mode);

    bool open(TextFileError &error);
    void closeAndDelete() override;
    qint32 read(ChannelBuffer &buffer, qint16 a, qint16 b) override;
    qint32 write(ChannelBuffer &buffer, qint16 a, qint16 b) override;

private:
    QFile file;
};

struct ChannelList
{
    Channel *head = nullptr;
    Channel *cursor = nullptr;
};

// Opens fileName as channel name. A file that can be neither opened nor created makes no
// channel; error, when given, then says why. An existing file that cannot be read is never
// created anew, truncated or written.
void openChannel(const QString &fileName, const QString &name, quint8 kind, quint8 mode,
                 TextFileError *error = nullptr);
qint32 readChannelLine(const QString &name, QString &buffer, qint16 a = 0, qint16 b = 0);
qint32 closeChannel(const QString &name);
Channel *findChannel(const QString &name);

// The start step: the registry with its sentinel, and closeAllChannels as an end step.
void startUnit();
// The end step: closes every channel still open and frees the registry.
void closeAllChannels();
// Registers the start step with the application's lifetime.
void registerUnit();

} // namespace FileChannels
