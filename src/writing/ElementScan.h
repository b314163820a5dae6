// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writing/TagScan.h"

#include <QHash>

#include <optional>

// Elements of a page's text found from one tag or position, with the end tags a browser
// supplies: an LI ends at the next LI of its list or at the list's end, a P at the next
// block, a TD at the next cell or row. An element of any other kind ends only at its own end
// tag; an end tag of another element that is not open inside it is passed over.
namespace ElementScan {

struct ElementEnd
{
    enum class State {
        // Its end tag was found.
        Closed,
        // Ended without an end tag, by the tag at `at` or the end of the text.
        Implied,
        // It has no end: its end tag is missing.
        Unclosed,
        // The scan stopped at its limit first.
        Unknown
    };
    State state = State::Unknown;
    std::optional<Tag> endTag;
    // Closed: just after the end tag's ">". Implied: where the element stops.
    qsizetype at = 0;
};

// Where the element of start ends, reading no further than limit; textEnds says that limit
// is the real end of the page, where an element still open ends (or, lacking an end tag it
// must have, is unclosed).
ElementEnd endOf(QByteArrayView text, const Tag &start, qsizetype limit, bool textEnds);

// The start tag of end's element, looking back no further than the start of text; none for an
// end tag that closes nothing.
std::optional<Tag> startOf(QByteArrayView text, const Tag &end);

// The start tag of the innermost element open at position: the nearest start tag before it
// whose end tag is not between, and that no tag between ends the way a browser ends it; none
// when nothing is open. Inside the raw text of SCRIPT, STYLE and the like, that element.
// With ended, the search can go on before text: the end tags that closed nothing in it are
// counted there by lowercase name.
std::optional<Tag> innermostOpen(QByteArrayView text, qsizetype position,
                                 QHash<QByteArray, int> *ended = nullptr);

} // namespace ElementScan
