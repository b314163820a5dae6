// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A line of the definition list is a definition line when it begins with eight blanks (the
// mark, not part of the definition), an empty line when empty, and a term otherwise.
bool isDefinitionLine(QStringView line);
bool isTermLine(QStringView line);
QString makeDefinitionLine(QStringView text);
QString makeTermLine(QStringView line);

// The lines of a multi-line edit's text: an empty last line after a final line end is not a
// line, so an empty text has none.
QStringList memoLines(const QString &text);

// The DL markup of the list's lines: a term after "<DT>", the first line of a definition
// after "<DD>" and its continuation lines bare, empty lines kept. The caret ends at the
// start of the line after "<DL>".
struct DefinitionMarkup
{
    QStringList lines;
    qsizetype caretLine = 1;
};
DefinitionMarkup definitionListMarkup(const QStringList &lines);
