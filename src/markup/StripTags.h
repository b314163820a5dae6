// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

class QObject;
class PageWindow;
struct PageCommand;

// What stripping one line of a selection gives: the line without its tags, how many
// characters of the selection the scan passed (the removed ones included) and how many it
// removed.
struct StrippedLine
{
    QString text;
    qsizetype passed = 0;
    qsizetype removed = 0;
};

// Removes from line, scanning from column (0-based) over at most selected characters, every
// run from a "<" to the nearest ">" after it that lies within those characters. A "<" whose
// ">" lies beyond them, or is missing, stays. The scan stops at the end of the line or when
// it has passed the selected characters; the rest of the line comes through unchanged.
StrippedLine stripTagsInLine(const QString &line, qsizetype column, qsizetype selected);

// Removes the tags from the selected text, line by line, and selects what is left of it.
void stripTags(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
