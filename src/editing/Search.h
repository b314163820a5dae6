// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Memo.h"

#include <QString>

// What to look for and how, as the find and replace dialog holds it for the run.
struct SearchOptions
{
    QString pattern;
    QString replacement;
    bool matchCase = false;
    bool wholeWord = false;
    bool regularExpression = false;
    bool wrapAround = true;
};

enum class SearchDirection { Forward, Backward };

struct SearchOutcome
{
    bool found = false;
    bool wrapped = false;
    // Nothing further in the search's direction, but a match beyond the end of the page
    // (with wrapping off): the next search that way goes round.
    bool endReached = false;
    // For the status line: empty when the match was found without wrapping.
    QString note;
};

Memo::FindFlags findFlags(const SearchOptions &options);

// What is wrong with the options' regular expression, with its position, or an empty text
// when it is sound or none is used.
QString patternError(const SearchOptions &options);

// The replacement as the memo reads it: a regular expression's ECMAScript $1 to $9, $& and $$
// become the memo's \1 to \9, \0 and $; \1 and the rest stay as they are.
QString memoReplacement(const SearchOptions &options);

// Selects the next match after the selection (or the previous one before it) and scrolls it
// into view, going round the end of the page when the options allow.
SearchOutcome findNext(Memo &memo, const SearchOptions &options, SearchDirection direction);

// Replaces the selection when it is a match, then finds the next one.
SearchOutcome replaceNext(Memo &memo, const SearchOptions &options);

// The texts of the status line.
QString notFoundNote(const QString &pattern);
QString wrappedNote(SearchDirection direction);
QString endReachedNote(SearchDirection direction);
QString replacedNote(qsizetype count);
