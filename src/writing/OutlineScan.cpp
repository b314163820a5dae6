// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/OutlineScan.h"

#include "writing/ElementRules.h"
#include "writing/Entities.h"
#include "writing/TagScan.h"

namespace {

// Lists a page's headings, anchors and images in one pass over its tags. scanOutline adds a
// heading at its start tag with no text and fills the text in at the end tag, so the heading comes
// before the anchors and images inside it. textOf strips the markup from a heading, and readable
// decodes and tidies it as it does attribute values.
int headingLevel(QByteArrayView name)
{
    // The digit is the level, so "H2" gives 2; HR fails the digit test and gives 0, which means no
    // heading.
    if (name.size() == 2 && (name[0] == 'h' || name[0] == 'H') && name[1] >= '1' && name[1] <= '6')
        return name[1] - '0';
    return 0;
}

QString readable(QByteArrayView value)
{
    // Entities are decoded first, so that an &nbsp; counts as white space and is folded with the
    // rest.
    return decodeEntities(QString::fromUtf8(value)).simplified();
}

// The text of markup: its tags and comments left out, line ends and runs of spaces as one.
QString textOf(QByteArrayView markup)
{
    QByteArray text;
    text.reserve(markup.size());
    for (qsizetype at = 0; at < markup.size();) {
        if (markup[at] == '<') {
            // A "<" that begins no tag, as in "a < b", falls through and is kept as text.
            if (const auto tag = TagScan::parseTag(markup, at)) {
                // A tag between words keeps them apart.
                text += ' ';
                at = tag->end;
                continue;
            }
        }
        text += markup[at++];
    }
    // Decoding comes after the tags are out, so that &lt;b&gt; in a heading shows as <b> and is
    // not taken for a tag.
    return readable(text);
}

} // namespace

std::vector<OutlineEntry> scanOutline(QByteArrayView text)
{
    std::vector<OutlineEntry> entries;
    // The heading being read, until its end tag (any level's, as a browser takes it).
    qsizetype openHeading = -1;
    TagScan::ForwardTags tags(text, 0);
    while (const std::optional<Tag> tag = tags.next()) {
        const int level = headingLevel(tag->name);
        if (tag->isEnd()) {
            if (level > 0 && openHeading >= 0) {
                // Found by index, because entries added since the heading's start tag may have
                // moved the vector's contents.
                OutlineEntry &heading = entries[size_t(openHeading)];
                const qsizetype contentStart = heading.position;
                // Only the tag's position was kept, so it is parsed again for its end. <h2>A
                // <b>B</b></h2> gives "A B".
                if (const auto start = TagScan::parseTag(text, contentStart))
                    heading.text = textOf(text.sliced(start->end, tag->start - start->end));
                openHeading = -1;
            }
            continue;
        }
        if (level > 0) {
            // A heading that starts before the last one has ended takes its place; the earlier one
            // keeps an empty text.
            openHeading = qsizetype(entries.size());
            entries.push_back({ OutlineEntry::Kind::Heading, level, QString(),
                                QString::fromLatin1(tag->name), QString(), tag->start });
        }
        const bool anchor = ElementRules::sameName(tag->name, "a");
        // An A with both attributes gives two entries at one position, the ID first. A heading
        // with an ID is listed as a heading and as an anchor.
        for (const QByteArrayView attribute : { QByteArrayView("id"), QByteArrayView("name") }) {
            // NAME makes a link target on A alone; a form field has one for other ends.
            if (attribute == "name" && !anchor)
                continue;
            const auto value = TagScan::attributeValue(text, *tag, attribute);
            if (value && !value->trimmed().isEmpty())
                entries.push_back({ OutlineEntry::Kind::Anchor, 0, readable(*value),
                                    QString::fromLatin1(tag->name), QString::fromLatin1(attribute),
                                    tag->start });
        }
        // An image is listed even without a source. A missing ALT and an empty one both leave
        // detail empty.
        if (ElementRules::sameName(tag->name, "img")) {
            const auto source = TagScan::attributeValue(text, *tag, "src");
            const auto alternative = TagScan::attributeValue(text, *tag, "alt");
            entries.push_back({ OutlineEntry::Kind::Image, 0,
                                source ? readable(*source) : QString(),
                                QString::fromLatin1(tag->name),
                                alternative ? readable(*alternative) : QString(), tag->start });
        }
    }
    return entries;
}
