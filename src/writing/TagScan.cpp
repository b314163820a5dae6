// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/TagScan.h"

#include "writing/ElementRules.h"

#include <cstring>

namespace TagScan {
namespace {

// How far back a tag holding a position is looked for: a tag is never this long, and a
// search that stops here keeps a keystroke in a large page cheap.
constexpr qsizetype TagReach = qsizetype(64) * 1024;
// How many "<" before a position may lie in one tag's quoted values.
constexpr int NestedLessThans = 16;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Besides letters and digits these four punctuation marks belong to a name, so "o:p" and "my-tag"
// are each read as one name.
bool isNameChar(char c)
{
    return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_' || c == '.';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The first c at or after from, or -1. The check on from comes first because a negative remaining
// length, cast to size_t, would send memchr far beyond the text.
qsizetype nextOf(QByteArrayView text, char c, qsizetype from)
{
    if (from >= text.size())
        return -1;
    const void *found = std::memchr(text.data() + from, c, size_t(text.size() - from));
    return found ? static_cast<const char *>(found) - text.data() : -1;
}

// The last c strictly before before, or -1. As before itself is left out, a loop can pass the last
// hit back in and move on to the one ahead of it. before must not be larger than the text, as it
// is not checked here.
qsizetype lastOf(QByteArrayView text, char c, qsizetype before)
{
    if (before <= 0)
        return -1;
    const void *found = memrchr(text.data(), c, size_t(before));
    return found ? static_cast<const char *>(found) - text.data() : -1;
}

// The last needle that starts before before, found through its rarest byte, anchor.
qsizetype lastIndexOf(QByteArrayView text, QByteArrayView needle, qsizetype anchor,
                      qsizetype before)
{
    // The anchor may lie up to before + anchor - 1, which keeps the needle's own start below
    // before. For "<!--" with anchor 1 the search goes by the "!", and each hit is then compared
    // as a whole needle.
    for (qsizetype at = lastOf(text, needle[anchor], before + anchor); at >= 0;
         at = lastOf(text, needle[anchor], at)) {
        const qsizetype start = at - anchor;
        if (start >= 0 && start + needle.size() <= text.size()
            && text.sliced(start, needle.size()) == needle)
            return start;
    }
    return -1;
}

// Whether a "<" at lt opens (or, with slash, closes) an element named name.
bool tagNamed(QByteArrayView text, qsizetype lt, QByteArrayView name, bool slash)
{
    qsizetype at = lt + 1;
    if (slash) {
        if (at >= text.size() || text[at] != '/')
            return false;
        ++at;
    }
    // The length is checked before the text is sliced, as sliced() must stay within the view.
    if (at + name.size() > text.size()
        || !ElementRules::sameName(text.sliced(at, name.size()), name))
        return false;
    at += name.size();
    // The name has to stop here, so that "</scripts" does not close "script". A name cut off by
    // the end of the text still counts.
    return at == text.size() || !isNameChar(text[at]);
}

// Reads a start tag's attributes from at: where the tag ends and how.
void finishStartTag(QByteArrayView text, qsizetype at, Tag &tag)
{
    const qsizetype size = text.size();
    // Set from an "=" until its value begins, blanks included. Only then does a quote open a
    // quoted value; elsewhere, as in <p it's>, it is an ordinary character.
    bool valueNext = false;
    while (at < size) {
        const char c = text[at];
        if (c == '>') {
            tag.end = at + 1;
            return;
        }
        // A "<" outside quotes starts something new: the tag stops unfinished just before it, so
        // that a scan going on from tag.end reads the next tag.
        if (c == '<') {
            tag.end = at;
            tag.finished = false;
            return;
        }
        if (c == '/' && at + 1 < size && text[at + 1] == '>') {
            tag.selfClosing = true;
            tag.end = at + 2;
            return;
        }
        if (valueNext && (c == '"' || c == '\'')) {
            // The search jumps over the whole quoted value, so the ">" in <a title="a>b"> does not
            // end the tag. Without a closing quote the tag runs to the end of the text,
            // unfinished.
            const qsizetype close = nextOf(text, c, at + 1);
            if (close < 0)
                break;
            at = close + 1;
            valueNext = false;
            continue;
        }
        if (c == '=')
            valueNext = true;
        else if (!isSpace(c))
            valueNext = false;
        ++at;
    }
    tag.end = size;
    tag.finished = false;
}

// Ends a tag at the next ">", or unfinished at the next "<" or the text's end.
void finishAtGreaterThan(QByteArrayView text, qsizetype at, Tag &tag)
{
    for (; at < text.size(); ++at) {
        if (text[at] == '>') {
            tag.end = at + 1;
            return;
        }
        if (text[at] == '<')
            break;
    }
    tag.end = at;
    tag.finished = false;
}

} // namespace

// Reads whatever markup starts at lt, or nothing if the "<" is plain text, as in "a < b" or at the
// very end of the text. The tag's name is a view into text and its offsets count from the start of
// text, so both hold only for that text and while its bytes live.
std::optional<Tag> parseTag(QByteArrayView text, qsizetype lt)
{
    const qsizetype size = text.size();
    if (lt < 0 || lt + 1 >= size || text[lt] != '<')
        return std::nullopt;
    Tag tag;
    tag.start = lt;
    const char next = text[lt + 1];
    if (next == '!' || next == '?') {
        if (text.sliced(lt).startsWith("<!--")) {
            tag.kind = Tag::Kind::Comment;
            // The search starts behind the opening "<!--", so that its own dashes are not taken
            // for the end. An unclosed comment takes in the rest of the text.
            const qsizetype close = text.indexOf("-->", lt + 4);
            tag.finished = close >= 0;
            tag.end = close >= 0 ? close + 3 : size;
        } else {
            finishAtGreaterThan(text, lt + 2, tag);
        }
        return tag;
    }
    const bool closing = next == '/';
    const qsizetype nameStart = lt + (closing ? 2 : 1);
    if (nameStart >= size || !isLetter(text[nameStart]))
        return std::nullopt;
    qsizetype nameEnd = nameStart + 1;
    while (nameEnd < size && isNameChar(text[nameEnd]))
        ++nameEnd;
    tag.name = text.sliced(nameStart, nameEnd - nameStart);
    if (closing) {
        tag.kind = Tag::Kind::End;
        finishAtGreaterThan(text, nameEnd, tag);
    } else {
        tag.kind = Tag::Kind::Start;
        finishStartTag(text, nameEnd, tag);
    }
    return tag;
}

// Tells a missing attribute from one without a value: for <input disabled>, "disabled" gives an
// empty view, and a name that is not there gives nullopt. Where a name occurs twice the first one
// counts. The tag must come from this same text, since its offsets are used as they are.
std::optional<QByteArrayView> attributeValue(QByteArrayView text, const Tag &tag,
                                             QByteArrayView name)
{
    if (!tag.isStart())
        return std::nullopt;
    const qsizetype end = qMin(tag.end, text.size());
    qsizetype at = tag.start + 1 + tag.name.size();
    while (at < end) {
        while (at < end && (isSpace(text[at]) || text[at] == '/'))
            ++at;
        const qsizetype nameStart = at;
        while (at < end && !isSpace(text[at]) && text[at] != '=' && text[at] != '>'
               && text[at] != '/')
            ++at;
        // No name could be read: this is the closing ">" or a stray "=", and going on would loop
        // on the same byte.
        if (at == nameStart)
            break;
        const QByteArrayView attribute = text.sliced(nameStart, at - nameStart);
        while (at < end && isSpace(text[at]))
            ++at;
        QByteArrayView value;
        if (at < end && text[at] == '=') {
            ++at;
            while (at < end && isSpace(text[at]))
                ++at;
            if (at < end && (text[at] == '"' || text[at] == '\'')) {
                const qsizetype close = nextOf(text.first(end), text[at], at + 1);
                // In an unfinished tag the quote may never close; the value then runs to the tag's
                // end.
                const qsizetype valueEnd = close < 0 ? end : close;
                value = text.sliced(at + 1, valueEnd - at - 1);
                at = valueEnd + 1;
            } else {
                const qsizetype valueStart = at;
                // A slash is part of an unquoted value, so href=a/b gives "a/b".
                while (at < end && !isSpace(text[at]) && text[at] != '>')
                    ++at;
                value = text.sliced(valueStart, at - valueStart);
            }
        }
        if (ElementRules::sameName(attribute, name))
            return value;
    }
    return std::nullopt;
}

// With rawTextOf the reading starts inside the raw text of that element, and everything up to its
// end tag is passed over.
ForwardTags::ForwardTags(QByteArrayView text, qsizetype from, QByteArrayView rawTextOf)
    : text(text), at(from), rawText(rawTextOf)
{ }

std::optional<Tag> ForwardTags::next()
{
    while (at < text.size()) {
        // After the start tag of a raw text element only its own end tag counts as markup. The
        // position is set on that end tag, which the code below then parses and returns like any
        // other. If there is none, the rest of the text is raw and the reading is over.
        if (!rawText.isEmpty()) {
            qsizetype lt = nextOf(text, '<', at);
            while (lt >= 0 && !tagNamed(text, lt, rawText, true))
                lt = nextOf(text, '<', lt + 1);
            rawText = {};
            if (lt < 0) {
                at = text.size();
                return std::nullopt;
            }
            at = lt;
        }
        const qsizetype lt = nextOf(text, '<', at);
        if (lt < 0) {
            at = text.size();
            return std::nullopt;
        }
        const std::optional<Tag> tag = parseTag(text, lt);
        // Going on at least one byte past the "<" keeps the loop moving, whether or not a tag was
        // parsed there.
        at = tag ? qMax(tag->end, lt + 1) : lt + 1;
        if (!tag || !tag->isElementTag())
            continue;
        if (tag->isStart() && !tag->selfClosing && ElementRules::hasRawText(tag->name))
            rawText = tag->name;
        return tag;
    }
    return std::nullopt;
}

// Two positions move back through the text: searchBefore, where the next "<" is looked for, and
// limit, the start of what has been read, which a tag may not reach beyond. A "<" that turns out
// to be no tag moves only the first.
BackwardTags::BackwardTags(QByteArrayView text, qsizetype before)
    : text(text), limit(before), searchBefore(before)
{ }

std::optional<Tag> BackwardTags::next()
{
    // The start tag found along with a code element's end tag comes next, and the search goes on
    // ahead of it, so the code between the two is not read for tags.
    if (queued) {
        const Tag tag = *queued;
        queued.reset();
        limit = searchBefore = tag.start;
        return tag;
    }
    while (searchBefore > 0) {
        const qsizetype lt = lastOf(text, '<', searchBefore);
        if (lt < 0) {
            searchBefore = 0;
            break;
        }
        // A comment that ends after this "<" is passed over whole, if it started at all.
        const qsizetype close = text.sliced(lt, limit - lt).lastIndexOf("-->");
        if (close >= 0) {
            const qsizetype open = lastIndexOf(text, "<!--", 1, lt + close);
            if (open >= 0 && text.sliced(open + 4, lt + close - open - 4).indexOf("-->") < 0) {
                limit = searchBefore = open;
                continue;
            }
        }
        searchBefore = lt;
        const std::optional<Tag> tag = parseTag(text, lt);
        // A "<" whose tag would reach into what has been read lies in a quoted value.
        if (!tag || tag->end > limit)
            continue;
        limit = lt;
        if (!tag->isElementTag())
            continue;
        // Code may hold "<" that look like tags. In <script>if (a<b) x</script> the end tag is
        // returned now and <script> is queued, so "<b" is not reported. Without a start tag
        // nothing is queued and the search goes on as usual.
        if (tag->isEnd() && ElementRules::isCode(tag->name)) {
            for (qsizetype open = lastOf(text, '<', lt); open >= 0;
                 open = lastOf(text, '<', open)) {
                if (tagNamed(text, open, tag->name, false)) {
                    queued = parseTag(text, open);
                    break;
                }
            }
        }
        return tag;
    }
    return std::nullopt;
}

// The opening "<!--" must lie wholly before position, hence the 3 taken off. In "<!--a-->"
// positions 4 to 7 are inside, while 8, just behind the comment, is outside.
bool inComment(QByteArrayView text, qsizetype position)
{
    const qsizetype open = lastIndexOf(text, "<!--", 1, position - 3);
    if (open < 0)
        return false;
    const qsizetype close = text.indexOf("-->", open + 4);
    return close < 0 || close + 3 > position;
}

// A position right behind a tag still counts as in it, but a tag that starts at the position goes
// first: at 3 in "<a></a>" the answer is "</a>".
std::optional<Tag> tagAround(QByteArrayView text, qsizetype position)
{
    std::optional<Tag> found;
    if (position < text.size() && text[position] == '<') {
        found = parseTag(text, position);
        if (found && found->isElementTag())
            return found;
        found.reset();
    }
    const qsizetype reach = qMax<qsizetype>(0, position - TagReach);
    qsizetype lt = position;
    for (int seen = 0; seen < NestedLessThans; ++seen) {
        lt = lastOf(text, '<', lt);
        if (lt < reach)
            break;
        const std::optional<Tag> tag = parseTag(text, lt);
        // The loop goes on after a hit, as a "<" further back may hold this one in a quoted value.
        // At 12 in <a title="<b" x> the "<b" is found first and then replaced by the A tag.
        // Something other than an element tag reaching here, such as a comment, clears the find.
        if (tag && tag->end >= position)
            found = tag->isElementTag() ? tag : std::nullopt;
    }
    return found;
}

// Unlike tagAround, a position right behind a tag is outside. The text should run on past
// position: a tag left open in a quoted value ends with the text, and counts only if that end lies
// beyond position. In "<p </" the "<" at 3 ends the P tag, so 3 is outside.
bool insideMarkup(QByteArrayView text, qsizetype position)
{
    if (inComment(text, position))
        return true;
    const qsizetype reach = qMax<qsizetype>(0, position - TagReach);
    qsizetype lt = position;
    for (int seen = 0; seen < NestedLessThans; ++seen) {
        lt = lastOf(text, '<', lt);
        // This also catches the -1 of a search that found nothing, since reach is at least 0.
        if (lt < reach)
            return false;
        const std::optional<Tag> tag = parseTag(text, lt);
        if (tag && tag->end > position)
            return true;
    }
    return false;
}

// The nearest raw text tag before position decides: an end tag means that the raw text is over, a
// start tag that ends by position means that it still runs. No reach limits the way back, so the
// caller bounds the cost by where its text starts.
std::optional<Tag> rawTextAround(QByteArrayView text, qsizetype position)
{
    for (qsizetype lt = lastOf(text, '<', position); lt >= 0; lt = lastOf(text, '<', lt)) {
        const qsizetype nameAt = lt + (lt + 1 < text.size() && text[lt + 1] == '/' ? 2 : 1);
        // Only SCRIPT, STYLE, TEXTAREA, TITLE and XMP are read further.
        if (nameAt >= text.size() || !std::strchr("sStTxX", text[nameAt]))
            continue;
        const std::optional<Tag> tag = parseTag(text, lt);
        if (!tag || !tag->isElementTag() || !ElementRules::hasRawText(tag->name))
            continue;
        if (tag->isEnd() || tag->selfClosing || tag->end > position)
            return std::nullopt;
        return tag;
    }
    return std::nullopt;
}

} // namespace TagScan
