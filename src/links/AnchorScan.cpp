#include "links/AnchorScan.h"

#include "markup/Wrap.h"

namespace {

constexpr QByteArrayView AnchorStart = "<A NAME = \"";
constexpr QByteArrayView NameEnd = "\">";

} // namespace

QString anchorOpenTag(const QString &name)
{
    return QString::fromLatin1(AnchorStart) + escapeAttribute(name) + QLatin1String(NameEnd);
}

QString unescapeAttribute(const QString &value)
{
    static const QString quot = QStringLiteral("&quot;");
    static const QString amp = QStringLiteral("&amp;");
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size();) {
        if (QStringView(value).sliced(i).startsWith(quot)) {
            result += u'"';
            i += quot.size();
        } else if (QStringView(value).sliced(i).startsWith(amp)) {
            result += u'&';
            i += amp.size();
        } else {
            result += value.at(i++);
        }
    }
    return result;
}

QStringList findAnchors(QByteArrayView document)
{
    QStringList names;
    const qsizetype size = document.size();
    // The end of the line and the next name end are remembered across anchors, so a long line
    // holding many anchor starts is still read once.
    qsizetype lineEnd = -1;
    qsizetype nameEnd = -1;
    for (qsizetype at = document.indexOf(AnchorStart); at >= 0;
         at = document.indexOf(AnchorStart, at + AnchorStart.size())) {
        const qsizetype nameStart = at + AnchorStart.size();
        if (lineEnd < nameStart) {
            lineEnd = document.indexOf('\n', nameStart);
            if (lineEnd < 0)
                lineEnd = size;
        }
        if (nameEnd < nameStart) {
            nameEnd = document.indexOf(NameEnd, nameStart);
            if (nameEnd < 0)
                nameEnd = size;
        }
        // An anchor without a name is no place to link to.
        if (nameEnd >= lineEnd || nameEnd == nameStart)
            continue;
        names.append(
            unescapeAttribute(QString::fromUtf8(document.sliced(nameStart, nameEnd - nameStart))));
    }
    return names;
}
