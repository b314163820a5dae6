// SPDX-License-Identifier: GPL-3.0-or-later
// Times the tag help on large pages: typing with the tag marks against typing without them
// (each key drawn, as the marks are made when the page is drawn), caret moves through tags,
// completing "</" at the page's end, and the Page Outline's reading of the page: how long until
// it shows, and the longest the GUI thread was kept from its events meanwhile.
#include "PageBench.h"
#include "writing/OutlineModel.h"
#include "writing/PageOutline.h"
#include "writing/TagAssistant.h"
#include "writing/WritingOptions.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <cstdio>

namespace {

double typing(Memo &memo, qsizetype at, int keys)
{
    memo.setSelectionStart(at);
    return millisecondsPerKey(memo, Qt::Key_A, QStringLiteral("a"), keys,
                              [&memo] { memo.textArea()->repaint(); });
}

// Milliseconds until the outline of the page shows, and the longest gap between two turns of
// the event loop while it was read.
std::pair<double, double> outlineTimes(PageOutline &outline, Memo &memo, bool afterTyping)
{
    QElapsedTimer clock;
    QElapsedTimer sinceTurn;
    double longestGap = 0;
    QTimer beat;
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longestGap = qMax(longestGap, double(sinceTurn.nsecsElapsed()) / 1e6);
        sinceTurn.restart();
    });
    bool shown = false;
    const auto connection
        = QObject::connect(&outline, &PageOutline::updated, [&] { shown = true; });
    clock.start();
    sinceTurn.start();
    beat.start();
    if (afterTyping) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&memo, &press);
    } else {
        outline.setMemo(&memo);
    }
    while (!shown)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(connection);
    return { double(clock.nsecsElapsed()) / 1e6, longestGap };
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    return measurePages(argc, argv, [](PageWindow &page, const char *file, double) {
        Memo &memo = *page.memo;
        QCoreApplication::processEvents();
        // A line's start in the middle, where the typed letters stay text.
        const qsizetype middle = memo.lineIndex(memo.lineCount() / 2);
        // Rounds with and without the tag help in turn; the best of each.
        WritingOptions options;
        double marked[2] = { 1e9, 1e9 }, bare[2] = { 1e9, 1e9 };
        for (int round = 0; round < 3; ++round) {
            delete TagAssistant::of(memo);
            bare[0] = qMin(bare[0], typing(memo, memo.textLength(), 200));
            bare[1] = qMin(bare[1], typing(memo, middle, 200));
            new TagAssistant(memo, options);
            marked[0] = qMin(marked[0], typing(memo, memo.textLength(), 200));
            marked[1] = qMin(marked[1], typing(memo, middle, 200));
        }
        // Caret moves over the tags of the first lines, a tag at almost every step.
        memo.setSelectionStart(memo.lineIndex(12));
        const double throughTags = millisecondsPerKey(memo, Qt::Key_Right, QString(), 200,
                                                      [&memo] { memo.textArea()->repaint(); });
        // "</" before the page's "</body>", where only BODY and HTML are open: the scan reads
        // back through the whole page.
        const auto found
            = memo.find(QStringLiteral("</body>"), Memo::FindFlags(), memo.textLength(), 0);
        memo.setSelectionStart(found ? found->start : memo.textLength());
        QElapsedTimer clock;
        clock.start();
        for (const char *key : { "<", "/" }) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                            QString::fromLatin1(key));
            QCoreApplication::sendEvent(&memo, &press);
        }
        const double completion = double(clock.nsecsElapsed()) / 1e6;
        const QString completed = memo.lineText(memo.lineFromChar(memo.selectionStart()));

        PageOutline outline;
        outline.resize(300, 600);
        outline.show();
        const auto [first, firstGap] = outlineTimes(outline, memo, false);
        // The last heading selected, which each update finds again and shows.
        const QModelIndex headings = outline.model()->index(0, 0);
        const QModelIndex top = outline.model()->index(0, 0, headings);
        const int last = outline.model()->rowCount(top) - 1;
        outline.view()->setCurrentIndex(outline.model()->index(qMax(last, 0), 0, top));
        QCoreApplication::processEvents();
        const auto [again, againGap] = outlineTimes(outline, memo, true);
        std::printf("%s: typing at the end %.3f ms/key with tag marks, %.3f without (+%.3f); in "
                    "the middle %.3f, %.3f (+%.3f); caret through tags %.3f ms/key; \"</\" at "
                    "the end %.1f ms (\"%s\"); outline shown %.0f ms after opening (longest "
                    "event-loop gap %.0f ms), %.0f ms after a key (gap %.0f ms, the pause %d ms "
                    "included)\n",
                    file, marked[0], bare[0], marked[0] - bare[0], marked[1], bare[1],
                    marked[1] - bare[1], throughTags, completion,
                    qPrintable(completed.trimmed().left(20)), first, firstGap, again, againGap,
                    PageOutline::SettleDelay);
    });
}
