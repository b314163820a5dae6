// SPDX-License-Identifier: GPL-3.0-or-later
// The reference from a page to a chosen file (Posix paths): it stands safely in a
// double-quoted attribute, does not read as a scheme, and resolved against the page's
// directory, as a browser resolves a relative URL, it names the chosen file.
#include "Check.h"
#include "pages/RelativeReference.h"

#include <QDir>
#include <QStringList>

namespace {

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    return -1;
}

QString percentDecoded(const QString &segment)
{
    QString out;
    for (qsizetype i = 0; i < segment.size(); ++i) {
        if (segment[i] == u'%' && i + 2 < segment.size() && hexValue(segment[i + 1]) >= 0
            && hexValue(segment[i + 2]) >= 0) {
            out += QChar(hexValue(segment[i + 1]) * 16 + hexValue(segment[i + 2]));
            i += 2;
        } else {
            out += segment[i];
        }
    }
    return out;
}

// The path the reference leads to from the page's directory; an empty one is the page itself.
QString resolved(const QString &page, const QString &reference)
{
    if (reference.isEmpty())
        return page;
    QStringList segments = page.split(u'/');
    segments.removeLast(); // the page's own name
    for (const QString &step : reference.split(u'/')) {
        if (step == u"..") {
            if (segments.size() > 1)
                segments.removeLast();
        } else if (step != u".") {
            segments.append(percentDecoded(step));
        }
    }
    return segments.join(u'/');
}

// A Posix path of a few segments from the input: letters, and the characters that matter
// in a URL or an attribute.
QString pathFrom(const unsigned char *&p, const unsigned char *end)
{
    static const QString alphabet = QStringLiteral("ab:%#?\"<>& .\\=\t\u00e9\u20ac");
    QString path = QStringLiteral("/");
    while (p < end && *p != 0xff) {
        const unsigned c = *p++;
        if (c % 24 == 23)
            path += u'/';
        else
            path += alphabet[c % alphabet.size()];
    }
    ++p;
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const unsigned char *p = data;
    const unsigned char *end = data + size;
    const QString page = QDir::cleanPath(pathFrom(p, end));
    const QString chosen = QDir::cleanPath(pathFrom(p, end));
    // A page and a file are named by their last segment: the root, or a ".." left above it,
    // names no file.
    const auto namesFile = [](const QString &path) {
        return path != u"/" && !path.split(u'/').contains(QStringLiteral(".."));
    };
    if (!namesFile(page) || !namesFile(chosen))
        return 0;
    const QString reference = relativeReference(page, chosen, FilePaths::PathStyle::Posix);
    for (const QChar c : reference)
        FUZZ_CHECK(c != u'"' && c != u'<' && c != u'>' && c.unicode() >= 0x20 && c != u'#'
                   && c != u'?');
    const qsizetype firstSlash = reference.indexOf(u'/');
    FUZZ_CHECK(!reference.first(firstSlash < 0 ? reference.size() : firstSlash).contains(u':'));
    FUZZ_CHECK(resolved(page, reference) == chosen);
    return 0;
}
