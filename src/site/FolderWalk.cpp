// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/FolderWalk.h"

#include "pagefile/DurableFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

namespace FolderWalk {

// Splits a typed list of wildcards into patterns and walks a folder tree for the files that match
// them. The walk keeps a stack of folders still to be listed instead of recursing, and one set of
// visited identities, shared by folders and files, ends cycles and drops duplicates. Folders that
// cannot be listed are gathered beside the matches.
QStringList patternList(const QString &patterns)
{
    QStringList list;
    for (const QString &pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
        if (!pattern.trimmed().isEmpty())
            list.append(pattern.trimmed());
    }
    return list;
}

FolderFiles filesBelow(const QString &root, const QStringList &patterns,
                       const std::atomic_bool *cancelled)
{
    QList<QRegularExpression> matchers;
    for (const QString &pattern : patterns)
        matchers.append(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
    const auto wanted = [&](const QString &name) {
        return std::any_of(matchers.cbegin(), matchers.cend(),
                           [&](const QRegularExpression &m) { return m.match(name).hasMatch(); });
    };
    // Folders and files are known by device and inode, whatever name leads to them.
    QSet<std::pair<quint64, quint64>> seen;
    const auto firstVisit = [&](const QString &path) {
        const FileIdentity identity = DurableFile::identityOf(path);
        const std::pair<quint64, quint64> key { identity.device, identity.inode };
        if (!identity.known || seen.contains(key))
            return false;
        seen.insert(key);
        return true;
    };
    FolderFiles found;
    QStringList folders { QDir::cleanPath(root) };
    // Marks the root as visited, so a link back to it is not walked again. The result is ignored:
    // the root is listed even when its identity is not known.
    firstVisit(folders.front());
    while (!folders.isEmpty() && !(cancelled && cancelled->load())) {
        const QString folder = folders.takeLast();
        QDir dir(folder);
        if (!dir.isReadable()) {
            found.unreadableFolders.append(folder);
            continue;
        }
        const QFileInfoList entries
            = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
        for (const QFileInfo &entry : entries) {
            const QString path = entry.filePath();
            // A file's name is tested before its identity, so a name that does not match leaves
            // the visit unused: if a.txt and b.htm are one file and *.htm is wanted, b.htm is
            // still found.
            if (entry.isDir()) {
                if (firstVisit(path))
                    folders.append(path);
            } else if (wanted(entry.fileName()) && firstVisit(path)) {
                found.files.append(path);
            }
        }
    }
    found.files.sort();
    found.unreadableFolders.sort();
    return found;
}

} // namespace FolderWalk
