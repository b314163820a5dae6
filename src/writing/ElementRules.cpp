// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/ElementRules.h"

#include <algorithm>
#include <initializer_list>

namespace ElementRules {
namespace {

// Answers questions about HTML elements from fixed lists of names, ignoring letter case and
// keeping no state between calls. The lists are searched by among, which compares with sameName.
// startCloses and bounds work as a pair for a caller walking outward through the open elements:
// the first tells whether a start tag closes one, the second where the walk stops.
bool among(QByteArrayView name, std::initializer_list<QByteArrayView> names)
{
    return std::any_of(names.begin(), names.end(),
                       [name](QByteArrayView one) { return sameName(name, one); });
}

bool isHeading(QByteArrayView name)
{
    // The size test comes first and keeps the indexing in range. HR also has two letters but fails
    // on its second, so closesParagraph lists it by name.
    return name.size() == 2 && (name[0] == 'h' || name[0] == 'H') && name[1] >= '1'
        && name[1] <= '6';
}

// The start tags that close an open P: the block-level elements.
bool closesParagraph(QByteArrayView opener)
{
    return isHeading(opener)
        || among(opener, { "address",  "article",    "aside",  "blockquote", "center", "details",
                           "dialog",   "dir",        "div",    "dl",         "dd",     "dt",
                           "fieldset", "figcaption", "figure", "footer",     "form",   "header",
                           "hgroup",   "hr",         "li",     "main",       "menu",   "nav",
                           "ol",       "p",          "pre",    "section",    "table",  "ul",
                           "listing",  "plaintext",  "xmp" });
}

} // namespace

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isVoid(QByteArrayView name)
{
    return among(name,
                 { "br", "hr", "img", "meta", "link", "base", "input", "area", "col", "param",
                   "basefont", "isindex", "frame", "wbr", "embed", "source", "track" });
}

// Each name here has its own branch in startCloses; a name added only here would not be closed by
// any start tag.
bool hasOptionalEnd(QByteArrayView name)
{
    return among(name, { "p", "li", "dt", "dd", "tr", "td", "th", "option" });
}

bool hasRawText(QByteArrayView name)
{
    return among(name, { "script", "style", "textarea", "title", "xmp" });
}

bool isCode(QByteArrayView name)
{
    return among(name, { "script", "style" });
}

bool startCloses(QByteArrayView opener, QByteArrayView open)
{
    if (sameName(open, "p"))
        return closesParagraph(opener);
    if (sameName(open, "li"))
        return sameName(opener, "li");
    if (sameName(open, "dt") || sameName(open, "dd"))
        return among(opener, { "dt", "dd" });
    if (sameName(open, "tr"))
        return among(opener, { "tr", "tbody", "thead", "tfoot" });
    // Answers for one open element at a time: a TR start closes both the open TD and the TR around
    // it, so the caller has to ask about each in turn.
    if (sameName(open, "td") || sameName(open, "th"))
        return among(opener, { "td", "th", "tr", "tbody", "thead", "tfoot" });
    if (sameName(open, "option"))
        return among(opener, { "option", "optgroup" });
    // Other elements, such as DIV, are not closed by a start tag.
    return false;
}

bool bounds(QByteArrayView outer, QByteArrayView inner)
{
    // These stop the search whatever inner is: a TR inside a nested TABLE does not reach the row
    // of the outer table.
    if (among(outer,
              { "html", "body", "table", "caption", "button", "object", "applet", "marquee",
                "template", "select" }))
        return true;
    // The remaining bounds depend on inner: UL stops the search for an open LI, while DIV does
    // not, so an LI start tag still finds the LI outside a DIV left open.
    if (sameName(inner, "li"))
        return among(outer, { "ul", "ol", "menu", "dir" });
    if (sameName(inner, "dt") || sameName(inner, "dd"))
        return sameName(outer, "dl");
    if (sameName(inner, "tr"))
        return among(outer, { "tbody", "thead", "tfoot" });
    if (sameName(inner, "p"))
        return among(outer, { "td", "th" });
    // TD, TH and OPTION are bounded only by the first list.
    return false;
}

// No name here is also in the lists of isVoid or hasOptionalEnd.
bool isPhrasing(QByteArrayView name)
{
    return among(name,
                 { "a",    "abbr",  "acronym", "b",      "bdi",    "bdo",   "big",  "cite", "code",
                   "dfn",  "em",    "font",    "i",      "kbd",    "label", "mark", "q",    "s",
                   "samp", "small", "span",    "strike", "strong", "sub",   "sup",  "tt",   "u",
                   "var",  "time",  "data",    "nobr",   "ins",    "del" });
}

} // namespace ElementRules
