#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The named anchors of a page in the one form Make Anchor writes them:
//   <A NAME = "name">text</A>
// with the name escaped as an attribute value.

QString anchorOpenTag(const QString &name);

// The text of an attribute value with the escaping of escapeAttribute undone: "&quot;"
// becomes a double quote and "&amp;" an ampersand; nothing else is touched.
QString unescapeAttribute(const QString &value);

// The names of the anchors in document (UTF-8, lines ending in CR LF), in page order and as
// the user wrote them. The search is exact and case-sensitive; a name ends at the first "\">"
// after its anchor start on the same line; an anchor start without one, or with an empty
// name, lists nothing.
QStringList findAnchors(QByteArrayView document);
