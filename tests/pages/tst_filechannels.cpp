// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "pages/FileChannels.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace FileChannels;

// Channels are kept by name outside the test object and stay open between calls, so each test
// closes what it opened; one left open could be found by a later test that uses the same name. The
// tests open a channel on a file in the temporary folder, look it up by name, and check the result
// codes of reading, writing and closing.
class FileChannelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsLinesThenEnds();
    void unknownNames();
    void namesKeepTwelveCharacters();
    void missingFileIsCreatedEmpty();
    void irregularFileMakesNoChannel();
    void sameNameClosesOlderFirst();
    void endStepClosesOpenChannels();

private:
    // The QFile is closed, and its content flushed, when the function returns, so the caller can
    // open the path at once.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

void FileChannelsTest::readsLinesThenEnds()
{
    // The 300 characters must come back whole from a single read.
    const QByteArray longLine(300, 'x');
    // A line may start with U+FEFF, which is text there.
    openChannel(
        file(QStringLiteral("three.htm"), "one\r\n" + longLine + "\n\xef\xbb\xbfthree\x1a\x1a"),
        QStringLiteral("SourceFile"), TextKind, 0);
    // Mode 0 was passed, and for a file that exists it gives a reading channel. For one that does
    // not exist yet it allows writing, as endStepClosesOpenChannels shows.
    QVERIFY(findChannel(QStringLiteral("SourceFile")));
    QCOMPARE(findChannel(QStringLiteral("SourceFile"))->mode, ReadMode);
    QString line;
    QCOMPARE(readChannelLine(QStringLiteral("SourceFile"), line), LineRead);
    QCOMPARE(line, QStringLiteral("one"));
    QCOMPARE(readChannelLine(QStringLiteral("SourceFile"), line), LineRead);
    QCOMPARE(line, QString::fromLatin1(longLine));
    QCOMPARE(readChannelLine(QStringLiteral("SourceFile"), line), LineRead);
    QCOMPARE(line, QStringLiteral("\ufeffthree"));
    // The two Ctrl-Z characters at the end belong to no line: they are missing from the third
    // line's text and do not make a fourth.
    QCOMPARE(readChannelLine(QStringLiteral("SourceFile"), line), NotReadable);
    QCOMPARE(closeChannel(QStringLiteral("SourceFile")), 0);
    QVERIFY(!findChannel(QStringLiteral("SourceFile")));
}

void FileChannelsTest::unknownNames()
{
    QString line;
    QCOMPARE(readChannelLine(QStringLiteral("Nothing"), line), NoSuchChannel);
    QCOMPARE(closeChannel(QStringLiteral("Nothing")), NoSuchChannel);
    // The file exists, but a kind of 3 gives no channel.
    openChannel(file(QStringLiteral("kind.txt"), "x"), QStringLiteral("Odd"), 3, 1);
    QVERIFY(!findChannel(QStringLiteral("Odd")));
}

void FileChannelsTest::namesKeepTwelveCharacters()
{
    // The name has 13 characters and is cut to the first 12, "ChannelName0". Names given for
    // lookup and closing are cut alike, so "ChannelName02" and "ChannelName0xyz" reach this
    // channel, while a different case does not.
    openChannel(file(QStringLiteral("long.txt"), "x\r\n"), QStringLiteral("ChannelName01"),
                TextKind, ReadMode);
    Channel *channel = findChannel(QStringLiteral("ChannelName02"));
    QVERIFY(channel);
    QCOMPARE(channel->name, QStringLiteral("ChannelName0"));
    QVERIFY(!findChannel(QStringLiteral("channelname0")));
    QCOMPARE(closeChannel(QStringLiteral("ChannelName0xyz")), 0);
}

void FileChannelsTest::missingFileIsCreatedEmpty()
{
    const QString path = dir.filePath(QStringLiteral("missing.htm"));
    openChannel(path, QStringLiteral("SourceFile"), TextKind, ReadMode);
    QVERIFY(QFileInfo::exists(path));
    QString line;
    // The channel exists but has nothing to read, hence NotReadable and not NoSuchChannel.
    QCOMPARE(readChannelLine(QStringLiteral("SourceFile"), line), NotReadable);
    QCOMPARE(closeChannel(QStringLiteral("SourceFile")), 0);
}

// An existing file that cannot be read is never created anew, and the caller hears why.
void FileChannelsTest::irregularFileMakesNoChannel()
{
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const quint8 kind : { TextKind, ByteKind }) {
        TextFileError error;
        // A plain open of a FIFO for reading waits until a writer appears, so the test would hang
        // here if the channel tried one.
        openChannel(fifo, QStringLiteral("Pipe"), kind, ReadMode, &error);
        QVERIFY(!findChannel(QStringLiteral("Pipe")));
        QCOMPARE(error.fileName, fifo);
        QVERIFY(!error.reason.isEmpty());
    }
    // The FIFO must still be there, not replaced by a new empty file.
    QVERIFY(!QFileInfo(fifo).isFile());
}

void FileChannelsTest::sameNameClosesOlderFirst()
{
    const QString first = file(QStringLiteral("first.txt"), "1\r\n");
    const QString second = file(QStringLiteral("second.txt"), "2\r\n");
    // Both channels stay open under one name. Lookup and close take the older, so the second file
    // is reached only after the first close.
    openChannel(first, QStringLiteral("Twice"), TextKind, ReadMode);
    openChannel(second, QStringLiteral("Twice"), ByteKind, ReadMode);
    QCOMPARE(findChannel(QStringLiteral("Twice"))->filePath, first);
    QCOMPARE(closeChannel(QStringLiteral("Twice")), 0);
    QCOMPARE(findChannel(QStringLiteral("Twice"))->filePath, second);
    QString bytes;
    // A byte channel returns the number of bytes read, 3 for "2\r\n" though 8 were allowed, and
    // keeps the line end that a text channel strips.
    QCOMPARE(readChannelLine(QStringLiteral("Twice"), bytes, 0, 8), 3);
    QCOMPARE(bytes, QStringLiteral("2\r\n"));
    QCOMPARE(closeChannel(QStringLiteral("Twice")), 0);
    QCOMPARE(closeChannel(QStringLiteral("Twice")), NoSuchChannel);
}

void FileChannelsTest::endStepClosesOpenChannels()
{
    const QString text = dir.filePath(QStringLiteral("written.txt"));
    const QString bytes = dir.filePath(QStringLiteral("bytes.bin"));
    openChannel(text, QStringLiteral("Text"), TextKind, WriteMode);
    openChannel(bytes, QStringLiteral("Bytes"), ByteKind, 0);
    // One buffer serves both channels: the text channel writes its string as UTF-8 and adds CR LF,
    // the byte channel writes the first 4 of its 6 bytes.
    ChannelBuffer buffer { QStringLiteral("caf\u00e9"), QByteArray("abcdef") };
    QCOMPARE(findChannel(QStringLiteral("Text"))->write(buffer, 0, 0), 0);
    QCOMPARE(findChannel(QStringLiteral("Bytes"))->write(buffer, 0, 4), 0);
    QString line;
    QCOMPARE(readChannelLine(QStringLiteral("Text"), line), NotReadable);

    // The files are compared after this call, since written data may stay buffered until a channel
    // is closed.
    closeAllChannels();
    QVERIFY(!findChannel(QStringLiteral("Text")));
    QFile written(text);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("caf\xc3\xa9\r\n"));
    QFile binary(bytes);
    QVERIFY(binary.open(QIODevice::ReadOnly));
    QCOMPARE(binary.readAll(), QByteArray("abcd"));
    startUnit();
}

KRO_TEST(FileChannelsTest)
#include "tst_filechannels.moc"
