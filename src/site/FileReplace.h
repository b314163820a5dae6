// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagefile/TextFileFormat.h"
#include "site/FileSearch.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Find and replace over files: what searching one file finds, and writing one file back.
namespace FileReplace {

// A page open in the frame, as its buffer stood when the search started: it is searched
// in place of its file.
struct OpenBuffer
{
    FileIdentity identity;
    QByteArray document;
};

struct FileFound
{
    QString path;
    // The first matches of the file, and how many it holds.
    QList<FileMatch> matches;
    qsizetype count = 0;
    // The file as it was read, for the changed-on-disk check before it is written; its
    // digest is known when the file may be written.
    TextFileFormat format;
    bool open = false;
    // Why the file was not searched; empty when it was.
    QString problem;
};

// A file lists this many matches at most; the rest are only counted.
inline constexpr qsizetype ListedPerFile = 1000;

// What a search is for: a replace keeps the digest of each file with matches.
enum class Purpose { Find, Replace };

FileFound searchFile(const QString &path, const FileSearch &search,
                     const QList<OpenBuffer> &openBuffers, Purpose purpose);

struct Outcome
{
    QString path;
    qsizetype replaced = 0;
    // Why nothing was written; empty when the file was.
    QString problem;
};

// Decodes the file as Save would write it, replaces every match and writes it back with the
// durable write: its encoding, byte-order mark and line ends kept, the other bytes as they
// were. Nothing is written when the file's content changed since found (as Save tells it: a
// file only touched is still replaced), cannot be decoded without loss or cannot be written.
Outcome replaceInFile(const FileFound &found, const FileSearch &search);

} // namespace FileReplace
