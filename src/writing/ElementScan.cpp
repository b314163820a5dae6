// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/ElementScan.h"

#include "writing/ElementRules.h"

#include <vector>

namespace ElementScan {
namespace {

using ElementRules::sameName;
using Names = std::vector<QByteArrayView>;

// Works out where an element ends, which start tag an end tag belongs to, and which element
// surrounds a position, by walking the page's tags. endOf goes forwards with a stack of open
// names, and closeBy takes from it what a new start tag ends. startOf and innermostOpen go
// backwards and pair tags by name; for an element whose end tag may be left out they ask endOf as
// well, since only a forward reading shows whether a tag in between has ended it.
bool opensElement(const Tag &tag)
{
    return tag.isStart() && !tag.selfClosing && !ElementRules::isVoid(tag.name);
}

// The index of the innermost open element named name, or -1.
qsizetype innermostNamed(const Names &open, QByteArrayView name)
{
    // The search runs from the top of the stack down, so with nested elements of one name the
    // innermost wins.
    for (qsizetype i = qsizetype(open.size()) - 1; i >= 0; --i) {
        if (sameName(open[size_t(i)], name))
            return i;
    }
    return -1;
}

// Closes the open elements that the start tag opener ends, as a browser does; innermost
// first, and not past an element that bounds them.
void closeBy(Names &open, QByteArrayView opener)
{
    // Starts over after each closing, because the shorter stack can show another element that
    // opener ends. A pass that closes nothing ends the loop.
    for (bool closed = true; closed && !open.empty();) {
        closed = false;
        for (qsizetype i = qsizetype(open.size()) - 1; i >= 0; --i) {
            const QByteArrayView name = open[size_t(i)];
            if (ElementRules::hasOptionalEnd(name) && ElementRules::startCloses(opener, name)) {
                bool bounded = false;
                // With LI, UL open and a new LI coming, a UL that bounds LI keeps the outer LI
                // open: the new one belongs to the inner list.
                for (size_t above = size_t(i) + 1; above < open.size(); ++above)
                    bounded = bounded || ElementRules::bounds(open[above], name);
                if (!bounded) {
                    // Takes away the element and everything opened inside it, even elements that
                    // need an end tag of their own.
                    open.resize(size_t(i));
                    closed = true;
                }
                // Only the innermost candidate is tried in a pass: if it is bounded, those further
                // out stay open too.
                break;
            }
        }
    }
}

} // namespace

ElementEnd endOf(QByteArrayView text, const Tag &start, qsizetype limit, bool textEnds)
{
    ElementEnd result;
    if (!opensElement(start)) {
        result.state = ElementEnd::State::Unclosed;
        return result;
    }
    const bool optionalEnd = ElementRules::hasOptionalEnd(start.name);
    // Index 0 is the element asked about, so an empty stack or a match at 0 means that it has
    // ended.
    Names open { start.name };
    // The scan begins inside the element, so it has to be told here when the content is raw text.
    TagScan::ForwardTags tags(text, start.end,
                              ElementRules::hasRawText(start.name) ? start.name : QByteArrayView());
    while (const std::optional<Tag> tag = tags.next()) {
        // The state is still Unknown here. A tag that ends exactly at limit is still read, which
        // startOf relies on.
        if (tag->end > limit)
            return result;
        if (tag->isStart()) {
            // Comes before the push, so that a new LI does not nest in the one it ends. Void and
            // self-closing tags pass through here too, though they are never pushed.
            closeBy(open, tag->name);
            if (open.empty()) {
                result.state = ElementEnd::State::Implied;
                result.at = tag->start;
                return result;
            }
            if (opensElement(*tag))
                open.push_back(tag->name);
            continue;
        }
        const qsizetype match = innermostNamed(open, tag->name);
        if (match == 0) {
            result.state = ElementEnd::State::Closed;
            result.endTag = tag;
            result.at = tag->end;
            return result;
        }
        if (match > 0) {
            // Elements left open inside the matched one go with it: </li> on [ul, li, b] matches
            // at 1 and leaves [ul].
            open.resize(size_t(match));
        } else if (optionalEnd && !ElementRules::isPhrasing(tag->name)) {
            // The end of an element around this one.
            result.state = ElementEnd::State::Implied;
            result.at = tag->start;
            return result;
        }
    }
    // Without textEnds, running out of tags proves nothing, and the state stays Unknown.
    if (textEnds) {
        result.state = optionalEnd ? ElementEnd::State::Implied : ElementEnd::State::Unclosed;
        result.at = text.size();
    }
    return result;
}

std::optional<Tag> startOf(QByteArrayView text, const Tag &end)
{
    if (!end.isEnd() || ElementRules::isVoid(end.name))
        return std::nullopt;
    // End tags still waiting for their start tags, the nearest to the scan last; index 0 is end
    // itself.
    Names pending { end.name };
    TagScan::BackwardTags tags(text, end.start);
    while (const std::optional<Tag> tag = tags.next()) {
        if (tag->isEnd()) {
            pending.push_back(tag->name);
            continue;
        }
        if (!opensElement(*tag))
            continue;
        // An element that may lack its end tag pairs only with the last pending name. In
        // <li><ul><li>x</ul></li> the inner LI meets [li, ul] and is passed over, UL then takes
        // its own end tag, and the outer LI matches at 0. An element that needs its end tag may
        // also reach past stray ones.
        qsizetype match = -1;
        if (sameName(pending.back(), tag->name))
            match = qsizetype(pending.size()) - 1;
        else if (!ElementRules::hasOptionalEnd(tag->name))
            match = innermostNamed(pending, tag->name);
        if (match < 0)
            continue;
        if (match > 0) {
            pending.erase(pending.begin() + match);
            continue;
        }
        // A browser may have ended this one before the end tag: then that end tag is stray.
        if (ElementRules::hasOptionalEnd(tag->name)) {
            // The limit lets the forward scan read the end tag itself and nothing after it.
            const ElementEnd ends = endOf(text, *tag, end.end, false);
            // The offsets are compared because an earlier end tag of the same name may have closed
            // the element.
            if (ends.state != ElementEnd::State::Closed || ends.endTag->start != end.start)
                return std::nullopt;
        }
        return tag;
    }
    return std::nullopt;
}

// End tags met on the way back are counted by name, so that a stray one (a typo being
// typed, an end tag left over) hides only the elements of its own name.
std::optional<Tag> innermostOpen(QByteArrayView text, qsizetype position,
                                 QHash<QByteArray, int> *endedBefore)
{
    if (const std::optional<Tag> raw = TagScan::rawTextAround(text, position))
        return raw;
    QHash<QByteArray, int> counted;
    // A caller's hash is not cleared: counts already in it cancel start tags here, and what is
    // left over stays in it.
    QHash<QByteArray, int> &ended = endedBefore ? *endedBefore : counted;
    TagScan::BackwardTags tags(text, position);
    while (const std::optional<Tag> tag = tags.next()) {
        if (tag->isEnd()) {
            ++ended[tag->name.toByteArray().toLower()];
            continue;
        }
        if (!opensElement(*tag))
            continue;
        const auto count = ended.find(tag->name.toByteArray().toLower());
        if (count != ended.end() && *count > 0) {
            --*count;
            continue;
        }
        // Unknown means that the scan came to position with the element still open. In
        // <p>a<div>b</div> the DIV is cancelled by its end tag, and the P is passed over because
        // it ended at the DIV.
        if (ElementRules::hasOptionalEnd(tag->name)
            && endOf(text, *tag, position, false).state != ElementEnd::State::Unknown)
            continue;
        return tag;
    }
    return std::nullopt;
}

} // namespace ElementScan
