// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The document's form of line ends: CR LF, whatever the text came with.
enum class FinalLineEnd { AsIs, Added };

// Every lone CR and lone LF of the UTF-8 text becomes CR LF; with FinalLineEnd::Added a
// text that does not end with a line end gets one. A text that needs no change, as most
// pages, is returned without a copy.
QByteArray withCrLfLineEnds(QByteArray text, FinalLineEnd final);

// The widest line of a CR LF text: its bytes without the line end, and its columns, a tab
// counting as a full tab stop of tabWidth columns and every other byte as one.
struct LineWidths
{
    qsizetype bytes = 0;
    qsizetype columns = 0;
};
LineWidths widestLine(QByteArrayView crlfText, int tabWidth);
// The columns alone.
qsizetype widestLineColumns(QByteArrayView crlfText, int tabWidth);
