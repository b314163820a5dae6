// SPDX-License-Identifier: GPL-3.0-or-later
// Written by hand: Qt decodes a file name with U+FFFD in place of each byte it cannot read
// and cannot give the bytes back, and QStringDecoder has no mode that keeps them; the code
// units U+DC80..U+DCFF hold them here, as Python's "surrogateescape" does.
#include "platform/FileNames.h"

#include "platform/Ascii.h"

#include <QChar>
#include <QFile>

namespace {

// Windows-1252 at 0x80..0x9F.
constexpr char16_t Windows1252High[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

constexpr char16_t RawByteBase = 0xdc00;

// A low surrogate in this range right after a high one is half of a real character, not a kept
// byte: U+1F480 is the pair D83D DC80.
bool isRawByte(const QString &name, qsizetype i)
{
    const char16_t c = name.at(i).unicode();
    return c >= RawByteBase + 0x80 && c <= RawByteBase + 0xff
        && !(i > 0 && name.at(i - 1).isHighSurrogate());
}

} // namespace

// The lead byte gives the length and the range allowed for the second byte. That range alone rules
// out overlong forms (E0 80), surrogates (ED A0) and values above U+10FFFF (F4 90).
int utf8SequenceLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned char c = *p;
    if (c < 0x80)
        return 1;
    int length;
    unsigned char low = 0x80, high = 0xbf;
    if (c >= 0xc2 && c <= 0xdf) {
        length = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
        length = 3;
        if (c == 0xe0)
            low = 0xa0;
        else if (c == 0xed)
            high = 0x9f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        length = 4;
        if (c == 0xf0)
            low = 0x90;
        else if (c == 0xf4)
            high = 0x8f;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by end is refused before its missing bytes
    // are read.
    if (end - p < length || p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if ((p[i] & 0xc0) != 0x80)
            return 0;
    }
    return length;
}

char16_t windows1252Character(unsigned char byte)
{
    // Outside 0x80..0x9F the byte value is the code point, so 0xE9 gives U+00E9.
    return byte >= 0x80 && byte < 0xa0 ? Windows1252High[byte - 0x80] : char16_t(byte);
}

namespace FileNames {

QByteArray encode(const QString &name)
{
    QByteArray bytes;
    // One UTF-16 unit needs at most three bytes of UTF-8.
    bytes.reserve(name.size() * 3);
    qsizetype from = 0;
    // Runs one step past the last unit, so that the text after the last raw byte is written too.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isRawByte(name, i))
            continue;
        bytes += QStringView(name).sliced(from, i - from).toUtf8();
        if (i < name.size())
            bytes += char(name.at(i).unicode() - RawByteBase);
        from = i + 1;
    }
    return bytes;
}

// Alternates runs of valid UTF-8 with single raw bytes. In 61 E9 62 the E9 asks for three bytes
// but only two are left, so the name becomes a, U+DCE9, b, which encode() turns back into the same
// bytes.
QString decode(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    QString name;
    name.reserve(bytes.size());
    while (p < end) {
        const auto *valid = p;
        while (valid < end) {
            valid = skipAscii(valid, end);
            const int length = valid < end ? utf8SequenceLength(valid, end) : 0;
            if (length == 0)
                break;
            valid += length;
        }
        name += QString::fromUtf8(reinterpret_cast<const char *>(p), valid - p);
        p = valid;
        // Only one byte is given up before the scan resumes, so a valid sequence that starts right
        // after it is still read as text.
        if (p < end)
            name += QChar(char16_t(RawByteBase + *p++));
    }
    return name;
}

bool hasRawBytes(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isRawByte(name, i))
            return true;
    }
    return false;
}

QString readable(const QString &name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Each raw unit is replaced by exactly one character, so an index means the same place in
        // name and shown: U+DC80 becomes U+20AC.
        if (isRawByte(name, i))
            shown[i] = QChar(windows1252Character(uchar(name.at(i).unicode() - RawByteBase)));
    }
    return shown;
}

QString lossy(const QString &name)
{
    return QFile::decodeName(encode(name));
}

} // namespace FileNames
