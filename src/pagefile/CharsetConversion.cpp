// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagefile/CharsetConversion.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace CharsetConversion {
namespace {

constexpr auto Flags = QStringConverter::Flag::ConvertInitialBom;

// What must stay itself for markup to read the same in the charset.
QByteArray asciiProbe()
{
    QByteArray probe = "\t\r\n";
    for (char c = 0x20; c < 0x7f; ++c)
        probe += c;
    return probe;
}

QString decoded(QByteArrayView bytes, QByteArrayView charset, bool &ok)
{
    QStringDecoder decoder(charset.toByteArray().constData(), Flags);
    QString text = decoder.decode(bytes);
    ok = decoder.isValid() && !decoder.hasError();
    return text;
}

QByteArray encoded(QStringView text, QByteArrayView charset, bool &ok)
{
    QStringEncoder encoder(charset.toByteArray().constData(), Flags);
    QByteArray bytes = encoder.encode(text);
    ok = encoder.isValid() && !encoder.hasError();
    return bytes;
}

// Whether the charset holds this one character as itself.
bool holds(QStringView character, QByteArrayView charset)
{
    bool ok = false;
    const QByteArray bytes = encoded(character, charset, ok);
    if (!ok)
        return false;
    return decoded(bytes, charset, ok) == character && ok;
}

// One line's text with the characters the charset lacks written as references.
QString withReferences(QStringView line, QByteArrayView charset, qsizetype &references)
{
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const qsizetype length
            = line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate() ? 2
                                                                                               : 1;
        const QStringView character = line.sliced(i, length);
        if (holds(character, charset)) {
            out += character;
        } else {
            const char32_t code = length == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                              : char32_t(character[0].unicode());
            out += QStringLiteral("&#%1;").arg(uint(code));
            ++references;
        }
        i += length - 1;
    }
    return out;
}

} // namespace

QByteArray canonicalName(QByteArrayView name)
{
    const QByteArray label = name.trimmed().toByteArray();
    if (label.isEmpty() || label.contains('\0'))
        return {};
    QStringDecoder decoder(label.constData(), Flags);
    if (!decoder.isValid())
        return {};
    bool ok = false;
    const QByteArray probe = asciiProbe();
    if (encoded(QString::fromLatin1(probe), label, ok) != probe || !ok)
        return {};
    if (decoded(probe, label, ok) != QString::fromLatin1(probe) || !ok)
        return {};
    const char *known = decoder.name();
    return known && *known ? QByteArray(known) : label.toLower();
}

bool decodeExactly(QByteArrayView bytes, QByteArrayView charset, QString &text)
{
    bool ok = false;
    text = decoded(bytes, charset, ok);
    if (!ok)
        return false;
    const QByteArray back = encoded(text, charset, ok);
    return ok && back == bytes;
}

QByteArray encode(const QString &text, QByteArrayView charset, qsizetype &references)
{
    references = 0;
    bool ok = false;
    QByteArray bytes = encoded(text, charset, ok);
    if (ok) {
        bool readable = false;
        if (decoded(bytes, charset, readable) == text && readable)
            return bytes;
    }
    // Line by line, so that only lines with a character the charset lacks are looked at one
    // character at a time. Lines end in ASCII, where every stateful charset has returned to
    // its initial state, so the lines written one by one make the same bytes as the whole.
    bytes.clear();
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        end = end < 0 ? text.size() : end + 1;
        const QStringView line = QStringView(text).sliced(start, end - start);
        QByteArray lineBytes = encoded(line, charset, ok);
        bool readable = false;
        if (!ok || decoded(lineBytes, charset, readable) != line || !readable)
            lineBytes = encoded(withReferences(line, charset, references), charset, ok);
        bytes += lineBytes;
        start = end;
    }
    return bytes;
}

} // namespace CharsetConversion
