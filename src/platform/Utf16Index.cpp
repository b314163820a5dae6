// SPDX-License-Identifier: GPL-3.0-or-later
// The document's UTF-8 is decoded and encoded by hand rather than through QString::fromUtf8
// and toUtf8: Qt turns a lone surrogate into replacement characters (three of them when
// decoding), so a line read and written back would change and move every position after it.
#include "platform/Utf16Index.h"

#include "platform/Ascii.h"

#include <algorithm>
#include <cstring>

namespace {

// The bytes of the character at p: a lead byte with all its continuation bytes, whatever it
// encodes (the kept code unit of a lone surrogate among them), or else the one byte. The edit
// control counts positions and code units by the same rule.
int lengthAt(const unsigned char *p, const unsigned char *end)
{
    const unsigned c = *p;
    const int length = c >= 0xc2 && c < 0xe0 ? 2
        : c >= 0xe0 && c < 0xf0              ? 3
        : c >= 0xf0 && c < 0xf5              ? 4
                                             : 1;
    if (end - p < length)
        return 1;
    for (int k = 1; k < length; ++k) {
        if ((p[k] & 0xc0) != 0x80)
            return 1;
    }
    return length;
}

// Two-, three- and four-byte characters are one, one and two UTF-16 code units.
int unitsOf(int length)
{
    return length == 4 ? 2 : 1;
}

} // namespace

void Utf16Index::collect(QByteArrayView text, qint64 offset, qint64 extraBefore,
                         std::vector<Entry> &into)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    qint64 extra = extraBefore;
    while (p < end) {
        p = skipAscii(p, end);
        if (p == end)
            break;
        const int length = lengthAt(p, end);
        if (length > 1) {
            extra += length - unitsOf(length);
            into.push_back({ offset + (p - reinterpret_cast<const unsigned char *>(text.data())),
                             extra, length });
        }
        p += length;
    }
}

bool Utf16Index::build(QByteArrayView document)
{
    entries.clear();
    collect(document, 0, 0, entries);
    if (entries.size() > MaximumEntries) {
        clear();
        return false;
    }
    return true;
}

void Utf16Index::clear()
{
    entries = std::vector<Entry>();
}

bool Utf16Index::inserted(qint64 bytePosition, QByteArrayView text)
{
    const std::size_t index
        = std::size_t(std::lower_bound(entries.begin(), entries.end(), bytePosition,
                                       [](const Entry &e, qint64 b) { return e.byte < b; })
                      - entries.begin());
    std::vector<Entry> added;
    collect(text, bytePosition, extraBefore(index), added);
    // Room first, growing as the vector would: without the memory the index stays as it was.
    if (entries.capacity() < entries.size() + added.size())
        entries.reserve(std::max(entries.size() + added.size(), 2 * entries.capacity()));
    const qint64 addedExtra = added.empty() ? 0 : added.back().extra - extraBefore(index);
    for (auto it = entries.begin() + qsizetype(index); it != entries.end(); ++it) {
        it->byte += text.size();
        it->extra += addedExtra;
    }
    entries.insert(entries.begin() + qsizetype(index), added.begin(), added.end());
    return entries.size() <= MaximumEntries;
}

void Utf16Index::deleted(qint64 bytePosition, qint64 length)
{
    const auto first = std::lower_bound(entries.begin(), entries.end(), bytePosition,
                                        [](const Entry &e, qint64 b) { return e.byte < b; });
    const auto last = std::lower_bound(first, entries.end(), bytePosition + length,
                                       [](const Entry &e, qint64 b) { return e.byte < b; });
    const std::size_t index = std::size_t(first - entries.begin());
    const qint64 removedExtra = last == first ? 0 : (last - 1)->extra - extraBefore(index);
    for (auto it = last; it != entries.end(); ++it) {
        it->byte -= length;
        it->extra -= removedExtra;
    }
    entries.erase(first, last);
}

qint64 Utf16Index::utf16FromByte(qint64 bytePosition) const
{
    // Every character that starts before the position counts with its extra bytes.
    const auto after = std::lower_bound(entries.begin(), entries.end(), bytePosition,
                                        [](const Entry &e, qint64 b) { return e.byte < b; });
    const std::size_t count = std::size_t(after - entries.begin());
    // The control lets the caret stand between the bytes of a sequence it cannot show as a
    // character (the kept code unit of a lone surrogate): that counts as its start.
    if (count > 0 && bytePosition < entries[count - 1].byte + entries[count - 1].length)
        return entries[count - 1].byte - extraBefore(count - 1);
    return bytePosition - extraBefore(count);
}

qint64 Utf16Index::byteFromUtf16(qint64 utf16Position) const
{
    // The characters that start before the position, found by their UTF-16 start.
    const auto after = std::partition_point(entries.begin(), entries.end(), [&](const Entry &e) {
        return e.byte - extraBefore(std::size_t(&e - entries.data())) < utf16Position;
    });
    const std::size_t count = std::size_t(after - entries.begin());
    if (count == 0)
        return utf16Position;
    const Entry &last = entries[count - 1];
    // A position between the two halves of a surrogate pair stands for the pair's end.
    const qint64 lastStart = last.byte - extraBefore(count - 1);
    if (utf16Position < lastStart + unitsOf(last.length))
        return last.byte + last.length;
    return utf16Position + last.extra;
}

QString Utf16Index::decode(QByteArrayView document)
{
    QString text(document.size(), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(text.data());
    const auto *p = reinterpret_cast<const unsigned char *>(document.data());
    const auto *end = p + document.size();
    while (p < end) {
        const unsigned c = *p;
        const int length = c < 0x80 ? 1 : lengthAt(p, end);
        if (c < 0x80) {
            *o++ = char16_t(c);
        } else if (length == 2) {
            *o++ = char16_t((c & 0x1f) << 6 | (p[1] & 0x3f));
        } else if (length == 3) {
            *o++ = char16_t((c & 0x0f) << 12 | (p[1] & 0x3f) << 6 | (p[2] & 0x3f));
        } else if (length == 4) {
            const char32_t u
                = (c & 0x07) << 18 | (p[1] & 0x3f) << 12 | (p[2] & 0x3f) << 6 | (p[3] & 0x3f);
            *o++ = QChar::highSurrogate(u);
            *o++ = QChar::lowSurrogate(u);
        } else {
            *o++ = 0xfffd;
        }
        p += length;
    }
    text.truncate(o - reinterpret_cast<char16_t *>(text.data()));
    return text;
}

QByteArray Utf16Index::encode(QStringView text)
{
    // Sized exactly first: a large text must not cost three bytes a character on the way.
    const qsizetype n = text.size();
    qsizetype size = n;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80)
            continue;
        if (QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate())
            ++i; // four bytes for two units
        size += u < 0x800 ? 1 : 2;
    }
    QByteArray out(size, Qt::Uninitialized);
    char *o = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            *o++ = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        if (c < 0x800) {
            *o++ = char(0xc0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            *o++ = char(0xe0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3f));
            *o++ = char(0x80 | (c & 0x3f));
        } else {
            *o++ = char(0xf0 | (c >> 18));
            *o++ = char(0x80 | ((c >> 12) & 0x3f));
            *o++ = char(0x80 | ((c >> 6) & 0x3f));
            *o++ = char(0x80 | (c & 0x3f));
        }
    }
    out.truncate(o - out.data());
    return out;
}
