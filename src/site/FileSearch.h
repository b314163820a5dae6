// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/Search.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>
#include <regex>
#include <string>

// One match in a file, as the results list shows it.
struct FileMatch
{
    // Line and column (counting from 1, columns in UTF-16 units) and length of the match.
    int line = 0;
    int column = 0;
    int length = 0;
    // The line's text, or the part of a long line around the match, and where in it the
    // match stands.
    QString text;
    int markStart = 0;
    int markLength = 0;
};

// The search of Find and Replace (SearchOptions) over a whole document (UTF-8, lines ending
// in CR LF) that is not in a memo: the files of a folder, searched on worker threads, where
// no edit control may live. It finds what the memo's search finds in the same text: plain
// text folding the case of A to Z, other letters through a class of their cases; regular
// expressions ECMAScript's, one line at a time, as the control runs them, or over the whole
// text as the memo runs those that can match a line end; whole words between changes of
// character class. A line by line expression skips the lines that lack the text all its
// matches hold, and tries the engine only where the text they all start with stands
// (RequiredLiteral): it finds the same at a fraction of the engine's time.
class FileSearch
{
public:
    explicit FileSearch(const SearchOptions &options);

    // False for an empty pattern or an invalid regular expression.
    bool valid() const { return usable; }
    // The matches in order, at most limit of them when limit is not negative; count, when
    // given, receives how many there are in all.
    QList<FileMatch> findAll(QByteArrayView document, qsizetype limit = -1,
                             qsizetype *count = nullptr) const;
    // The document with every match replaced as Replace All replaces it; count receives how
    // many there were.
    QByteArray replaceAll(QByteArrayView document, qsizetype &count) const;

private:
    struct Span
    {
        qsizetype start;
        qsizetype end;
        // A regular expression's groups, as byte ranges; -1 for a group that took no part.
        std::vector<std::pair<qsizetype, qsizetype>> groups;
        // The replacement of a match across lines, made as it is found.
        QByteArray with;
    };
    // Every match in order, none overlapping.
    std::vector<Span> spans(QByteArrayView document, bool withGroups) const;
    void plainSpans(QByteArrayView document, std::vector<Span> &out) const;
    void expressionSpans(QByteArrayView document, bool withGroups, std::vector<Span> &out) const;
    bool mayStartWith(wchar_t c) const;
    bool nextMatch(const std::wstring &line, std::wstring::const_iterator from,
                   std::regex_constants::match_flag_type flags, std::wsmatch &match) const;
    void crossLineSpans(QByteArrayView document, bool withReplacements,
                        std::vector<Span> &out) const;
    QByteArray substitute(QByteArrayView document, const Span &span) const;

    QByteArray needle;
    // Bytes every match of the line by line expression holds; empty when none are known.
    QByteArray requiredText;
    // The characters every match of it starts with: only where they stand can one start.
    std::wstring leadingText;
    // Else the one-character step every match starts with, and which of the characters up to
    // U+FFFF it matches.
    std::optional<std::wregex> firstStep;
    std::vector<bool> firstStepMatches;
    QByteArray replacement;
    std::wregex expression;
    QRegularExpression crossLineExpression;
    QString crossLineReplacement;
    bool crossLine = false;
    bool plain = true;
    bool matchCase = false;
    bool checkWords = false;
    bool regularExpression = false;
    bool usable = false;
};
