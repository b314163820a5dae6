// SPDX-License-Identifier: GPL-3.0-or-later
// The file channels against a model of the registry: channels opened, read line by line and
// closed by name, two of them possibly under one name (cut to twelve characters), over page
// files of any content.
#include "Check.h"
#include "pagefile/TextCodec.h"
#include "pages/FileChannels.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace {

QTemporaryDir *folder = nullptr;

struct ModelChannel
{
    QString key;
    QStringList lines;
    qsizetype next = 0;
};

const QString Names[] = { QStringLiteral("SourceFile"), QStringLiteral("SourceFile1234"),
                          QStringLiteral("SourceFile12X"), QStringLiteral("a") };

QStringList linesOf(const QByteArray &file)
{
    TextFormat format;
    const QByteArray document = TextCodec::decode(file, format);
    // As the memo reads the document: a U+FEFF at its start is text (a byte-order mark of
    // the file is not in the document).
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QStringList lines = QString(decoder.decode(document)).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

std::vector<ModelChannel>::iterator find(std::vector<ModelChannel> &model, const QString &name)
{
    const QString key = name.left(FileChannels::NameLength);
    for (auto it = model.begin(); it != model.end(); ++it) {
        if (it->key == key)
            return it;
    }
    return model.end();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv);
    folder = new QTemporaryDir;
    FileChannels::startUnit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte says how many operations follow; the rest is split into two files.
    const size_t operations = qMin<size_t>(data[0] % 32, size - 1);
    const QByteArray rest(reinterpret_cast<const char *>(data + 1 + operations),
                          qsizetype(size - 1 - operations));
    const QByteArray contents[2] = { rest.left(rest.size() / 2), rest.mid(rest.size() / 2) };
    QString paths[2];
    QStringList lines[2];
    for (int i = 0; i < 2; ++i) {
        paths[i] = folder->filePath(QStringLiteral("page%1.htm").arg(i));
        QFile file(paths[i]);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(contents[i]);
        file.close();
        lines[i] = linesOf(contents[i]);
    }

    std::vector<ModelChannel> model;
    for (size_t i = 0; i < operations; ++i) {
        const unsigned char op = data[1 + i];
        const QString &name = Names[(op >> 2) % 4];
        const int which = (op >> 4) & 1;
        switch (op % 3) {
        case 0:
            FileChannels::openChannel(paths[which], name, FileChannels::TextKind,
                                      FileChannels::ReadMode);
            model.push_back({ name.left(FileChannels::NameLength), lines[which] });
            break;
        case 1: {
            QString buffer;
            const qint32 result = FileChannels::readChannelLine(name, buffer);
            const auto channel = find(model, name);
            if (channel == model.end()) {
                FUZZ_CHECK(result == FileChannels::NoSuchChannel);
            } else if (channel->next >= channel->lines.size()) {
                FUZZ_CHECK(result == FileChannels::NotReadable);
            } else {
                FUZZ_CHECK(result == FileChannels::LineRead);
                FUZZ_CHECK(buffer == channel->lines.at(channel->next));
                ++channel->next;
            }
            break;
        }
        default: {
            const qint32 result = FileChannels::closeChannel(name);
            const auto channel = find(model, name);
            FUZZ_CHECK(result == (channel == model.end() ? 1 : 0));
            if (channel != model.end())
                model.erase(channel);
        }
        }
    }
    // Every channel closes again, so the next input starts from an empty registry.
    for (const QString &name : Names) {
        while (FileChannels::closeChannel(name) == 0)
            ;
    }
    FUZZ_CHECK(!FileChannels::findChannel(Names[0]) && !FileChannels::findChannel(Names[3]));
    return 0;
}
