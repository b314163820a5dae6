// SPDX-License-Identifier: GPL-3.0-or-later
// The BODY tag of a page found, rebuilt from dialog settings, written into the memo by its
// position and found again: the memo holds the old bytes with only the tag replaced, the
// tag is found where it was and reads back the colours written, and every attribute the
// rebuild does not write is byte for byte as it was, in its order.
#include "Check.h"
#include "MemoHarness.h"
#include "inserts/BodyTag.h"
#include "pagefile/TextCodec.h"
#include "platform/Ascii.h"
#include "platform/Utf16Index.h"

#include <array>
#include <cstdlib>

namespace {

const std::array<QRgb, 8> Colours { 0xC0C0C0, 0xFF0000, 0x0000FF, 0x800080,
                                    0x000000, 0xFFFFFF, 0x123456, 0x00AA00 };
const std::array<const char *, 4> Images { "", "back.gif", "a\"b<c>d.gif", "dir/x y&z.png" };
const std::array<const char *, 6> Rewritten { "BACKGROUND", "BGCOLOR", "TEXT",
                                              "LINK",       "VLINK",   "ALINK" };

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The attributes of a tag in order, each as its name in capitals and its text, read by the
// grammar browsers use: a name, then optionally "=" and a quoted or bare value.
QList<std::pair<QString, QString>> attributesOf(const QString &tag)
{
    QList<std::pair<QString, QString>> attributes;
    const qsizetype limit = tag.endsWith(u'>') ? tag.size() - 1 : tag.size();
    qsizetype i = qMin<qsizetype>(5, limit);
    while (i < limit) {
        if (isBlank(tag[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < limit && !isBlank(tag[i]) && tag[i] != u'=')
            ++i;
        if (i == start) {
            ++i;
            continue;
        }
        const QString name = asciiLowerCased(tag.mid(start, i - start)).toUpper();
        qsizetype end = i;
        qsizetype j = i;
        while (j < limit && isBlank(tag[j]))
            ++j;
        if (j < limit && tag[j] == u'=') {
            ++j;
            while (j < limit && isBlank(tag[j]))
                ++j;
            if (j < limit && (tag[j] == u'"' || tag[j] == u'\'')) {
                const qsizetype close = tag.indexOf(tag[j], j + 1);
                end = close >= 0 && close < limit ? close + 1 : limit;
            } else {
                while (j < limit && !isBlank(tag[j]))
                    ++j;
                end = j;
            }
        }
        attributes.append({ name, tag.mid(start, end - start) });
        i = end;
    }
    return attributes;
}

QStringList othersOf(const QString &tag)
{
    QStringList others;
    for (const auto &attribute : attributesOf(tag)) {
        if (std::none_of(Rewritten.begin(), Rewritten.end(), [&](const char *written) {
                return attribute.first == QLatin1String(written);
            }))
            others.append(attribute.second);
    }
    return others;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    if (size < 4)
        return 0;
    const auto colour
        = [&](int k) { return QColor::fromRgb(Colours[(data[k / 2] >> (k % 2 * 4)) % 8]); };
    BodySettings settings { colour(0), colour(1), colour(2), colour(3), colour(4), std::nullopt };
    if (data[3] & 3)
        settings.backgroundImage = QString::fromLatin1(Images[data[3] & 3]);
    // Some colours as the dialog opened with them, the others changed by the user.
    BodySettings shown = settings;
    if (data[2] & 0x10)
        shown.background = colour(5);
    if (data[2] & 0x20)
        shown.text = colour(6);

    TextFormat format;
    const QByteArray document = TextCodec::decode(
        QByteArray(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4)), format);
    const BodyTagPlace place = findBodyTag(document);
    if (place.kind != BodyTagPlace::Kind::Found)
        return 0;
    const QString rebuilt = rebuildBodyTag(place.tag, settings, shown);
    FUZZ_CHECK(rebuilt.indexOf(u'>') == rebuilt.size() - 1);
    FUZZ_CHECK(othersOf(rebuilt) == othersOf(place.tag));
    const BodySettings read = readBodySettings(rebuilt);
    const auto oldBackground = findTagAttribute(place.tag, QStringLiteral("BGCOLOR"));
    if (!oldBackground || attributeColour(oldBackground->value).isValid()
        || settings.background != shown.background)
        FUZZ_CHECK(read.background == settings.background);
    if (settings.backgroundImage && !settings.backgroundImage->isEmpty())
        FUZZ_CHECK(read.backgroundImage.has_value());

    // Written as the page colours command writes it: by the memo's positions.
    memo->setDocumentUtf8(document);
    memo->setSelectionStart(memo->lineIndex(place.line) + place.column);
    memo->setSelectionLength(place.tag.size());
    FUZZ_CHECK(memo->selectedText() == place.tag);
    memo->replaceSelectedText(rebuilt);
    qsizetype lineStart = 0;
    for (qsizetype line = 0; line < place.line; ++line)
        lineStart = document.indexOf('\n', lineStart) + 1;
    const QByteArray oldTag = Utf16Index::encode(place.tag);
    const qsizetype at = document.indexOf(oldTag, lineStart);
    FUZZ_CHECK(at >= 0);
    QByteArray expected = document;
    expected.replace(at, oldTag.size(), Utf16Index::encode(rebuilt));
    FUZZ_CHECK(memo->documentUtf8() == QByteArrayView(expected));

    const BodyTagPlace again = findBodyTag(memo->documentUtf8());
    FUZZ_CHECK(again.kind == BodyTagPlace::Kind::Found);
    FUZZ_CHECK(again.line == place.line && again.column == place.column);
    FUZZ_CHECK(again.tag == rebuilt);
    return 0;
}
