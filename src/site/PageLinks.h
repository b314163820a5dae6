// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

// What a page says about links: the references it makes and the anchors it offers.

struct PageReference
{
    // Line and column of the value's first character, counting from 1; columns in UTF-16
    // units, as the memo counts them.
    int line = 0;
    int column = 0;
    // The value with its character references undone.
    QString text;
};

struct PageLinks
{
    // Every HREF, SRC, BACKGROUND and LOWSRC value, in page order; a BASE tag's HREF is the
    // base, not a reference.
    QList<PageReference> references;
    // The NAME of every A tag and the ID of every tag.
    QSet<QString> anchors;
    // The first BASE tag's HREF; null when the page has none.
    QString base;
};

// Scans a page in the document's form (UTF-8, lines ending in CR LF). Tag and attribute names
// are taken in any letter case, values double-quoted, single-quoted or bare; comments and
// the contents of SCRIPT and STYLE are passed over.
PageLinks scanPageLinks(QByteArrayView document);

// value with its character references (&amp; &lt; &gt; &quot; &apos; &#N; &#xN;) undone;
// anything else that starts with "&" is kept as written.
QString decodeCharacterReferences(QByteArrayView value);
