// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The file-name rules of the file commands, for either style of path: the host's, and the
// Windows one (backslash and colon separators, drive letters) that Windows builds use.
namespace FilePaths {

enum class PathStyle { Posix, Windows };
// A file system that ignores letter case shows full paths in upper case.
enum class LetterCase { Kept, Upper };

PathStyle hostStyle();
LetterCase hostLetterCase();
QChar separator(PathStyle style);

// What follows the last separator (on Windows also the drive's colon).
QString namePart(const QString &path, PathStyle style = hostStyle());
// Everything up to and including that separator.
QString directoryPart(const QString &path, PathStyle style = hostStyle());
// From the last dot to the end, when no separator follows the dot; otherwise empty.
QString extension(const QString &path, PathStyle style = hostStyle());
// The directory part without its final separator, unless that would leave no directory
// (the root, or a drive's root such as c:\).
QString directoryForDialog(const QString &path, PathStyle style = hostStyle());

// name expanded against currentDirectory: drive and directory supplied where missing,
// "." and ".." steps resolved. On POSIX a ".." step goes where the system goes: to the
// parent of the real directory reached so far, through any symbolic link.
QString fullPath(const QString &name, const QString &currentDirectory, PathStyle style,
                 LetterCase letterCase);
// The same against the process's current directory, in the host's style.
QString fullPath(const QString &name);

// The process's current directory, its name's bytes kept (FileNames).
QString currentDirectory();

// A full path as a user typed or chose it, for the entry it means: where a step of it names
// nothing, the one entry of that folder whose name, not valid UTF-8, shows as that step,
// here (FileNames::readable) or in other programs (FileNames::lossy); a step that matches
// none stays as it is, for an entry to be made. A name that needs no such step, or whose
// step matches several entries, is given back as it is.
QString existingName(const QString &name);

// True when a file, folder or other entry of that name exists (links followed). The name
// is a file-system path, never one of Qt's resource paths.
bool exists(const QString &path);

// True when both names reach one existing file (links and relative steps resolved, letter
// case as the file system treats it).
bool sameFile(const QString &first, const QString &second);

} // namespace FilePaths
