// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// What HTML says of an element by its name, in any letter case: whether it has an end tag,
// whether its end tag may be left out and what then closes it, and whether its content is
// raw text in which no tag counts.
namespace ElementRules {

// BR, HR, IMG and the other elements that never have an end tag.
bool isVoid(QByteArrayView name);
// P, LI, DT, DD, TR, TD, TH and OPTION, whose end tag a browser supplies.
bool hasOptionalEnd(QByteArrayView name);
// SCRIPT and STYLE, and the elements whose text is read as it stands (TEXTAREA, TITLE, XMP).
bool hasRawText(QByteArrayView name);
// SCRIPT and STYLE: no markup is written for the page inside them.
bool isCode(QByteArrayView name);
// The start tag of opener closes an open element with an optional end tag named open, as a
// browser closes a P at the next DIV or an LI at the next LI.
bool startCloses(QByteArrayView opener, QByteArrayView open);
// An open element named inner stays open across an element named outer: the search for an
// element that a start tag closes stops there (an LI in a nested list is not closed by an LI
// of the outer one).
bool bounds(QByteArrayView outer, QByteArrayView inner);
// Text-level elements (B, A, SPAN...): a stray end tag of one does not close a P or an LI.
bool isPhrasing(QByteArrayView name);

bool sameName(QByteArrayView a, QByteArrayView b);

} // namespace ElementRules
