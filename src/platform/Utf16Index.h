// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// Maps byte positions of a UTF-8 document to UTF-16 positions and back. It keeps only the
// characters outside ASCII, which are few in an HTML page, each with the number of bytes it
// takes beyond its UTF-16 code units, so building it is one fast pass over the bytes and
// queries are binary searches. Edits are told to it before they happen.
class Utf16Index
{
public:
    // Rebuilds the index for the document. Returns false, leaving the index empty, when the
    // document holds more characters outside ASCII than the index is meant for.
    bool build(QByteArrayView document);
    void clear();

    // Text is inserted at a byte position; bytes are deleted from one. Both return false
    // when the index should no longer be used (too many characters outside ASCII).
    bool inserted(qint64 bytePosition, QByteArrayView text);
    void deleted(qint64 bytePosition, qint64 length);

    qint64 utf16FromByte(qint64 bytePosition) const;
    qint64 byteFromUtf16(qint64 utf16Position) const;

    // The document's bytes as UTF-16 code units, exactly as many as the index counts: the
    // three-byte form of a lone surrogate gives its one code unit back, and a byte that
    // starts no character becomes one U+FFFD.
    static QString decode(QByteArrayView document);
    // Text for the document: a surrogate without its partner keeps its code unit in the
    // three-byte form, so that decoding gives the same units back.
    static QByteArray encode(QStringView text);

    // More characters outside ASCII than this and the control's own index serves better.
    static constexpr std::size_t MaximumEntries = 1 << 18;

private:
    struct Entry
    {
        qint64 byte; // where the character starts
        qint64 extra; // bytes beyond code units of this and every earlier entry
        int length; // its bytes: 2, 3 or 4
    };
    std::vector<Entry> entries;

    static void collect(QByteArrayView text, qint64 offset, qint64 extraBefore,
                        std::vector<Entry> &into);
    qint64 extraBefore(std::size_t index) const
    {
        return index == 0 ? 0 : entries[index - 1].extra;
    }
};
