// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

enum class LineEnding { CrLf, Lf, Cr };

// The line end of each line of a file whose lines do not all end alike, so that a save
// after an edit writes each untouched line with its own end and a new line with the end of
// the line it was split from. Lines are told apart by a hash of their text: the lines found
// unchanged at the start and at the end of the page are untouched; each line between takes
// the end of the line it replaces, in order, and further lines the end of the last of those
// (or, where none was replaced, of the line before them).
class LineEndMap
{
public:
    // The map of a file's text as it ends its lines (CR LF, LF or CR, a last line perhaps
    // unended); empty when every line ends alike.
    static LineEndMap of(QByteArrayView fileText);

    bool isEmpty() const { return ends.isEmpty(); }

    // The document (UTF-8 with CR LF line ends) with each line end the map gives its line;
    // a line the file left unended takes fallback. followed, when given, receives the map of
    // the text given back.
    QByteArray withLineEnds(QByteArrayView document, LineEnding fallback,
                            LineEndMap *followed = nullptr) const;

    // The end withLineEnds gives each line of the document that ends, in order: what a store
    // keeps of the map of a page whose text it keeps.
    QList<LineEnding> endsOf(QByteArrayView document, LineEnding fallback) const;
    // The map that gives each line of the document the end lineEnds holds for it, as endsOf
    // gave them; empty when their number is not the document's.
    static LineEndMap following(QByteArrayView document, const QList<LineEnding> &lineEnds);

private:
    struct DocumentLines;
    // One byte a line of the document: the end withLineEnds gives it, or Unended.
    QByteArray endsFor(const DocumentLines &document, LineEnding fallback) const;

    // One byte a line: a LineEnding, or Unended.
    QByteArray ends;
    QList<size_t> hashes;
};
