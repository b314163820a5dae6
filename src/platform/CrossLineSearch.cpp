// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CrossLineSearch.h"

#include "platform/Utf16Index.h"

namespace CrossLineSearch {

// Reads the pattern once from left to right without parsing it, and stops at the first sign of a
// possible line end. A bracket or parenthesis inside a character class is judged as if it stood
// outside one, which can only add a needless yes.
bool mayMatchLineEnd(const QString &pattern)
{
    // Escapes that never match CR or LF: word, digit and non-space classes, word bounds,
    // a tab and a back reference of one digit.
    const QStringView lineEscapes = u"bBdwSt123456789";
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const QChar next = i + 1 < pattern.size() ? pattern.at(i + 1) : QChar();
        if (c == u'\r' || c == u'\n')
            return true;
        if (c == u'[' && next == u'^')
            return true;
        // Inline options such as (?s); groups, look-arounds and named groups change nothing.
        if (c == u'(' && next == u'?') {
            // A pattern that ends after "(?" leaves kind null, which is not in the list, so it
            // counts as yes, as does (?P<name>.
            const QChar kind = i + 2 < pattern.size() ? pattern.at(i + 2) : QChar();
            if (!QStringView(u":=!<").contains(kind))
                return true;
        }
        if (c == u'\\') {
            if (next.isLetterOrNumber() && !lineEscapes.contains(next))
                return true;
            // An escaped digit after a back reference may make an octal code instead.
            if (next.isDigit() && i + 2 < pattern.size() && pattern.at(i + 2).isDigit())
                return true;
            if (next == u'\r' || next == u'\n')
                return true;
            // The escaped character is used up with its backslash. In \\n the second backslash is
            // skipped and the n is then a plain letter, not a line feed; likewise \[^ opens no
            // negated class.
            ++i;
        }
    }
    return false;
}

QRegularExpression expressionFor(const QString &pattern, bool matchCase)
{
    QRegularExpression::PatternOptions options = QRegularExpression::MultilineOption;
    if (!matchCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    // PCRE takes (*ANYCRLF) only at the very start of a pattern. It adds ten characters, so an
    // error offset from this expression counts them too.
    return QRegularExpression(QStringLiteral("(*ANYCRLF)") + pattern, options);
}

QString subjectOf(QByteArrayView document)
{
    QString text = Utf16Index::decode(document);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair is stepped over whole, or its low half would be taken for a lone one.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString substitute(const QRegularExpressionMatch &match, const QString &replacement)
{
    // Pairs: the letter at an even index, its character right after it. A real tab after a
    // backslash is found at an odd index and so is no escape.
    const QStringView escapes = u"a\ab\bf\fn\nr\rt\tv\v\\\\";
    QString out;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        if (c != u'\\' || i + 1 >= replacement.size()) {
            out += c;
            continue;
        }
        const QChar next = replacement.at(i + 1);
        if (next >= u'0' && next <= u'9') {
            // Takes one digit only: \12 gives group 1 and then a 2. A group that captured nothing
            // adds nothing.
            out += match.capturedView(next.unicode() - u'0');
            ++i;
            continue;
        }
        const qsizetype at = escapes.indexOf(next);
        if (at >= 0 && at % 2 == 0) {
            out += escapes.at(at + 1);
            ++i;
        } else {
            // Only the backslash is copied here; the next round copies what follows, so \q stays
            // \q.
            out += c;
        }
    }
    return out;
}

} // namespace CrossLineSearch
