// SPDX-License-Identifier: GPL-3.0-or-later
// Written by hand: neither Qt nor the edit control keeps a file's own line end for each line
// through edits; the control holds one convention for the whole document.
#include "pagefile/LineEndMap.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstring>

namespace {

constexpr char Unended = char(0xff);

// Calls line(text, end) for each line of text: its start, its length and its end, the last
// line's end being Unended when the text does not end with a line end. crLfOnly takes only
// CR LF for a line end (the document's form); otherwise CR, LF and CR LF all end a line.
template<typename Line> void forEachLine(QByteArrayView text, bool crLfOnly, Line line)
{
    const char *p = text.data();
    const char *end = p + text.size();
    const auto nextLf = [end](const char *from) {
        return static_cast<const char *>(std::memchr(from, '\n', end - from));
    };
    const char *lf = nextLf(p);
    while (p < end) {
        if (lf && lf < p)
            lf = nextLf(p);
        if (crLfOnly) {
            while (lf && (lf == p || lf[-1] != '\r'))
                lf = nextLf(lf + 1);
            if (!lf)
                break;
            line(p, lf - 1 - p, char(LineEnding::CrLf));
            p = lf + 1;
            continue;
        }
        const auto *cr = static_cast<const char *>(std::memchr(p, '\r', (lf ? lf : end) - p));
        if (cr && cr + 1 < end && cr[1] == '\n') {
            line(p, cr - p, char(LineEnding::CrLf));
            p = cr + 2;
        } else if (cr) {
            line(p, cr - p, char(LineEnding::Cr));
            p = cr + 1;
        } else if (lf) {
            line(p, lf - p, char(LineEnding::Lf));
            p = lf + 1;
        } else {
            break;
        }
    }
    if (p < end)
        line(p, end - p, Unended);
}

// True when every line end of text is CR LF.
bool onlyCrLf(QByteArrayView text)
{
    const char *d = text.data();
    const char *end = d + text.size();
    for (const char *p = d; (p = static_cast<const char *>(std::memchr(p, '\n', end - p))); ++p) {
        if (p == d || p[-1] != '\r')
            return false;
    }
    for (const char *p = d; (p = static_cast<const char *>(std::memchr(p, '\r', end - p))); ++p) {
        if (p + 1 == end || p[1] != '\n')
            return false;
    }
    return true;
}

size_t hashOf(const char *start, qsizetype length)
{
    return qHash(QByteArrayView(start, length));
}

} // namespace

LineEndMap LineEndMap::of(QByteArrayView fileText)
{
    // Most files end every line alike, which a look for the two characters tells.
    if (!fileText.contains('\r') || !fileText.contains('\n') || onlyCrLf(fileText))
        return {};
    LineEndMap map;
    bool alike = true;
    forEachLine(fileText, false, [&](const char *start, qsizetype length, char end) {
        if (end != Unended && !map.ends.isEmpty() && end != map.ends.front())
            alike = false;
        map.ends += end;
        map.hashes.append(hashOf(start, length));
    });
    if (alike)
        return {};
    return map;
}

// The document's lines, each with the hash of its text.
struct LineEndMap::DocumentLines
{
    struct Line
    {
        const char *start;
        qsizetype length;
        bool ended;
    };
    QList<Line> lines;
    QList<size_t> hashes;

    explicit DocumentLines(QByteArrayView document)
    {
        forEachLine(document, true, [&](const char *start, qsizetype length, char end) {
            lines.append({ start, length, end != Unended });
            hashes.append(hashOf(start, length));
        });
    }
};

QByteArray LineEndMap::endsFor(const DocumentLines &document, LineEnding fallback) const
{
    const QList<DocumentLines::Line> &lines = document.lines;
    const QList<size_t> &lineHashes = document.hashes;
    const qsizetype known = ends.size();
    const qsizetype count = lines.size();
    qsizetype head = 0;
    while (head < std::min(known, count) && lineHashes.at(head) == hashes.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < std::min(known, count) - head
           && lineHashes.at(count - 1 - tail) == hashes.at(known - 1 - tail))
        ++tail;
    // The end line i of the document takes. Between the untouched lines, the last line
    // keeps the end of the last line it replaces (that end is where a joined line ends).
    const qsizetype replacedEnd = known - tail;
    const auto endOf = [&](qsizetype i) -> char {
        if (i < head)
            return ends.at(i);
        if (i >= count - tail)
            return ends.at(known - (count - i));
        if (replacedEnd > head)
            return ends.at(i == count - tail - 1 ? replacedEnd - 1 : std::min(i, replacedEnd - 1));
        if (head > 0)
            return ends.at(head - 1);
        return known > 0 ? ends.at(0) : char(fallback);
    };
    QByteArray given;
    given.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        if (!lines.at(i).ended) {
            given += Unended;
            continue;
        }
        char end = endOf(i);
        if (end == Unended)
            end = char(fallback);
        // An empty line ended by LF after a CR would read back as one CR LF, one line less.
        if (end == char(LineEnding::Lf) && lines.at(i).length == 0 && i > 0
            && given.back() == char(LineEnding::Cr))
            end = char(LineEnding::Cr);
        given += end;
    }
    return given;
}

QByteArray LineEndMap::withLineEnds(QByteArrayView document, LineEnding fallback,
                                    LineEndMap *followed) const
{
    DocumentLines lines(document);
    QByteArray given = endsFor(lines, fallback);
    QByteArray out;
    out.reserve(document.size());
    for (qsizetype i = 0; i < given.size(); ++i) {
        const DocumentLines::Line &line = lines.lines.at(i);
        out.append(line.start, line.length);
        switch (given.at(i)) {
        case char(LineEnding::CrLf):
            out += "\r\n";
            break;
        case char(LineEnding::Lf):
            out += '\n';
            break;
        case char(LineEnding::Cr):
            out += '\r';
            break;
        default:
            break;
        }
    }
    if (followed) {
        followed->ends = std::move(given);
        followed->hashes = std::move(lines.hashes);
    }
    return out;
}

QList<LineEnding> LineEndMap::endsOf(QByteArrayView document, LineEnding fallback) const
{
    const QByteArray given = endsFor(DocumentLines(document), fallback);
    QList<LineEnding> out;
    out.reserve(given.size());
    for (const char end : given) {
        if (end != Unended)
            out.append(LineEnding(end));
    }
    return out;
}

LineEndMap LineEndMap::following(QByteArrayView document, const QList<LineEnding> &lineEnds)
{
    DocumentLines lines(document);
    const bool lastUnended = !lines.lines.isEmpty() && !lines.lines.back().ended;
    if (lineEnds.size() != lines.lines.size() - (lastUnended ? 1 : 0))
        return {};
    LineEndMap map;
    map.ends.reserve(lines.lines.size());
    for (const LineEnding end : lineEnds)
        map.ends += char(end);
    if (lastUnended)
        map.ends += Unended;
    map.hashes = std::move(lines.hashes);
    return map;
}
