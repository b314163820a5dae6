// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/RelativeReference.h"

#include "platform/Ascii.h"

#include <QDir>

using FilePaths::PathStyle;

namespace {

// Windows compares the letters A to Z without regard to case and every other character
// exactly; Posix compares exactly.
bool sameHead(const QString &a, const QString &b, PathStyle style)
{
    return style == PathStyle::Posix ? a == b : equalIgnoringAsciiCase(a, b);
}

// A Posix path as the file dialog gives it, with "//", "." and ".." steps taken out; the
// separator that ends a directory is kept.
QString cleaned(const QString &path)
{
    if (path.isEmpty())
        return path;
    QString clean = QDir::cleanPath(path);
    if (path.endsWith(u'/') && !clean.endsWith(u'/'))
        clean += u'/';
    return clean;
}

// The Windows style takes either slash, as the Qt file dialog gives forward ones.
QString backslashed(QString path)
{
    return path.replace(u'/', u'\\');
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// Percent-encodes, segment by segment, what would change the meaning of a relative URL in an
// attribute; letters outside ASCII stay as they are. A colon in the first segment would read
// as a scheme, so it is encoded while leading (the reference's first segment).
QString encoded(const QString &reference, bool leading = true)
{
    static const QString special = QStringLiteral(" #%?\"<>\\");
    QString result;
    result.reserve(reference.size());
    bool firstSegment = leading;
    for (const QChar c : reference) {
        if (c == u'/') {
            firstSegment = false;
            result += c;
        } else if (special.contains(c) || isControl(c) || (firstSegment && c == u':')) {
            static constexpr char hex[] = "0123456789ABCDEF";
            result += u'%';
            result += QLatin1Char(hex[c.unicode() >> 4]);
            result += QLatin1Char(hex[c.unicode() & 0xf]);
        } else {
            result += c;
        }
    }
    return result;
}

// The drive ("c:\") or network share ("\\server\share\") a Windows path lies on.
QString windowsRoot(const QString &path)
{
    if (path.startsWith(QStringLiteral("\\\\"))) {
        const qsizetype server = path.indexOf(u'\\', 2);
        const qsizetype share = server < 0 ? -1 : path.indexOf(u'\\', server + 1);
        return share < 0 ? path : path.left(share + 1);
    }
    return path.size() >= 2 && path.at(1) == u':' ? path.left(3) : QString();
}

// A file on another drive or share than the page can only be reached by its absolute
// address.
bool sharesNoRoot(const QString &pagePath, const QString &chosen)
{
    return !equalIgnoringAsciiCase(windowsRoot(pagePath), windowsRoot(chosen));
}

QString fileUrl(const QString &windowsPath)
{
    QString path = toForwardSlashes(asciiLowerCased(windowsPath));
    if (path.startsWith(QStringLiteral("//")))
        return QStringLiteral("file://") + encoded(path.mid(2), false);
    return QStringLiteral("file:///") + encoded(path, false);
}

} // namespace

QString pathHead(const QString &path, PathStyle style)
{
    const QChar separator = FilePaths::separator(style);
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        if (path.at(i) == separator)
            return path.left(i + 1);
    }
    return path;
}

QString relativePath(const QString &from, const QString &to, PathStyle style)
{
    QString a = from;
    QString b = to;
    for (;;) {
        const QString headA = pathHead(a, style);
        const QString headB = pathHead(b, style);
        if (!sameHead(headA, headB, style))
            break;
        a.remove(0, headA.size());
        b.remove(0, headB.size());
        if (headA.isEmpty() || headB.isEmpty())
            break;
    }
    const QChar separator = FilePaths::separator(style);
    const QString up = QStringLiteral("..") + separator;
    QString result;
    result.reserve(up.size() * a.count(separator) + b.size());
    for (qsizetype steps = a.count(separator); steps > 0; --steps)
        result += up;
    return result + b;
}

QString toForwardSlashes(const QString &text)
{
    QString result = text;
    return result.replace(u'\\', u'/');
}

QString relativeReference(const QString &pageFullPath, const QString &chosenFile, PathStyle style)
{
    if (style == PathStyle::Posix)
        return encoded(relativePath(cleaned(pageFullPath), cleaned(chosenFile), style));
    const QString page = backslashed(pageFullPath);
    const QString chosen = backslashed(chosenFile);
    if (sharesNoRoot(page, chosen))
        return fileUrl(chosen);
    return encoded(toForwardSlashes(asciiLowerCased(relativePath(page, chosen, style))));
}

LinkTarget linkEditorReference(const QString &pageFullPath, const QString &chosenFile,
                               PathStyle style)
{
    if (style == PathStyle::Posix) {
        const QString chosen = cleaned(chosenFile);
        const QString directory = FilePaths::directoryPart(chosen, style);
        const QString pageDirectory = FilePaths::directoryPart(cleaned(pageFullPath), style);
        const QString relative = relativePath(pageDirectory, directory, style);
        return { encoded(relative),
                 encoded(FilePaths::namePart(chosen, style), relative.isEmpty()) };
    }
    const QString chosen = asciiLowerCased(backslashed(chosenFile));
    const QString directory = FilePaths::directoryPart(chosen, style);
    const QString name = FilePaths::namePart(chosen, style);
    const QString pageDirectory
        = asciiLowerCased(FilePaths::directoryPart(backslashed(pageFullPath), style));
    if (sharesNoRoot(pageDirectory, directory))
        return { fileUrl(directory), encoded(name, false) };
    const QString relative = toForwardSlashes(relativePath(pageDirectory, directory, style));
    return { encoded(relative), encoded(name, relative.isEmpty()) };
}
