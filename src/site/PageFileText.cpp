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

// The decoded document always ends with a line end; a file need not.
QByteArray PageFileText::lineEndBytes() const
{
    TextFormat bare = format;
    bare.byteOrderMark = false;
    bare.lineEnds = LineEndMap();
    return TextCodec::encode("\r\n", bare);
}

QByteArray PageFileText::encode(QByteArrayView text) const
{
    QByteArray encoded = TextCodec::encode(text, format);
    const QByteArray lineEnd = lineEndBytes();
    if (!bytes.endsWith(lineEnd) && encoded.endsWith(lineEnd) && !bytes.isEmpty())
        encoded.chop(lineEnd.size());
    return encoded;
}

bool PageFileText::roundTrips() const
{
    return encode(document) == bytes;
}
