// SPDX-License-Identifier: GPL-3.0-or-later
// The memo's edit operations against a plain string model: the caret moves, selections and
// replacements that the page's commands make, with text holding characters outside ASCII
// and line ends of every kind.
#include "Check.h"
#include "MemoHarness.h"

#include <cstdlib>
#include <vector>

namespace {

// The positions a command may give: any but the one between CR and LF.
std::vector<qsizetype> legalPositions(const QString &text)
{
    std::vector<qsizetype> positions;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i > 0 && i < text.size() && text.at(i - 1) == u'\r' && text.at(i) == u'\n')
            continue;
        positions.push_back(i);
    }
    return positions;
}

const QString Pieces[]
    = { QStringLiteral("a"),      QStringLiteral("<B>"),  QStringLiteral("\u00e9"),
        QStringLiteral("\u20ac"), QStringLiteral("\r\n"), QStringLiteral("\n"),
        QStringLiteral("\r"),     QStringLiteral(" ") };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    memo->clearMemo();
    QString model;
    qsizetype start = 0;
    qsizetype length = 0;
    for (size_t i = 0; i + 1 < size; i += 2) {
        const unsigned op = data[i] % 3;
        const unsigned arg = data[i + 1];
        const std::vector<qsizetype> positions = legalPositions(model);
        if (op == 0) {
            start = positions[arg % positions.size()];
            length = 0;
            memo->setSelectionStart(start);
        } else if (op == 1) {
            std::vector<qsizetype> ends;
            for (const qsizetype p : positions) {
                if (p >= start)
                    ends.push_back(p);
            }
            length = ends[arg % ends.size()] - start;
            memo->setSelectionLength(length);
        } else {
            QString piece;
            for (unsigned k = 0; k < (arg >> 3) % 4 + 1; ++k)
                piece += Pieces[(arg + k) % 8];
            // The memo keeps every line end as CR LF.
            QString stored = piece;
            stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            stored.replace(u'\r', u'\n');
            stored.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
            model.replace(start, length, stored);
            start += stored.size();
            length = 0;
            memo->replaceSelectedText(piece);
        }
        FUZZ_CHECK(memo->memoText() == model);
        FUZZ_CHECK(memo->selectionStart() == start);
        FUZZ_CHECK(memo->selectionLength() == length);
        FUZZ_CHECK(memo->textLength() == model.size());
        FUZZ_CHECK(memo->lineIndex(memo->lineFromChar(start)) <= start);
    }
    return 0;
}
