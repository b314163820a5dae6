// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <optional>

// The colour and background attributes of a page's BODY tag: finding the tag in the page,
// reading its attributes and writing them back without damaging the others.

// "#RRGGBB" with upper-case hexadecimal digits.
QString colourToHex(const QColor &colour);
// A text in the "#RRGGBB" form, digits in either case; any other text gives an invalid colour.
QColor hexToColour(const QString &text);
// An attribute's colour: the "#RRGGBB" form, the short "#RGB" form (each digit doubled) or
// one of the sixteen colour names of the swatches (black, silver, ... in any case); anything
// else gives an invalid colour.
QColor attributeColour(const QString &value);

// One attribute in a tag text: its span (name, blanks, "=" and value) and its value without
// quotes.
struct TagAttribute
{
    qsizetype start = 0;
    qsizetype end = 0;
    QString value;
};
// The attribute named name (upper case) of a tag text starting "<BODY": a name preceded by a
// blank, tab or line end, then optional blanks, "=" and a double-quoted, single-quoted or
// bare value.
std::optional<TagAttribute> findTagAttribute(const QString &tag, const QString &name);

// The tag with attribute name set to value: an old one of that name is replaced where it
// stands, the tag's blanks and line ends kept; a new one goes first, right after "<BODY "
// (in the tag's own letter case).
// A blank is added after it where the old one touched the next attribute; nothing outside
// the attribute changes.
QString setBodyAttribute(const QString &tag, const QString &name, const QString &value);

// The attributes the colour dialog edits. Reading, an invalid colour or an empty optional is
// an attribute the tag lacks (or holds in a form that is not understood).
struct BodySettings
{
    QColor background;
    QColor text;
    QColor link;
    QColor visitedLink;
    QColor activeLink;
    std::optional<QString> backgroundImage;
};

BodySettings readBodySettings(const QString &tag);
// The tag rebuilt from settings: BGCOLOR always; TEXT and the link colours unless they are
// the browsers' defaults; BACKGROUND when given and not empty. Attributes it does not write
// stay as they were, and so does a colour value that could not be read where settings holds
// what shown held (the dialog's colour as it opened, which the user did not change).
QString rebuildBodyTag(const QString &tag, const BodySettings &settings, const BodySettings &shown);

// Where the BODY tag of a page is, or where a new one goes.
struct BodyTagPlace
{
    enum class Kind {
        Found,
        // "<BODY" without a ">" after it anywhere: nothing can be written safely.
        Unclosed,
        // No "<BODY": a new line holding the tag goes before line.
        Missing
    };
    Kind kind = Kind::Missing;
    // The line of "<BODY" (found), or the line before which the new tag line goes.
    qsizetype line = 0;
    // UTF-16 column of "<BODY" in its line.
    qsizetype column = 0;
    // From "<BODY" up to and including the first ">" after it, line ends included.
    QString tag;
};

// Looks through a page's text (UTF-8, every line end CR LF) for the first "<BODY" in any
// letter case. Without one the new tag goes after the line holding "</TITLE", else after the
// one holding "</HEAD", else after the one holding "<HTML", else before the first line.
BodyTagPlace findBodyTag(QByteArrayView document);
