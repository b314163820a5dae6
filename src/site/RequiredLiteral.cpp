// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/RequiredLiteral.h"

#include <optional>
#include <string_view>
#include <vector>

namespace RequiredLiteral {
namespace {

// A step of a sequence, as far as required text goes: a character matched as itself, a
// stretch that matches anything or nothing (a break between runs), or runs required
// somewhere in a repeated group.
struct Item
{
    enum class Kind { Character, Break, Runs } kind = Kind::Break;
    wchar_t character = 0;
    std::vector<std::wstring> runs;
};

struct Atom
{
    enum class Kind { Character, Break, Group } kind = Kind::Break;
    wchar_t character = 0;
    // A group's steps; only a group without an alternation at its level nor a lookahead
    // has steps that every match takes.
    std::vector<Item> steps;
    bool certain = false;
};

// The runs of characters next to each other in a sequence, and those of its repeated groups.
std::vector<std::wstring> runsOf(const std::vector<Item> &steps)
{
    std::vector<std::wstring> runs;
    std::wstring run;
    const auto close = [&] {
        if (!run.empty())
            runs.push_back(std::move(run));
        run.clear();
    };
    for (const Item &step : steps) {
        if (step.kind == Item::Kind::Character) {
            run.push_back(step.character);
            continue;
        }
        close();
        runs.insert(runs.end(), step.runs.begin(), step.runs.end());
    }
    close();
    return runs;
}

class Reader
{
public:
    Reader(std::wstring_view expression, const std::function<bool(wchar_t)> &usable)
        : text(expression), usable(usable)
    { }

    // The steps of the whole expression; nullopt when they cannot be told.
    std::optional<std::vector<Item>> read()
    {
        bool alternation = false;
        std::vector<Item> steps;
        if (!sequence(steps, alternation) || at < text.size() || alternation)
            return std::nullopt;
        return steps;
    }

    // The expression's first step when it matches one character and every match takes it.
    std::wstring_view leadingAtom;

private:
    bool atEnd() const { return at >= text.size(); }
    wchar_t peek(std::size_t ahead = 0) const
    {
        return at + ahead < text.size() ? text[at + ahead] : 0;
    }

    // Up to the closing parenthesis of a group, or the end; alternation tells whether the
    // sequence holds a bar at its own level.
    bool sequence(std::vector<Item> &steps, bool &alternation)
    {
        while (!atEnd() && peek() != L')') {
            if (peek() == L'|') {
                ++at;
                alternation = true;
                continue;
            }
            const bool first = at == 0;
            Atom atom;
            if (!readAtom(atom))
                return false;
            const std::wstring_view atomText = first ? text.substr(0, at) : std::wstring_view();
            std::optional<int> least;
            if (!readQuantifier(least))
                return false;
            if (first && (!least || *least > 0) && matchesOneCharacter(atomText))
                leadingAtom = atomText;
            place(atom, least, steps);
        }
        return true;
    }

    // A character, an escaped one, a class or a set, which match one character each
    // wherever they stand; not an assertion, a back-reference nor a group.
    static bool matchesOneCharacter(std::wstring_view atom)
    {
        switch (atom.front()) {
        case L'^':
        case L'$':
        case L'(':
        case L'\r':
        case L'\n':
            return false;
        case L'\\':
            return atom.size() == 2
                && std::wstring_view(L"dDwWsS!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~").find(atom[1])
                != std::wstring_view::npos;
        default:
            return true;
        }
    }

    static void place(Atom &atom, std::optional<int> least, std::vector<Item> &steps)
    {
        const Item gap;
        if (least && *least == 0) {
            steps.push_back(gap);
            return;
        }
        if (atom.kind == Atom::Kind::Character) {
            const Item character { Item::Kind::Character, atom.character, {} };
            steps.push_back(character);
            // "ab+c" holds "ab" and "bc": what repeats between them is not known.
            if (least) {
                steps.push_back(gap);
                steps.push_back(character);
            }
            return;
        }
        if (atom.kind == Atom::Kind::Break || !atom.certain) {
            steps.push_back(gap);
            return;
        }
        if (!least) {
            steps.insert(steps.end(), atom.steps.begin(), atom.steps.end());
            return;
        }
        steps.push_back({ Item::Kind::Runs, 0, runsOf(atom.steps) });
    }

    bool readAtom(Atom &atom)
    {
        const wchar_t c = text[at++];
        switch (c) {
        case L'\\':
            return readEscape(atom);
        case L'[':
            return skipBracket();
        case L'(':
            return readGroup(atom);
        case L'*':
        case L'+':
        case L'?':
        case L'{':
            // A quantifier with nothing to repeat: the engine refuses it.
            return false;
        case L'.':
        case L'^':
        case L'$':
        case L']':
        case L'}':
        case L'\r':
        case L'\n':
            return true;
        default:
            character(atom, c);
            return true;
        }
    }

    void character(Atom &atom, wchar_t c) const
    {
        if (usable(c)) {
            atom.kind = Atom::Kind::Character;
            atom.character = c;
        }
    }

    // After a backslash: punctuation stands for itself; letters and digits are classes,
    // boundaries, control and hexadecimal characters or back-references, all breaks.
    bool readEscape(Atom &atom)
    {
        if (atEnd())
            return false;
        const wchar_t c = text[at++];
        if (c < 0x80
            && std::wstring_view(L"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~").find(c)
                != std::wstring_view::npos)
            character(atom, c);
        return true;
    }

    // A bracket expression, a set of characters; in ECMAScript a "]" right after the "["
    // closes it.
    bool skipBracket()
    {
        if (peek() == L'^')
            ++at;
        while (!atEnd()) {
            const wchar_t c = text[at++];
            if (c == L']')
                return true;
            if (c == L'\\') {
                ++at;
            } else if (c == L'[' && (peek() == L':' || peek() == L'.' || peek() == L'=')) {
                const wchar_t kind = text[at++];
                const std::size_t close = text.find(std::wstring { kind, L']' }, at);
                if (close == std::wstring_view::npos)
                    return false;
                at = close + 2;
            }
        }
        return false;
    }

    bool readGroup(Atom &atom)
    {
        bool lookahead = false;
        if (peek() == L'?') {
            if (peek(1) == L'=' || peek(1) == L'!')
                lookahead = true;
            else if (peek(1) != L':')
                return false;
            at += 2;
        }
        bool alternation = false;
        if (!sequence(atom.steps, alternation) || atEnd())
            return false;
        ++at;
        atom.kind = Atom::Kind::Group;
        // A lookahead matches nothing itself; what it looks for need not be in the match.
        atom.certain = !alternation && !lookahead;
        return true;
    }

    // "*", "+", "?" or a count in braces, lazy or not; least is the fewest repeats.
    bool readQuantifier(std::optional<int> &least)
    {
        const wchar_t c = peek();
        if (c == L'*' || c == L'?') {
            least = 0;
            ++at;
        } else if (c == L'+') {
            least = 1;
            ++at;
        } else if (c == L'{') {
            ++at;
            int count = 0;
            bool digits = false;
            while (peek() >= L'0' && peek() <= L'9') {
                count = std::min(count * 10 + int(text[at++] - L'0'), 1 << 20);
                digits = true;
            }
            if (!digits)
                return false;
            if (peek() == L',') {
                ++at;
                while (peek() >= L'0' && peek() <= L'9')
                    ++at;
            }
            if (peek() != L'}')
                return false;
            ++at;
            least = count;
        } else {
            return true;
        }
        if (peek() == L'?')
            ++at;
        return true;
    }

    std::wstring_view text;
    const std::function<bool(wchar_t)> &usable;
    std::size_t at = 0;
};

} // namespace

std::wstring longestIn(const std::wstring &expression, const std::function<bool(wchar_t)> &usable)
{
    const std::optional<std::vector<Item>> steps = Reader(expression, usable).read();
    if (!steps)
        return {};
    std::wstring longest;
    for (std::wstring &run : runsOf(*steps)) {
        if (run.size() > longest.size())
            longest = std::move(run);
    }
    return longest;
}

std::wstring firstCharacterIn(const std::wstring &expression)
{
    const std::function<bool(wchar_t)> any = [](wchar_t) { return true; };
    Reader reader(expression, any);
    return reader.read() ? std::wstring(reader.leadingAtom) : std::wstring();
}

std::wstring leadingIn(const std::wstring &expression, const std::function<bool(wchar_t)> &usable)
{
    const std::optional<std::vector<Item>> steps = Reader(expression, usable).read();
    std::wstring leading;
    if (!steps)
        return leading;
    for (const Item &step : *steps) {
        if (step.kind != Item::Kind::Character)
            break;
        leading.push_back(step.character);
    }
    return leading;
}

} // namespace RequiredLiteral
