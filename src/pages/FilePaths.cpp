// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/FilePaths.h"

#include "platform/FileNames.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FilePaths {
namespace {

bool isSeparator(QChar c, PathStyle style)
{
    return style == PathStyle::Windows ? (c == u'\\' || c == u':') : c == u'/';
}

qsizetype lastSeparator(const QString &path, PathStyle style)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path.at(i), style))
            return i;
    }
    return -1;
}

QString upperCased(QString text)
{
    for (QChar &c : text)
        c = c.toUpper();
    return text;
}

bool isDriveLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Splits a Windows path into its root ("C:\" or "\\server\share\") and the steps after it.
QString windowsFullPath(QString name, const QString &currentDirectory)
{
    name.replace(u'/', u'\\');
    QString current = currentDirectory;
    current.replace(u'/', u'\\');
    const QString currentDrive
        = current.size() >= 2 && current.at(1) == u':' ? current.left(2) : QStringLiteral("C:");
    QString root;
    QString rest;
    if (name.startsWith(QStringLiteral("\\\\"))) {
        // \\server\share\ is the root, however much of it the name spells out: the share
        // is the first step after the server, and without a server name there is none.
        QStringList parts = name.mid(2).split(u'\\');
        const QString server = parts.takeFirst();
        root = QStringLiteral("\\\\") + server + u'\\';
        if (!server.isEmpty()) {
            while (!parts.isEmpty() && parts.front().isEmpty())
                parts.removeFirst();
            if (!parts.isEmpty())
                root += parts.takeFirst() + u'\\';
        }
        rest = parts.join(u'\\');
    } else if (name.size() >= 2 && name.at(1) == u':' && isDriveLetter(name.at(0))) {
        root = name.left(2) + u'\\';
        rest = name.mid(2);
        if (!rest.startsWith(u'\\') && root.left(2).compare(currentDrive, Qt::CaseInsensitive) == 0)
            rest = current.mid(2) + u'\\' + rest;
    } else if (name.startsWith(u'\\')) {
        root = currentDrive + u'\\';
        rest = name;
    } else {
        root = currentDrive + u'\\';
        rest = current.mid(2) + u'\\' + name;
    }

    QStringList steps;
    for (const QString &step : rest.split(u'\\', Qt::SkipEmptyParts)) {
        if (step == u".")
            continue;
        if (step == u"..") {
            if (!steps.isEmpty())
                steps.removeLast();
            continue;
        }
        steps.append(step);
    }
    return root + steps.join(u'\\');
}

// The directory that path reaches as the system resolves it, every symbolic link followed;
// empty when it does not exist.
QString realDirectory(const QString &path)
{
    char resolved[PATH_MAX];
    if (!::realpath(FileNames::encode(path).constData(), resolved))
        return {};
    return FileNames::decode(resolved);
}

// A ".." step leads to the parent of the directory that the path so far really reaches, as
// the system goes there: after a link to a folder elsewhere that is not the folder the
// link's name stands in. Names are never taken for Qt's resource paths.
QString posixFullPath(const QString &name, const QString &currentDirectory)
{
    const QString joined = name.startsWith(u'/') ? name : currentDirectory + u'/' + name;
    QStringList steps;
    for (const QString &step : joined.split(u'/', Qt::SkipEmptyParts)) {
        if (step == u".")
            continue;
        if (step == u"..") {
            if (steps.isEmpty())
                continue;
            const QString real = realDirectory(u'/' + steps.join(u'/'));
            if (!real.isEmpty())
                steps = real.split(u'/', Qt::SkipEmptyParts);
            if (!steps.isEmpty())
                steps.removeLast();
            continue;
        }
        steps.append(step);
    }
    return u'/' + steps.join(u'/');
}

} // namespace

PathStyle hostStyle()
{
#ifdef Q_OS_WIN
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

LetterCase hostLetterCase()
{
#ifdef Q_OS_WIN
    return LetterCase::Upper;
#else
    return LetterCase::Kept;
#endif
}

QChar separator(PathStyle style)
{
    return style == PathStyle::Windows ? u'\\' : u'/';
}

QString namePart(const QString &path, PathStyle style)
{
    return path.mid(lastSeparator(path, style) + 1);
}

QString directoryPart(const QString &path, PathStyle style)
{
    return path.left(lastSeparator(path, style) + 1);
}

QString extension(const QString &path, PathStyle style)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0 || lastSeparator(path, style) > dot)
        return {};
    return path.mid(dot);
}

QString directoryForDialog(const QString &path, PathStyle style)
{
    QString directory = directoryPart(path, style);
    const bool root = style == PathStyle::Windows
        ? (directory.size() <= 3 && directory.endsWith(QStringLiteral(":\\"))) || directory == u"\\"
            || directory.endsWith(u':')
        : directory == u"/";
    if (!root && !directory.isEmpty() && directory.back() == separator(style))
        directory.chop(1);
    return directory;
}

QString fullPath(const QString &name, const QString &currentDirectory, PathStyle style,
                 LetterCase letterCase)
{
    const QString path = style == PathStyle::Windows ? windowsFullPath(name, currentDirectory)
                                                     : posixFullPath(name, currentDirectory);
    return letterCase == LetterCase::Upper ? upperCased(path) : path;
}

QString fullPath(const QString &name)
{
    return fullPath(name, currentDirectory(), hostStyle(), hostLetterCase());
}

bool exists(const QString &path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(FileNames::encode(path).constData(), &st) == 0;
}

bool sameFile(const QString &first, const QString &second)
{
    // One file reached by two spellings on a file system that ignores case, or by links.
    struct stat sa, sb;
    return !first.isEmpty() && !second.isEmpty()
        && ::stat(FileNames::encode(first).constData(), &sa) == 0
        && ::stat(FileNames::encode(second).constData(), &sb) == 0 && sa.st_dev == sb.st_dev
        && sa.st_ino == sb.st_ino;
}

QString currentDirectory()
{
    char here[PATH_MAX];
    return ::getcwd(here, sizeof here) ? FileNames::decode(here) : QDir::currentPath();
}

QString existingName(const QString &name)
{
    if (name.isEmpty() || exists(name) || !name.startsWith(u'/'))
        return name;
    // Each step that names nothing is looked for among the entries of the folder so far,
    // by the names they show.
    QString path;
    bool found = false;
    const QStringList steps = name.split(u'/', Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        const QString direct = path + u'/' + step;
        if (exists(direct)) {
            path = direct;
            continue;
        }
        QString match;
        int matches = 0;
        if (DIR *listing = ::opendir(
                FileNames::encode(path.isEmpty() ? QStringLiteral("/") : path).constData())) {
            while (const dirent *entry = ::readdir(listing)) {
                const QString entryName = FileNames::decode(entry->d_name);
                if (FileNames::hasRawBytes(entryName)
                    && (FileNames::readable(entryName) == step
                        || FileNames::lossy(entryName) == step)) {
                    match = entryName;
                    ++matches;
                }
            }
            ::closedir(listing);
        }
        // Two that look alike: the name stays as given.
        if (matches > 1)
            return name;
        // None: a new entry, to be made in the folder found so far.
        found = found || matches == 1;
        path += u'/' + (matches == 1 ? match : step);
    }
    return found ? path : name;
}

} // namespace FilePaths
