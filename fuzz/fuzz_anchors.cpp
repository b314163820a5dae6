// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor scan of a page against a plain model that reads it line by line, and the link
// written to each name: escaped once for the HREF, it reads back as the same name.
#include "Check.h"
#include "links/AnchorScan.h"
#include "markup/Wrap.h"
#include "pagefile/TextCodec.h"
#include "platform/Utf16Index.h"

#include <QApplication>
#include <cstdlib>

namespace {

QApplication *application = nullptr;

// Every "<A NAME = \"" of a line, left to right, with the text up to the next "\">" of that
// line as its name; none without one or with an empty name.
QStringList modelAnchors(QByteArrayView document)
{
    QStringList names;
    const QByteArrayView start = "<A NAME = \"";
    qsizetype lineStart = 0;
    while (lineStart < document.size()) {
        qsizetype lineEnd = document.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = document.size();
        const QByteArrayView line = document.sliced(lineStart, lineEnd - lineStart);
        for (qsizetype at = line.indexOf(start); at >= 0;
             at = line.indexOf(start, at + start.size())) {
            const qsizetype nameStart = at + start.size();
            const qsizetype nameEnd = line.indexOf(QByteArrayView("\">"), nameStart);
            if (nameEnd > nameStart)
                names.append(unescapeAttribute(
                    Utf16Index::decode(line.sliced(nameStart, nameEnd - nameStart))));
        }
        lineStart = lineEnd + 1;
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    application = new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    TextFormat format;
    const QByteArray document = TextCodec::decode(
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), format);
    const QStringList names = findAnchors(document);
    FUZZ_CHECK(names == modelAnchors(document));
    for (const QString &name : names) {
        // The HREF value "#" + escaped name names exactly what NAME names.
        FUZZ_CHECK(unescapeAttribute(escapeAttribute(name)) == name);
        // Make Anchor's own tag lists the name it was given.
        const QByteArray tag = Utf16Index::encode(anchorOpenTag(name)) + "x</A>\r\n";
        if (!name.contains(u'\n') && !name.contains(u'\r'))
            FUZZ_CHECK(findAnchors(tag) == QStringList { name });
    }
    return 0;
}
