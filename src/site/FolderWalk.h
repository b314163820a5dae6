// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <atomic>

// The files of a folder tree that the site tools work on.
struct FolderFiles
{
    // Full paths below the folder, as reached from it (through any symbolic links), sorted.
    QStringList files;
    // Folders below it that could not be listed.
    QStringList unreadableFolders;
};

namespace FolderWalk {

// patterns as the user types them: wildcards separated by ";", e.g. "*.htm;*.html", matched
// against the file's name in any letter case.
QStringList patternList(const QString &patterns);

// The files below root (a full path) whose names match one of patterns. Symbolic links are
// followed, but each folder and each file is taken once, so a link back up the tree ends
// there; hidden entries (names starting with ".") are passed over. Stops early when
// cancelled becomes true.
FolderFiles filesBelow(const QString &root, const QStringList &patterns,
                       const std::atomic_bool *cancelled = nullptr);

} // namespace FolderWalk
