// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <optional>

// The tags of a page's text (UTF-8), read the tolerant way a browser reads hand-written
// markup. Written here rather than taken from a parser because every parser at hand (the edit
// control's lexer, libxml2's HTML reader, Qt's rich text import) either builds a whole
// document from the start of the text or styles only what is shown; the writing tools need to
// step from any position to the next or previous tag, backwards too, in a page of 50 MB,
// and to keep going where the markup is unfinished because it is being typed.
//
// Positions are byte offsets into the text handed in. A tag runs from its "<" to just after
// its ">"; quoted attribute values may hold ">" and "<". A start tag that meets another "<"
// outside quotes ends there, unfinished, as one being typed does. Comments, declarations and
// processing instructions are not tags; nor is anything inside SCRIPT, STYLE, TEXTAREA,
// TITLE or XMP but their end tag.
struct Tag
{
    enum class Kind { Start, End, Comment, Other };
    Kind kind = Kind::Other;
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArrayView name;
    // Written as <name ... />.
    bool selfClosing = false;
    // Ended by its ">" (or "-->"), not cut short by the text's end or another "<".
    bool finished = true;

    bool isStart() const { return kind == Kind::Start; }
    bool isEnd() const { return kind == Kind::End; }
    bool isElementTag() const { return kind == Kind::Start || kind == Kind::End; }
};

namespace TagScan {

// The tag, comment or declaration whose "<" is at lt; none when that "<" starts none (as in
// "a < b").
std::optional<Tag> parseTag(QByteArrayView text, qsizetype lt);

// The value of the attribute name (any letter case) of a start tag, without its quotes and
// with nothing decoded; none when the tag has no such attribute.
std::optional<QByteArrayView> attributeValue(QByteArrayView text, const Tag &tag,
                                             QByteArrayView name);

// Start and end tags from a position onwards, in text order.
class ForwardTags
{
public:
    // rawTextOf names the element whose raw text the position is in, when it is.
    ForwardTags(QByteArrayView text, qsizetype from, QByteArrayView rawTextOf = {});
    std::optional<Tag> next();

private:
    QByteArrayView text;
    qsizetype at;
    QByteArrayView rawText;
};

// Start and end tags before a position, nearest first. A comment is passed over whole once its
// "-->" is met; so is the raw text of a SCRIPT or STYLE, from its end tag to its start tag.
class BackwardTags
{
public:
    BackwardTags(QByteArrayView text, qsizetype before);
    std::optional<Tag> next();

private:
    QByteArrayView text;
    // Tags must end by here: everything after it has been read.
    qsizetype limit;
    // The next "<" is looked for before here.
    qsizetype searchBefore;
    std::optional<Tag> queued;
};

// True when position lies inside a comment ("<!--" before it and no "-->" between).
bool inComment(QByteArrayView text, qsizetype position);

// The start or end tag that holds position, from its "<" to its ">" both included; a tag that
// starts at position wins over one that ends there.
std::optional<Tag> tagAround(QByteArrayView text, qsizetype position);

// True when position is inside a tag, comment or declaration that starts before it: in a
// quoted attribute value, say, where a "<" typed is text and not the start of a tag.
bool insideMarkup(QByteArrayView text, qsizetype position);

// The start tag of the raw-text element (SCRIPT, STYLE, TEXTAREA, TITLE, XMP) that position is
// in, when it is in one.
std::optional<Tag> rawTextAround(QByteArrayView text, qsizetype position);

} // namespace TagScan
