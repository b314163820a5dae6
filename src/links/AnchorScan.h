// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The named anchors of a page in the one form Make Anchor writes them:
//   <A NAME = "name">text</A>
// with the name escaped as an attribute value.

QString anchorOpenTag(const QString &name);

// The text of an attribute value as a browser reads it: every character reference decoded,
// named ("&quot;", "&lt;", "&eacute;", ended by ";") and numeric ("&#38;", "&#x26;", the
// ";" optional). An "&" that starts no known reference stays. escapeAttribute of the result
// names the same text again, so a link written to it reaches the anchor.
QString unescapeAttribute(const QString &value);

// The names of the anchors in document (UTF-8, lines ending in CR LF), in page order and as
// a browser reads them (unescapeAttribute). The search is exact and case-sensitive; a name ends at
// the first "\">" after its anchor start on the same line; an anchor start without one, or with an
// empty name, lists nothing.
QStringList findAnchors(QByteArrayView document);
