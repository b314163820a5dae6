// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagefile/ContentDigest.h"
#include "pagefile/DurableFile.h"
#include "pagefile/TextCodec.h"

#include <QString>

// How a page's file is written back: its encoding, byte-order mark and line ends, and the
// state of the file when it was last read or written, to notice another program's changes.
struct TextFileFormat : TextFormat
{
    QString identityPath;
    FileIdentity identity;
    // The digest of the content read or written then.
    ContentDigest digest;
};
