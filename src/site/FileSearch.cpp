// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/FileSearch.h"

#include "platform/CrossLineSearch.h"
#include "platform/LineEnds.h"
#include "platform/Utf16Index.h"
#include "site/RequiredLiteral.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace {

char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// Where a run of bytes stands in a text, A to Z folded when case does not matter.
class BytesFinder
{
public:
    BytesFinder(QByteArrayView pattern, bool matchCase)
        : pattern(pattern.data(), std::size_t(pattern.size()))
    {
        if (matchCase)
            exact.emplace(this->pattern.begin(), this->pattern.end());
        else
            folded.emplace(this->pattern.begin(), this->pattern.end(), hashFolded, equalFolded);
    }
    // The offset of the first place at or after from, or -1.
    qsizetype indexIn(QByteArrayView text, qsizetype from) const
    {
        const std::string_view haystack(text.data(), std::size_t(text.size()));
        const auto start = haystack.begin() + from;
        const auto at = exact ? std::search(start, haystack.end(), *exact)
                              : std::search(start, haystack.end(), *folded);
        return at == haystack.end() ? -1 : qsizetype(at - haystack.begin());
    }

private:
    static bool equalFolded(char a, char b) { return foldAscii(a) == foldAscii(b); }
    static std::size_t hashFolded(char c) { return std::hash<char>()(foldAscii(c)); }
    using Iterator = std::string_view::const_iterator;

    std::string_view pattern;
    std::optional<std::boyer_moore_horspool_searcher<Iterator>> exact;
    std::optional<
        std::boyer_moore_horspool_searcher<Iterator, decltype(&hashFolded), decltype(&equalFolded)>>
        folded;
};

// True when the text is UTF-8 throughout: only there does every character the search decodes
// stand as its own bytes.
bool isUtf8(QByteArrayView text)
{
    const auto *byte = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = byte + text.size();
    while (byte < end) {
        if (*byte < 0x80) {
            ++byte;
            continue;
        }
        const int length = *byte >= 0xC2 && *byte < 0xE0 ? 2
            : *byte >= 0xE0 && *byte < 0xF0              ? 3
            : *byte >= 0xF0 && *byte < 0xF5              ? 4
                                                         : 0;
        if (length == 0 || end - byte < length)
            return false;
        char32_t c = *byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            if ((byte[k] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (byte[k] & 0x3F);
        }
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            return false;
        byte += length;
    }
    return true;
}

// Which characters of the expression a search for their bytes finds wherever the engine
// matches them: all when case matters, else those the engine's case folding (its locale's
// lower case, as it compares) equates with none but their A to Z other case.
std::function<bool(wchar_t)> bytesFindable(const std::wregex &expression,
                                           const std::wstring &source, bool matchCase)
{
    const auto scalar
        = [](wchar_t c) { return c >= 0 && c <= 0x10FFFF && (c < 0xD800 || c >= 0xE000); };
    if (matchCase)
        return scalar;
    std::regex_traits<wchar_t> traits;
    traits.imbue(expression.getloc());
    // Every character that folds as one of the source's does, by what it folds to.
    std::vector<std::pair<wchar_t, std::vector<wchar_t>>> classes;
    for (const wchar_t c : source) {
        const wchar_t folded = traits.translate_nocase(c);
        if (std::none_of(classes.cbegin(), classes.cend(),
                         [folded](const auto &entry) { return entry.first == folded; }))
            classes.push_back({ folded, {} });
    }
    for (wchar_t x = 0; x <= 0x10FFFF; ++x) {
        if (!scalar(x))
            continue;
        const wchar_t folded = traits.translate_nocase(x);
        for (auto &[key, members] : classes) {
            if (key == folded)
                members.push_back(x);
        }
    }
    return [scalar, traits, classes = std::move(classes)](wchar_t c) {
        if (!scalar(c))
            return false;
        const wchar_t folded = traits.translate_nocase(c);
        for (const auto &[key, members] : classes) {
            if (key != folded)
                continue;
            return std::all_of(members.cbegin(), members.cend(), [c](wchar_t x) {
                return x == c || (x < 0x80 && c < 0x80 && foldAscii(char(x)) == foldAscii(char(c)));
            });
        }
        return false;
    };
}

// The character classes whose changes bound a whole word, as the edit control tells them.
enum class CharacterClass { Space, Word, Punctuation };

CharacterClass classOf(char32_t c)
{
    if (c < 0x20 || c == ' ')
        return CharacterClass::Space;
    if (c == '_' || QChar::isLetterOrNumber(c))
        return CharacterClass::Word;
    return QChar::isSpace(c) ? CharacterClass::Space : CharacterClass::Punctuation;
}

// The character that starts at byte at, and the one that ends there.
char32_t characterAt(QByteArrayView text, qsizetype at)
{
    if (at >= text.size())
        return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return lead;
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t c = lead & (0x3F >> (length - 1));
    for (int i = 1; i < length && at + i < text.size(); ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return c;
}

char32_t characterBefore(QByteArrayView text, qsizetype at)
{
    if (at <= 0)
        return 0;
    qsizetype start = at - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return characterAt(text, start);
}

bool isWordStart(QByteArrayView text, qsizetype at)
{
    if (at >= text.size())
        return false;
    if (at == 0)
        return true;
    const CharacterClass here = classOf(characterAt(text, at));
    return here != CharacterClass::Space && here != classOf(characterBefore(text, at));
}

bool isWordEnd(QByteArrayView text, qsizetype at)
{
    if (at <= 0)
        return false;
    if (at >= text.size())
        return true;
    const CharacterClass before = classOf(characterBefore(text, at));
    return before != CharacterClass::Space && before != classOf(characterAt(text, at));
}

qsizetype nextCharacter(QByteArrayView text, qsizetype at)
{
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

// UTF-16 units of a piece of UTF-8 text.
int utf16Length(QByteArrayView text)
{
    int units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// Byte offsets of UTF-16 positions of the decoded document, asked in ascending order: each
// character counts as the memo decodes it, a byte that starts none as one unit.
class ByteWalk
{
public:
    explicit ByteWalk(QByteArrayView text) : text(text) { }
    qsizetype byteOf(qsizetype position)
    {
        while (unit < position && byte < text.size()) {
            const qsizetype length = characterLength();
            unit += length == 4 ? 2 : 1;
            byte += length;
        }
        return byte;
    }

private:
    qsizetype characterLength() const
    {
        const auto lead = static_cast<unsigned char>(text[byte]);
        const int length = lead < 0x80    ? 1
            : lead >= 0xc2 && lead < 0xe0 ? 2
            : lead >= 0xe0 && lead < 0xf0 ? 3
            : lead >= 0xf0 && lead < 0xf5 ? 4
                                          : 1;
        for (int k = 1; k < length; ++k) {
            if (byte + k >= text.size()
                || (static_cast<unsigned char>(text[byte + k]) & 0xc0) != 0x80)
                return 1;
        }
        return length;
    }

    QByteArrayView text;
    qsizetype byte = 0;
    qsizetype unit = 0;
};

} // namespace

FileSearch::FileSearch(const SearchOptions &options)
    : matchCase(options.matchCase), regularExpression(options.regularExpression)
{
    const QString &pattern = options.pattern;
    if (pattern.isEmpty())
        return;
    replacement = withCrLfLineEnds(options.replacement.toUtf8(), FinalLineEnd::AsIs);
    // As the memo's search: a plain pattern that ignores case and holds letters outside ASCII
    // becomes an expression of their cases, since only A to Z fold byte by byte.
    const bool foldOutsideAscii = !options.matchCase && !options.regularExpression
        && std::any_of(pattern.cbegin(), pattern.cend(),
                       [](QChar c) { return c.unicode() >= 0x80 && c.toLower() != c.toUpper(); });
    if (options.regularExpression && CrossLineSearch::mayMatchLineEnd(pattern)) {
        crossLine = true;
        plain = false;
        crossLineExpression = CrossLineSearch::expressionFor(pattern, matchCase);
        crossLineReplacement = options.replacement;
        usable = crossLineExpression.isValid();
        return;
    }
    QString source;
    if (!options.regularExpression && !foldOutsideAscii) {
        needle = pattern.toUtf8();
        checkWords = options.wholeWord;
        usable = true;
        return;
    }
    if (foldOutsideAscii) {
        for (const char32_t c : pattern.toUcs4()) {
            const QString text = QString::fromUcs4(&c, 1);
            if (c < 0x80 && QByteArrayView("\\^$.|?*+()[]{}").contains(char(c)))
                source += u'\\' + text;
            else if (c >= 0x80 && text.toLower() != text.toUpper())
                source += u'[' + text.toLower() + text.toUpper() + u']';
            else
                source += text;
        }
        checkWords = options.wholeWord;
    } else {
        source = pattern;
    }
    plain = false;
    try {
        auto flags = std::regex::ECMAScript;
        if (!matchCase)
            flags |= std::regex::icase;
        const std::wstring wideSource = source.toStdWString();
        expression.assign(wideSource, flags);
        usable = true;
        const auto findable = bytesFindable(expression, wideSource, matchCase);
        requiredText
            = QString::fromStdWString(RequiredLiteral::longestIn(wideSource, findable)).toUtf8();
        leadingText = RequiredLiteral::leadingIn(wideSource, findable);
        if (const std::wstring first = RequiredLiteral::firstCharacterIn(wideSource);
            leadingText.empty() && !first.empty()) {
            // The step alone, asked once for each character of the first plane; one the
            // engine refuses alone ("}") is not used.
            try {
                firstStep.emplace(first, flags);
                firstStepMatches.resize(0x10000);
                for (wchar_t c = 0; c < 0x10000; ++c)
                    firstStepMatches[std::size_t(c)] = std::regex_match(&c, &c + 1, *firstStep);
            } catch (const std::regex_error &) {
                firstStep.reset();
            }
        }
    } catch (const std::regex_error &) {
        usable = false;
    }
}

void FileSearch::plainSpans(QByteArrayView document, std::vector<Span> &out) const
{
    const BytesFinder finder(needle, matchCase);
    for (qsizetype from = 0;;) {
        const qsizetype start = finder.indexIn(document, from);
        if (start < 0)
            return;
        const qsizetype end = start + needle.size();
        if (!checkWords || (isWordStart(document, start) && isWordEnd(document, end))) {
            out.push_back({ start, end, {}, {} });
            from = end;
        } else {
            from = nextCharacter(document, start);
        }
    }
}

void FileSearch::expressionSpans(QByteArrayView document, bool withGroups,
                                 std::vector<Span> &out) const
{
    std::wstring line;
    std::vector<qsizetype> offsets;
    // Every match holds the required text, within its line: lines without it are passed
    // over unread.
    std::optional<BytesFinder> required;
    if (!requiredText.isEmpty() && isUtf8(document))
        required.emplace(requiredText, matchCase);
    qsizetype nextRequired = -1;
    // The text after the last line end is a line too, empty in a page that ends with one,
    // as the control counts lines.
    for (qsizetype lineStart = 0; lineStart <= document.size();) {
        if (required) {
            if (nextRequired < lineStart)
                nextRequired = required->indexIn(document, lineStart);
            if (nextRequired < 0)
                return;
            lineStart = document.first(nextRequired).lastIndexOf('\n') + 1;
        }
        qsizetype lineEnd = document.indexOf('\n', lineStart);
        const qsizetype next = lineEnd < 0 ? document.size() + 1 : lineEnd + 1;
        lineEnd = lineEnd < 0 ? document.size() : lineEnd;
        if (lineEnd > lineStart && document[lineEnd - 1] == '\r')
            --lineEnd;
        // The line as characters, with the byte offset of each and of its end.
        line.clear();
        offsets.clear();
        for (qsizetype at = lineStart; at < lineEnd; at = nextCharacter(document, at)) {
            line.push_back(wchar_t(characterAt(document, at)));
            offsets.push_back(at);
        }
        offsets.push_back(lineEnd);
        auto from = line.cbegin();
        std::wsmatch match;
        auto flags = std::regex_constants::match_default;
        while (from <= line.cend() && nextMatch(line, from, flags, match)) {
            const auto first = std::size_t(match[0].first - line.cbegin());
            const auto last = std::size_t(match[0].second - line.cbegin());
            Span span { offsets[first], offsets[last], {}, {} };
            const bool words = !checkWords
                || (isWordStart(document, span.start) && isWordEnd(document, span.end));
            if (words) {
                if (withGroups) {
                    for (std::size_t g = 0; g < match.size(); ++g) {
                        span.groups.emplace_back(
                            match[g].matched ? offsets[std::size_t(match[g].first - line.cbegin())]
                                             : -1,
                            match[g].matched ? offsets[std::size_t(match[g].second - line.cbegin())]
                                             : -1);
                    }
                }
                out.push_back(std::move(span));
            }
            // An empty match, or one that is not a whole word, is passed by one character.
            if (first == last || !words) {
                if (first >= line.size())
                    break;
                from = line.cbegin() + std::ptrdiff_t(first + 1);
            } else {
                from = match[0].second;
            }
            flags = std::regex_constants::match_prev_avail;
        }
        lineStart = next;
    }
}

bool FileSearch::mayStartWith(wchar_t c) const
{
    if (c >= 0 && std::size_t(c) < firstStepMatches.size())
        return firstStepMatches[std::size_t(c)];
    return std::regex_match(&c, &c + 1, *firstStep);
}

// The engine's search from from: where a match must start with the leading text or the first
// step, the engine is tried only where that stands, each place as the search would try it.
bool FileSearch::nextMatch(const std::wstring &line, std::wstring::const_iterator from,
                           std::regex_constants::match_flag_type flags, std::wsmatch &match) const
{
    if (leadingText.empty() && !firstStep)
        return std::regex_search(from, line.cend(), match, expression, flags);
    const auto same = [this](wchar_t a, wchar_t b) {
        return a == b
            || (!matchCase && a < 0x80 && b < 0x80 && foldAscii(char(a)) == foldAscii(char(b)));
    };
    const auto mayStart = [this](wchar_t c) { return mayStartWith(c); };
    for (;;) {
        from = leadingText.empty()
            ? std::find_if(from, line.cend(), mayStart)
            : std::search(from, line.cend(), leadingText.cbegin(), leadingText.cend(), same);
        if (from == line.cend())
            return false;
        // Past the first place the search looks behind it, as it does when it moves on.
        const auto here = from == line.cbegin() ? flags : std::regex_constants::match_prev_avail;
        if (std::regex_search(from, line.cend(), match, expression,
                              here | std::regex_constants::match_continuous))
            return true;
        ++from;
    }
}

void FileSearch::crossLineSpans(QByteArrayView document, bool withReplacements,
                                std::vector<Span> &out) const
{
    ByteWalk bytes(document);
    QRegularExpressionMatchIterator matches
        = crossLineExpression.globalMatch(CrossLineSearch::subjectOf(document));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        Span span {
            bytes.byteOf(match.capturedStart()), bytes.byteOf(match.capturedEnd()), {}, {}
        };
        if (withReplacements) {
            span.with = withCrLfLineEnds(
                Utf16Index::encode(CrossLineSearch::substitute(match, crossLineReplacement)),
                FinalLineEnd::AsIs);
        }
        out.push_back(std::move(span));
    }
}

std::vector<FileSearch::Span> FileSearch::spans(QByteArrayView document, bool withGroups) const
{
    std::vector<Span> out;
    if (!usable)
        return out;
    if (plain)
        plainSpans(document, out);
    else if (crossLine)
        crossLineSpans(document, withGroups, out);
    else
        expressionSpans(document, withGroups, out);
    return out;
}

QList<FileMatch> FileSearch::findAll(QByteArrayView document, qsizetype limit,
                                     qsizetype *count) const
{
    // A long line shows this many bytes on either side of its match.
    constexpr qsizetype Around = 120;
    QList<FileMatch> matches;
    int line = 1;
    qsizetype counted = 0;
    qsizetype lineStart = 0;
    const std::vector<Span> found = spans(document, false);
    if (count)
        *count = qsizetype(found.size());
    for (const Span &span : found) {
        if (limit >= 0 && matches.size() >= limit)
            break;
        for (; counted < span.start; ++counted) {
            if (document[counted] == '\n') {
                ++line;
                lineStart = counted + 1;
            }
        }
        qsizetype lineEnd = document.indexOf('\n', span.start);
        lineEnd = lineEnd < 0 ? document.size() : lineEnd;
        if (lineEnd > lineStart && document[lineEnd - 1] == '\r')
            --lineEnd;
        FileMatch match;
        match.line = line;
        match.column = utf16Length(document.sliced(lineStart, span.start - lineStart)) + 1;
        const qsizetype end = std::min(span.end, lineEnd);
        // The whole match, which opening the result selects; the list marks its first line.
        match.length = utf16Length(document.sliced(span.start, span.end - span.start));
        qsizetype shownStart = lineStart;
        qsizetype shownEnd = lineEnd;
        if (span.start - shownStart > Around) {
            shownStart = span.start - Around;
            while ((static_cast<unsigned char>(document[shownStart]) & 0xC0) == 0x80)
                ++shownStart;
        }
        if (shownEnd - end > Around) {
            shownEnd = end + Around;
            while (shownEnd < lineEnd
                   && (static_cast<unsigned char>(document[shownEnd]) & 0xC0) == 0x80)
                ++shownEnd;
        }
        const QString before
            = QString::fromUtf8(document.sliced(shownStart, span.start - shownStart));
        const QString marked = QString::fromUtf8(document.sliced(span.start, end - span.start));
        const QString after = QString::fromUtf8(document.sliced(end, shownEnd - end));
        const QString ellipsis = QStringLiteral("\u2026");
        match.text = (shownStart > lineStart ? ellipsis : QString()) + before + marked + after
            + (shownEnd < lineEnd ? ellipsis : QString());
        match.markStart = int(before.size()) + (shownStart > lineStart ? 1 : 0);
        match.markLength = int(marked.size());
        matches.append(match);
    }
    return matches;
}

QByteArray FileSearch::substitute(QByteArrayView document, const Span &span) const
{
    if (!regularExpression)
        return replacement;
    // The control's rules: \0 to \9 a group, \a \b \f \n \r \t \v and \\ their characters.
    QByteArray out;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        if (c != '\\' || i + 1 >= replacement.size()) {
            out += c;
            continue;
        }
        const char next = replacement[++i];
        if (next >= '0' && next <= '9') {
            const auto group = std::size_t(next - '0');
            if (group < span.groups.size() && span.groups[group].first >= 0) {
                out += document.sliced(span.groups[group].first,
                                       span.groups[group].second - span.groups[group].first);
            }
            continue;
        }
        const QByteArrayView escapes("a\ab\bf\fn\nr\rt\tv\v\\\\");
        const qsizetype at = escapes.indexOf(next);
        if (at >= 0 && at % 2 == 0) {
            out += escapes[at + 1];
        } else {
            out += '\\';
            --i;
        }
    }
    return out;
}

QByteArray FileSearch::replaceAll(QByteArrayView document, qsizetype &count) const
{
    const std::vector<Span> found = spans(document, regularExpression);
    count = qsizetype(found.size());
    if (found.empty())
        return document.toByteArray();
    QByteArray out;
    out.reserve(document.size() + qsizetype(found.size()) * (replacement.size() + 8));
    qsizetype copied = 0;
    for (const Span &span : found) {
        out += document.sliced(copied, span.start - copied);
        // The line ends of \n and \r are stored as CR LF, as the memo stores them.
        out += crossLine ? span.with
                         : withCrLfLineEnds(substitute(document, span), FinalLineEnd::AsIs);
        copied = span.end;
    }
    out += document.sliced(copied);
    return out;
}
