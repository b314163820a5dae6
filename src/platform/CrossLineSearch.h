// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QRegularExpression>
#include <QString>

// A regular expression that can match a line end runs over the whole text instead of one
// line at a time, so that it finds what spans lines. The memo and the search over files
// share it, so that both find the same matches.
namespace CrossLineSearch {

// Whether the expression may match a line end (a CR, an LF, a class that holds them, an
// option that changes what the dot takes). It errs towards yes: such an expression is only
// searched more slowly, one that is wrongly taken for a line's would miss matches.
bool mayMatchLineEnd(const QString &pattern);

// The expression over a whole text: ^ and $ stand at the start and end of every line, and a
// line end is CR LF, a lone CR or a lone LF.
QRegularExpression expressionFor(const QString &pattern, bool matchCase);

// The document's text to match against, one UTF-16 unit for each unit the memo counts: a
// lone surrogate, which the expression library refuses to read, stands as U+FFFD.
QString subjectOf(QByteArrayView document);

// The replacement of one match by the memo's rules: \0 to \9 a group, \a \b \f \n \r \t \v
// and \\ their characters, any other backslash itself.
QString substitute(const QRegularExpressionMatch &match, const QString &replacement);

} // namespace CrossLineSearch
