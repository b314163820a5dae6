#include "editing/Search.h"

Memo::FindFlags findFlags(const SearchOptions &options)
{
    Memo::FindFlags flags;
    flags.setFlag(Memo::FindFlag::MatchCase, options.matchCase);
    flags.setFlag(Memo::FindFlag::WholeWord, options.wholeWord);
    flags.setFlag(Memo::FindFlag::RegularExpression, options.regularExpression);
    return flags;
}

SearchOutcome findNext(Memo &memo, const SearchOptions &options, SearchDirection direction)
{
    SearchOutcome outcome;
    if (options.pattern.isEmpty())
        return outcome;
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
    if (match && match->length == 0 && match->start == from && start == end) {
        from += forward ? 1 : -1;
        match = from < 0 || from > length
            ? std::nullopt
            : memo.find(options.pattern, flags, from, forward ? length : 0);
    }
    if (!match && options.wrapAround) {
        match = memo.find(options.pattern, flags, forward ? 0 : length, forward ? end : start);
        outcome.wrapped = match.has_value();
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
    memo.replaceSelection(options.pattern, options.replacement, findFlags(options));
    return findNext(memo, options, SearchDirection::Forward);
}

QString notFoundNote(const QString &pattern)
{
    return QStringLiteral("\"%1\" was not found.").arg(pattern);
}

QString wrappedNote(SearchDirection direction)
{
    return direction == SearchDirection::Forward
        ? QStringLiteral("Search went on from the top of the page.")
        : QStringLiteral("Search went on from the bottom of the page.");
}

QString replacedNote(qsizetype count)
{
    if (count == 0)
        return QStringLiteral("Nothing was replaced.");
    return count == 1 ? QStringLiteral("1 replacement made.")
                      : QStringLiteral("%1 replacements made.").arg(count);
}
