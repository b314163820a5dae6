// SPDX-License-Identifier: GPL-3.0-or-later
// Written by hand: the search browsers make for a page's charset (HTML's "prescan") belongs
// to their HTML parsers, and libtidy's own guess neither follows it nor gives the place of
// the name, which Save with Encoding rewrites.
#include "pagefile/CharsetDeclaration.h"

namespace CharsetDeclaration {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isLetter(char c)
{
    return (lower(c) >= 'a' && lower(c) <= 'z');
}

bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    if (text.size() - at < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (lower(text[at + i]) != word[i])
            return false;
    }
    return true;
}

bool equalNoCase(QByteArrayView text, QByteArrayView word)
{
    return text.size() == word.size() && startsWithNoCase(text, 0, word);
}

struct Attribute
{
    QByteArrayView name;
    QByteArrayView value;
    qsizetype valueStart = -1;
};

// One attribute of a tag from at on, as HTML's prescan reads it; false at the tag's end.
bool nextAttribute(QByteArrayView text, qsizetype &at, Attribute &attribute)
{
    const qsizetype n = text.size();
    while (at < n && (isSpace(text[at]) || text[at] == '/'))
        ++at;
    if (at >= n || text[at] == '>')
        return false;
    const qsizetype nameStart = at;
    // A name may begin with "=" and runs to a space, "/", ">" or the "=" before its value.
    ++at;
    while (at < n && !isSpace(text[at]) && text[at] != '/' && text[at] != '>' && text[at] != '=')
        ++at;
    attribute.name = text.sliced(nameStart, at - nameStart);
    attribute.value = {};
    attribute.valueStart = -1;
    while (at < n && isSpace(text[at]))
        ++at;
    if (at >= n || text[at] != '=')
        return true;
    ++at;
    while (at < n && isSpace(text[at]))
        ++at;
    if (at >= n)
        return true;
    if (text[at] == '"' || text[at] == '\'') {
        const char quote = text[at];
        const qsizetype start = ++at;
        while (at < n && text[at] != quote)
            ++at;
        attribute.value = text.sliced(start, at - start);
        attribute.valueStart = start;
        if (at < n)
            ++at;
        return true;
    }
    const qsizetype start = at;
    while (at < n && !isSpace(text[at]) && text[at] != '>')
        ++at;
    attribute.value = text.sliced(start, at - start);
    attribute.valueStart = start;
    return true;
}

// The charset named in a META's CONTENT: after "charset", spaces, "=" and spaces, a name in
// quotes or up to a space or ";". Gives its offset in content, or -1.
qsizetype charsetInContent(QByteArrayView content, qsizetype &length)
{
    qsizetype at = 0;
    const qsizetype n = content.size();
    while (at < n) {
        if (!startsWithNoCase(content, at, "charset")) {
            ++at;
            continue;
        }
        at += 7;
        while (at < n && isSpace(content[at]))
            ++at;
        if (at >= n || content[at] != '=')
            continue;
        ++at;
        while (at < n && isSpace(content[at]))
            ++at;
        if (at >= n)
            return -1;
        if (content[at] == '"' || content[at] == '\'') {
            const char quote = content[at];
            const qsizetype end = content.indexOf(quote, at + 1);
            if (end < 0)
                return -1;
            length = end - at - 1;
            return at + 1;
        }
        const qsizetype start = at;
        while (at < n && !isSpace(content[at]) && content[at] != ';')
            ++at;
        length = at - start;
        return length > 0 ? start : -1;
    }
    return -1;
}

// A META tag's attributes from at on: a CHARSET, or a CONTENT with a charset when the tag
// is also HTTP-EQUIV="Content-Type".
Found metaCharset(QByteArrayView text, qsizetype &at)
{
    Attribute attribute;
    bool pragma = false;
    Found fromCharset;
    Found fromContent;
    while (nextAttribute(text, at, attribute)) {
        if (equalNoCase(attribute.name, "http-equiv")) {
            pragma = pragma || equalNoCase(attribute.value, "content-type");
        } else if (equalNoCase(attribute.name, "charset") && attribute.valueStart >= 0
                   && !fromCharset.isFound() && !fromContent.isFound()) {
            fromCharset = { attribute.value.trimmed().toByteArray(), attribute.valueStart };
            // Spaces around a quoted name are not part of it.
            while (fromCharset.start < text.size() && isSpace(text[fromCharset.start]))
                ++fromCharset.start;
        } else if (equalNoCase(attribute.name, "content") && attribute.valueStart >= 0
                   && !fromCharset.isFound() && !fromContent.isFound()) {
            qsizetype length = 0;
            const qsizetype offset = charsetInContent(attribute.value, length);
            if (offset >= 0)
                fromContent = { attribute.value.sliced(offset, length).toByteArray(),
                                attribute.valueStart + offset };
        }
    }
    if (fromCharset.isFound() && !fromCharset.name.isEmpty())
        return fromCharset;
    if (pragma && fromContent.isFound() && !fromContent.name.isEmpty())
        return fromContent;
    return {};
}

Found xmlEncoding(QByteArrayView text)
{
    if (!text.startsWith("<?xml"))
        return {};
    const qsizetype end = text.indexOf("?>");
    const QByteArrayView declaration = end < 0 ? text : text.first(end);
    qsizetype at = 5;
    while (true) {
        at = declaration.indexOf("encoding", at);
        if (at < 0)
            return {};
        at += 8;
        qsizetype p = at;
        while (p < declaration.size() && isSpace(declaration[p]))
            ++p;
        if (p >= declaration.size() || declaration[p] != '=')
            continue;
        ++p;
        while (p < declaration.size() && isSpace(declaration[p]))
            ++p;
        if (p >= declaration.size() || (declaration[p] != '"' && declaration[p] != '\''))
            continue;
        const qsizetype close = declaration.indexOf(declaration[p], p + 1);
        if (close < 0)
            return {};
        return { declaration.sliced(p + 1, close - p - 1).toByteArray(), p + 1 };
    }
}

} // namespace

Found find(QByteArrayView page)
{
    const QByteArrayView text = page.first(qMin(page.size(), ScanLength));
    if (Found xml = xmlEncoding(text); xml.isFound() && !xml.name.isEmpty())
        return xml;
    const qsizetype n = text.size();
    qsizetype at = 0;
    while (at < n) {
        if (text[at] != '<') {
            ++at;
            continue;
        }
        if (text.sliced(at).startsWith("<!--")) {
            // "<!-->" closes itself: the dashes of "-->" may be those that opened it.
            const qsizetype close = text.indexOf("-->", at + 2);
            if (close < 0)
                break;
            at = close + 3;
        } else if (startsWithNoCase(text, at, "<meta") && at + 5 < n
                   && (isSpace(text[at + 5]) || text[at + 5] == '/')) {
            at += 5;
            if (Found found = metaCharset(text, at); found.isFound())
                return found;
        } else if (at + 1 < n
                   && (isLetter(text[at + 1])
                       || (text[at + 1] == '/' && at + 2 < n && isLetter(text[at + 2])))) {
            // Another tag: its name, then its attributes, whose values may hold a ">".
            ++at;
            while (at < n && !isSpace(text[at]) && text[at] != '>')
                ++at;
            Attribute ignored;
            while (nextAttribute(text, at, ignored)) { }
            ++at;
        } else if (at + 1 < n
                   && (text[at + 1] == '!' || text[at + 1] == '/' || text[at + 1] == '?')) {
            const qsizetype close = text.indexOf('>', at);
            if (close < 0)
                break;
            at = close + 1;
        } else {
            ++at;
        }
    }
    return {};
}

} // namespace CharsetDeclaration
