// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// What a page's outline lists, in page order: its headings, the places a link can name
// (A NAME and any ID) and its images.
struct OutlineEntry
{
    enum class Kind { Heading, Anchor, Image };
    Kind kind = Kind::Heading;
    // 1 to 6 for a heading.
    int level = 0;
    // The heading's text without its markup, the anchor's name, the image's source.
    QString text;
    // The tag as written ("H2", "a", "IMG"), and for an image its alternative text.
    QString tagName;
    QString detail;
    // Byte offset of the tag's "<" in the scanned text.
    qsizetype position = 0;
};

std::vector<OutlineEntry> scanOutline(QByteArrayView text);
