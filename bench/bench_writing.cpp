// SPDX-License-Identifier: GPL-3.0-or-later
// Times the tag help on large pages: typing with the tag marks against typing without them
// (each key drawn, as the marks are made when the page is drawn), caret moves through tags,
// completing "</" before the page's "</body>", and the Page Outline's reading of the page: how
// long until it shows, and the longest the GUI thread was kept from its events meanwhile.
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

// The longest gap between two turns of the event loop while it lives.
class GapWatch
{
public:
    GapWatch()
    {
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, [this] {
            longest = qMax(longest, double(sinceTurn.nsecsElapsed()) / 1e6);
            sinceTurn.restart();
        });
        sinceTurn.start();
        beat.start();
    }
    double longestGap() const { return longest; }

private:
    QTimer beat;
    QElapsedTimer sinceTurn;
    double longest = 0;
};

// Milliseconds until the outline of the page shows, and the longest gap between two turns of
// the event loop while it was read.
std::pair<double, double> outlineTimes(PageOutline &outline, Memo &memo, bool afterTyping)
{
    QElapsedTimer clock;
    bool shown = false;
    const auto connection
        = QObject::connect(&outline, &PageOutline::updated, [&] { shown = true; });
    clock.start();
    GapWatch gaps;
    if (afterTyping) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&memo, &press);
    } else {
        outline.setMemo(&memo);
    }
    while (!shown)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(connection);
    return { double(clock.nsecsElapsed()) / 1e6, gaps.longestGap() };
}

// Types "</" at the caret: the milliseconds it took and the line it left.
std::pair<double, QString> typeEndTag(Memo &memo)
{
    QElapsedTimer clock;
    clock.start();
    for (const char *key : { "<", "/" }) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QString::fromLatin1(key));
        QCoreApplication::sendEvent(&memo, &press);
    }
    const double took = double(clock.nsecsElapsed()) / 1e6;
    return { took, memo.lineText(memo.lineFromChar(memo.selectionStart())).trimmed().left(20) };
}

// The longest gap while the event loop runs for milliseconds.
double idleGap(int milliseconds)
{
    GapWatch gaps;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return gaps.longestGap();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    return measurePages(argc, argv, [](PageWindow &page, const char *file, double) {
        Memo &memo = *page.memo;
        // The frame lays itself out and the page's first lines are coloured.
        idleGap(500);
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
        // "</" before the page's "</body>", where only BODY and HTML are open: the index of
        // open elements has read up to the caret while the page was idle, and again with an
        // edit near the top of the page just made, which it must read again at once.
        const auto found
            = memo.find(QStringLiteral("</body>"), Memo::FindFlags(), memo.textLength(), 0);
        const qsizetype beforeBody = found ? found->start : memo.textLength();
        memo.setSelectionStart(beforeBody);
        const double indexGap = idleGap(1500);
        const auto [completion, completed] = typeEndTag(memo);
        memo.undo();
        memo.undo();
        memo.setSelectionStart(memo.lineIndex(12));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        QCoreApplication::sendEvent(&memo, &press);
        memo.setSelectionStart(beforeBody + 1);
        const qsizetype bytesBefore = memo.documentBytes();
        QElapsedTimer sinceKeys;
        sinceKeys.start();
        double coldKeys = 0;
        double coldGap = 0;
        {
            GapWatch gaps;
            coldKeys = typeEndTag(memo).first;
            // The index reads on between events and the end tag comes once it is there.
            while (memo.documentBytes() == bytesBefore + 2 && sinceKeys.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            coldGap = gaps.longestGap();
        }
        const double coldCompletion = double(sinceKeys.nsecsElapsed()) / 1e6;
        const QString coldCompleted = memo.lineText(memo.lineFromChar(memo.selectionStart()));

        PageOutline outline;
        outline.resize(300, 600);
        outline.show();
        // Its first paint is the window's, not the outline's.
        idleGap(300);
        const auto [first, firstGap] = outlineTimes(outline, memo, false);
        // The last heading selected, which each update finds again and shows.
        const QModelIndex headings = outline.model()->index(0, 0);
        const QModelIndex top = outline.model()->index(0, 0, headings);
        const int last = outline.model()->rowCount(top) - 1;
        outline.view()->setCurrentIndex(outline.model()->index(qMax(last, 0), 0, top));
        QCoreApplication::processEvents();
        const auto [again, againGap] = outlineTimes(outline, memo, true);
        std::printf("%s: typing at the end %.3f ms/key with tag marks, %.3f without (+%.3f); in "
                    "the middle %.3f, %.3f (+%.3f); caret through tags %.3f ms/key; \"</\" "
                    "before </body> %.2f ms (\"%s\"; index read while idle, longest gap %.0f ms), "
                    "just after an edit at the top the keys %.1f ms, the end tag there after %.0f "
                    "ms (\"%s\"; "
                    "longest gap %.0f ms); outline shown %.0f ms after "
                    "opening (longest event-loop gap %.0f ms), %.0f ms after a key with an entry "
                    "selected (gap %.0f ms, the pause %d ms included)\n",
                    file, marked[0], bare[0], marked[0] - bare[0], marked[1], bare[1],
                    marked[1] - bare[1], throughTags, completion, qPrintable(completed), indexGap,
                    coldKeys, coldCompletion, qPrintable(coldCompleted.trimmed().left(20)), coldGap,
                    first, firstGap, again, againGap, PageOutline::SettleDelay);
    });
}
