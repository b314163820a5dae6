// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/PageFileText.h"

bool PageFileText::read(const QString &path)
{
    if (!DurableFile::read(path, bytes, format.identity, error))
        return false;
    format.identityPath = path;
    // The one place the site tools decode a page: the rule Open follows.
    document = TextCodec::decode(bytes, format);
    return true;
}

bool PageFileText::roundTrips() const
{
    return TextCodec::encode(document, format) == bytes;
}
