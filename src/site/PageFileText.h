// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagefile/TextFileFormat.h"

#include <QByteArray>
#include <QString>

// A page file read from disk and decoded into the document's form (UTF-8, every line end
// CR LF) the way Open decodes it, with the bytes it came from.
struct PageFileText
{
    QByteArray bytes;
    QByteArray document;
    TextFileFormat format;
    TextFileError error;

    // False, with error set, when the file could not be read.
    bool read(const QString &path);
    // document (in the document's form) as the file's bytes: its encoding, byte-order mark
    // and line ends, and no line end at the end when the file had none there.
    QByteArray encode(QByteArrayView document) const;
    // True when encoding the document gives back the file's bytes: only then can a change be
    // written without touching the other bytes.
    bool roundTrips() const;

private:
    QByteArray lineEndBytes() const;
};
