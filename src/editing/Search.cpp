// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Search.h"

#include <QCoreApplication>
#include <QRegularExpression>

// Walks a memo from match to match with the selection as its only memory: each search starts at
// the selection's edge and leaves the match selected, so the next call goes on from there.
// Expressions are checked before the memo searches with them. Nothing is kept between calls; a
// caller that is told endReached turns wrapAround on for its next call. Wrapping is no memo flag,
// since findNext does it with a second search.
Memo::FindFlags findFlags(const SearchOptions &options)
{
    Memo::FindFlags flags;
    flags.setFlag(Memo::FindFlag::MatchCase, options.matchCase);
    flags.setFlag(Memo::FindFlag::WholeWord, options.wholeWord);
    flags.setFlag(Memo::FindFlag::RegularExpression, options.regularExpression);
    return flags;
}

QString patternError(const SearchOptions &options)
{
    if (!options.regularExpression)
        return {};
    const QRegularExpression expression(options.pattern);
    if (expression.isValid())
        return {};
    // Qt counts the offset from 0, the user from 1: offset 4 is shown as position 5.
    return QCoreApplication::translate("Search", "Invalid regular expression: %1 at position %2.")
        .arg(expression.errorString())
        .arg(expression.patternErrorOffset() + 1);
}

QString memoReplacement(const SearchOptions &options)
{
    if (!options.regularExpression)
        return options.replacement;
    const QString &from = options.replacement;
    QString result;
    // No rule below writes more characters than it reads, so this one allocation is enough.
    result.reserve(from.size());
    for (qsizetype i = 0; i < from.size(); ++i) {
        const QChar next = i + 1 < from.size() ? from.at(i + 1) : QChar();
        if (from.at(i) == u'\\' && !next.isNull()) {
            result += from.at(i);
            result += next;
            ++i;
        } else if (from.at(i) == u'$' && next == u'$') {
            result += u'$';
            ++i;
        } else if (from.at(i) == u'$' && next == u'&') {
            result += QStringLiteral("\\0");
            ++i;
        } else if (from.at(i) == u'$' && next >= u'1' && next <= u'9') {
            result += u'\\';
            result += next;
            ++i;
        } else {
            result += from.at(i);
        }
    }
    return result;
}

SearchOutcome findNext(Memo &memo, const SearchOptions &options, SearchDirection direction)
{
    SearchOutcome outcome;
    if (options.pattern.isEmpty())
        return outcome;
    if (const QString error = patternError(options); !error.isEmpty()) {
        outcome.note = error;
        return outcome;
    }
    const Memo::FindFlags flags = findFlags(options);
    const bool forward = direction == SearchDirection::Forward;
    const qsizetype start = memo.selectionStart();
    const qsizetype end = start + memo.selectionLength();
    const qsizetype length = memo.textLength();
    // Forward from the end of the selection, backward from its start; an empty match where
    // the caret stands would be found again and again, so the search steps past it.
    qsizetype from = forward ? end : start;
    std::optional<Memo::Match> match
        = memo.find(options.pattern, flags, from, forward ? length : 0);
    // With the caret at 5 and an empty match at 5, the search is repeated from 6, or from 4 going
    // backward; past either end there is no match. With a selection, an empty match at its edge is
    // a new place and is kept.
    if (match && match->length == 0 && match->start == from && start == end) {
        from += forward ? 1 : -1;
        match = from < 0 || from > length
            ? std::nullopt
            : memo.find(options.pattern, flags, from, forward ? length : 0);
    }
    if (!match && options.wrapAround) {
        // The second search runs from the far end up to and over the selection, so a lone match
        // already selected is found again: with 40 to 45 selected in 100 characters, 45 to 100
        // finds nothing and 0 to 45 finds it.
        match = memo.find(options.pattern, flags, forward ? 0 : length, forward ? end : start);
        outcome.wrapped = match.has_value();
    }
    // Only asks whether such a match exists; the selection stays as it is, ready for the next
    // call.
    if (!match && !options.wrapAround
        && memo.find(options.pattern, flags, forward ? 0 : length, forward ? end : start)) {
        outcome.endReached = true;
        outcome.note = endReachedNote(direction);
        return outcome;
    }
    if (!match) {
        outcome.note = notFoundNote(options.pattern);
        return outcome;
    }
    outcome.found = true;
    if (outcome.wrapped)
        outcome.note = wrappedNote(direction);
    memo.setSelectionStart(match->start);
    memo.setSelectionLength(match->length);
    memo.ensureSelectionVisible();
    return outcome;
}

SearchOutcome replaceNext(Memo &memo, const SearchOptions &options)
{
    // Checked here as well because replaceSelection runs before findNext makes its own check.
    if (const QString error = patternError(options); !error.isEmpty())
        return { .note = error };
    memo.replaceSelection(options.pattern, memoReplacement(options), findFlags(options));
    return findNext(memo, options, SearchDirection::Forward);
}

QString notFoundNote(const QString &pattern)
{
    return QCoreApplication::translate("Search", "\"%1\" was not found.").arg(pattern);
}

QString wrappedNote(SearchDirection direction)
{
    return direction == SearchDirection::Forward
        ? QCoreApplication::translate("Search", "Search went on from the top of the page.")
        : QCoreApplication::translate("Search", "Search went on from the bottom of the page.");
}

QString endReachedNote(SearchDirection direction)
{
    return direction == SearchDirection::Forward
        ? QCoreApplication::translate("Search",
                                      "No more matches below; F3 again continues from the top")
        : QCoreApplication::translate(
            "Search", "No more matches above; Shift+F3 again continues from the bottom");
}

QString replacedNote(qsizetype count)
{
    if (count == 0)
        return QCoreApplication::translate("Search", "Nothing was replaced.");
    return count == 1 ? QCoreApplication::translate("Search", "1 replacement made.")
                      : QCoreApplication::translate("Search", "%1 replacements made.").arg(count);
}
