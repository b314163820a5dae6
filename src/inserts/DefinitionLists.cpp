// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/DefinitionLists.h"

namespace {

// Tells definition lines from terms by an eight-blank prefix, Mark, adds or strips that prefix,
// and writes such lines out as DL markup.
const QString Mark = QStringLiteral("        ");

} // namespace

bool isDefinitionLine(QStringView line)
{
    return line.startsWith(Mark);
}

bool isTermLine(QStringView line)
{
    return !isDefinitionLine(line);
}

QString makeDefinitionLine(QStringView text)
{
    return Mark + text.toString();
}

QString makeTermLine(QStringView line)
{
    return (isDefinitionLine(line) ? line.sliced(Mark.size()) : line).toString();
}

QStringList memoLines(const QString &text)
{
    QStringList lines = text.split(u'\n');
    // split gives at least one entry even for empty text, so constLast is valid; "a" with a line
    // end gives "a" and "", and the "" goes.
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

DefinitionMarkup definitionListMarkup(const QStringList &lines)
{
    DefinitionMarkup markup;
    markup.lines.reserve(lines.size() + 2);
    markup.lines.append(QStringLiteral("<DL>"));
    bool inDefinition = false;
    for (const QString &line : lines) {
        if (line.isEmpty()) {
            markup.lines.append(QString());
            inDefinition = false;
        } else if (isDefinitionLine(line)) {
            const QStringView text = QStringView(line).sliced(Mark.size());
            // A term "T" and marked lines "a", "b" become T after DT, a after DD, then bare b; an
            // empty line or a term ends the run.
            markup.lines.append(inDefinition ? text.toString()
                                             : QStringLiteral("<DD>") + text.toString());
            inDefinition = true;
        } else {
            markup.lines.append(QStringLiteral("<DT>") + line);
            inDefinition = false;
        }
    }
    markup.lines.append(QStringLiteral("</DL>"));
    return markup;
}
