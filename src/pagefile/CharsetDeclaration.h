// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Where a page names its own charset: <META HTTP-EQUIV="Content-Type" CONTENT="...;
// charset=X">, <META CHARSET="X"> or <?xml ... encoding="X"?>, found the way browsers look
// for it before they decode a page.
namespace CharsetDeclaration {

// Browsers look no further into a page than this.
constexpr qsizetype ScanLength = 1024;

struct Found
{
    // The name as written, without its quotes, at start in the scanned bytes.
    QByteArray name;
    qsizetype start = -1;
    bool isFound() const { return start >= 0; }
};

// The first declaration in the first ScanLength bytes of an ASCII-compatible page: an XML
// declaration at the very start, otherwise the first META that names a charset, skipping
// comments and the attributes of other tags.
Found find(QByteArrayView page);

} // namespace CharsetDeclaration
