// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-16 index of a page against counting by hand, after it was built and after edits
// told to it: every character boundary maps to its UTF-16 position and back.
#include "Check.h"
#include "pagefile/TextCodec.h"
#include "platform/Utf16Index.h"

#include <vector>

namespace {

int unitsOfLead(unsigned char c)
{
    return c >= 0xf0 ? 2 : 1;
}

bool startsCharacter(unsigned char c)
{
    return c < 0x80 || c >= 0xc0;
}

void checkAgainstCount(const Utf16Index &index, const QByteArray &document)
{
    qint64 units = 0;
    for (qsizetype byte = 0; byte <= document.size(); ++byte) {
        const bool boundary = byte == document.size() || startsCharacter(uchar(document.at(byte)));
        if (!boundary)
            continue;
        FUZZ_CHECK(index.utf16FromByte(byte) == units);
        FUZZ_CHECK(index.byteFromUtf16(units) == byte);
        if (byte < document.size())
            units += unitsOfLead(uchar(document.at(byte)));
    }
}

// The start of the character at or after byte.
qsizetype boundaryFrom(const QByteArray &document, qsizetype byte)
{
    while (byte < document.size() && !startsCharacter(uchar(document.at(byte))))
        ++byte;
    return byte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    if (size < 4)
        return 0;
    // A page as the control holds it, from the page file reader; then one insertion and one
    // deletion at boundaries chosen by the first bytes.
    TextFormat format;
    QByteArray document = TextCodec::decode(
        QByteArray(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4)), format);
    Utf16Index index;
    if (!index.build(document))
        return 0;
    checkAgainstCount(index, document);

    const qsizetype split = document.size() / 2;
    TextFormat insertedFormat;
    const QByteArray inserted = TextCodec::decode(document.left(split), insertedFormat);
    const qsizetype at
        = boundaryFrom(document, document.isEmpty() ? 0 : data[0] % (document.size() + 1));
    index.inserted(at, inserted);
    document.insert(at, inserted);
    checkAgainstCount(index, document);

    if (document.isEmpty())
        return 0;
    const qsizetype from = boundaryFrom(document, data[1] % document.size());
    const qsizetype to = boundaryFrom(document, from + data[2] % (document.size() - from + 1));
    index.deleted(from, to - from);
    document.remove(from, to - from);
    checkAgainstCount(index, document);
    return 0;
}
