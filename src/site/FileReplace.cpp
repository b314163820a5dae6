// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/FileReplace.h"

#include "pages/FileCommands.h"
#include "site/PageFileText.h"

#include <QCoreApplication>

namespace FileReplace {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FileReplace", text);
}

// Inode numbers are unique only within a device, so both must agree. An identity that is not known
// equals none, not even another unknown one.
bool sameFile(const FileIdentity &a, const FileIdentity &b)
{
    return a.known && b.known && a.device == b.device && a.inode == b.inode;
}

QString changedOnDisk()
{
    return tr("skipped: changed by another program since it was searched");
}

} // namespace

FileFound searchFile(const QString &path, const FileSearch &search,
                     const QList<OpenBuffer> &openBuffers, Purpose purpose)
{
    FileFound found;
    found.path = path;
    const FileIdentity identity = DurableFile::identityOf(path);
    for (const OpenBuffer &buffer : openBuffers) {
        // The open page's buffer wins over the file on disk, which is then not read; the format
        // carries only the identity, with no digest.
        if (sameFile(buffer.identity, identity)) {
            found.open = true;
            found.format.identity = identity;
            found.matches = search.findAll(buffer.document, ListedPerFile, &found.count);
            return found;
        }
    }
    PageFileText file;
    if (!file.read(path)) {
        found.problem = tr("cannot be read: %1").arg(file.error.reason);
        return found;
    }
    found.format = file.format;
    // The list stops at ListedPerFile while count gets the total: 2500 matches give 1000 entries
    // and a count of 2500.
    found.matches = search.findAll(file.document, ListedPerFile, &found.count);
    if (purpose == Purpose::Replace && found.count > 0)
        found.format.digest = ContentDigest::of(file.bytes);
    return found;
}

Outcome replaceInFile(const FileFound &found, const FileSearch &search)
{
    Outcome outcome { found.path, 0, {} };
    PageFileText file;
    if (!file.read(found.path)) {
        outcome.problem = tr("skipped: cannot be read: %1").arg(file.error.reason);
        return outcome;
    }
    // Checked after the read, so a change made between the search and the read shows here; a later
    // one is left to the second check below.
    if (FileCommands::fileChangedOnDisk(found.format, found.path)) {
        outcome.problem = changedOnDisk();
        return outcome;
    }
    // The whole file is encoded anew, so a text that does not give back its own bytes would be
    // altered outside the matches too.
    if (!file.roundTrips()) {
        outcome.problem = tr("skipped: cannot be decoded without loss");
        return outcome;
    }
    qsizetype count = 0;
    const QByteArray replaced = search.replaceAll(file.document, count);
    // No match leaves the file untouched, with replaced at 0 and problem empty.
    if (count == 0)
        return outcome;
    const QByteArray bytes = file.encode(replaced);
    // The check Save makes: another program may have written the file since it was read.
    file.format.digest = ContentDigest::of(file.bytes);
    // Compares with the bytes just read, not those of the search, since the replaced text was made
    // from them.
    if (FileCommands::fileChangedOnDisk(file.format, found.path)) {
        outcome.problem = changedOnDisk();
        return outcome;
    }
    FileIdentity written;
    TextFileError error;
    if (!DurableFile::write(found.path, bytes, written, error)) {
        outcome.problem = tr("skipped: cannot be written: %1").arg(error.reason);
        return outcome;
    }
    // Set only after the write succeeded, so a skipped file reports 0 replacements.
    outcome.replaced = count;
    return outcome;
}

} // namespace FileReplace
