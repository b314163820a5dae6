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
    // For the status line: empty when the match was found without wrapping.
    QString note;
};

Memo::FindFlags findFlags(const SearchOptions &options);

// Selects the next match after the selection (or the previous one before it) and scrolls it
// into view, going round the end of the page when the options allow.
SearchOutcome findNext(Memo &memo, const SearchOptions &options, SearchDirection direction);

// Replaces the selection when it is a match, then finds the next one.
SearchOutcome replaceNext(Memo &memo, const SearchOptions &options);

// The texts of the status line.
QString notFoundNote(const QString &pattern);
QString wrappedNote(SearchDirection direction);
QString replacedNote(qsizetype count);
