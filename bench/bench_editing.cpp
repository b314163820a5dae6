// SPDX-License-Identifier: GPL-3.0-or-later
// Times the editing commands on large pages: Find Next of a word near the end, Replace All
// of a common word and its undo on the 50 MB page; opening and typing in the 1 MB page with
// and without markup colouring, each key and each load painted as the user would see it.
#include "PageBench.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "editing/Search.h"
#include "pages/FileCommands.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"
#include "platform/PendingMessages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Gives back only a page that loaded: a failure ends the process with status 1, so callers need no
// check.
PageWindow *load(MainWindow &frame, const char *path)
{
    auto *page = frame.newPage();
    bool ok = false;
    FileCommands::loadPage(QString::fromLocal8Bit(path), ok, *page);
    if (!ok) {
        std::fprintf(stderr, "cannot load %s\n", path);
        std::exit(1);
    }
    return page;
}

// Clears the modified mark before closing, then destroys at once whatever was handed to
// deleteLater(), so that this work does not fall into the next measurement. The page must not be
// used afterwards.
void close(PageWindow *page)
{
    page->memo->setModified(false);
    page->closePage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs all its searches and replacements on one loaded page, so each step works on the text the
// step before it left.
void searchBench(MainWindow &frame, const char *path)
{
    PageWindow *page = load(frame, path);
    Memo &memo = *page->memo;
    // Puts the caret where the last fiftieth of the text begins: in 50,000,000 characters that is
    // 49,000,000. The spaces around the inserted word make it a whole word, and the second one is
    // what both expressions below end on.
    memo.setSelectionStart(memo.textLength() - memo.textLength() / 50);
    memo.replaceSelectedText(QStringLiteral(" needleword "));
    for (const bool matchCase : { false, true }) {
        // Back to the top before each search, so that both cases cover the same stretch of text.
        memo.setSelectionStart(0);
        SearchOptions options;
        options.pattern = QStringLiteral("needleword");
        options.matchCase = matchCase;
        QElapsedTimer clock;
        clock.start();
        const SearchOutcome outcome = findNext(memo, options, SearchDirection::Forward);
        std::printf("find next near the end (%s): %.1f ms, found %d\n",
                    matchCase ? "match case" : "any case", msSince(clock), outcome.found);
    }
    // A regular expression runs one line at a time, or over the whole text when it can
    // match a line end.
    for (const bool acrossLines : { false, true }) {
        memo.setSelectionStart(0);
        SearchOptions options;
        // Both expressions match the planted word and the space after it. They differ in the last
        // part: \s can also match a carriage return or line feed, so that expression could run
        // over a line end, while a plain space cannot.
        options.pattern
            = acrossLines ? QStringLiteral("needle\\w+\\s") : QStringLiteral("needle\\w+ ");
        options.regularExpression = true;
        QElapsedTimer clock;
        clock.start();
        const SearchOutcome outcome = findNext(memo, options, SearchDirection::Forward);
        std::printf("find next near the end (expression %s): %.1f ms, found %d\n",
                    acrossLines ? "across lines" : "in a line", msSince(clock), outcome.found);
    }

    SearchOptions common;
    common.pattern = QStringLiteral("li");
    common.replacement = QStringLiteral("LI");
    common.wholeWord = true;
    common.matchCase = true;
    QElapsedTimer clock;
    QElapsedTimer gap;
    double longestGap = 0;
    clock.start();
    gap.start();
    // The callback measures the time since the last dispatch, lets waiting messages run, then
    // restarts the gap clock. The time spent in the dispatch itself is thus left out of the gap,
    // though it still counts in the total.
    const qsizetype count
        = memo.replaceAll(common.pattern, common.replacement, findFlags(common), [&](qsizetype) {
              longestGap = std::max(longestGap, msSince(gap));
              Platform::dispatchPendingMessages();
              gap.start();
          });
    // Takes in the stretch after the last callback, which no later callback would measure. If
    // there was no callback, this is the whole run.
    longestGap = std::max(longestGap, msSince(gap));
    std::printf("replace all: %lld replacements in %.0f ms, longest time between repaints "
                "%.1f ms\n",
                qlonglong(count), msSince(clock), longestGap);
    clock.start();
    memo.undo();
    std::printf("undo of replace all: %.0f ms\n", msSince(clock));

    // Lines joined: every list item moves up to the end of the line before it.
    SearchOptions joining;
    // Takes the line end and any indent with the tag: "one", CR LF, two spaces and "<li>two"
    // become "one <li>two". A tag with attributes, such as <li class="x">, does not match.
    joining.pattern = QStringLiteral("\\r\\n\\s*<li>");
    joining.replacement = QStringLiteral(" <li>");
    joining.regularExpression = true;
    clock.start();
    const qsizetype joined
        = memo.replaceAll(joining.pattern, joining.replacement, findFlags(joining),
                          [](qsizetype) { Platform::dispatchPendingMessages(); });
    std::printf("replace all across lines: %lld replacements in %.0f ms\n", qlonglong(joined),
                msSince(clock));
    clock.start();
    memo.undo();
    std::printf("undo of replace all across lines: %.0f ms\n", msSince(clock));
    close(page);
}

// Times loading, the choice of colouring and one paint. repaint() paints before it returns, where
// update() would only queue the work, and the clock is read before the page closes, so closing is
// not counted.
double openAndPaint(MainWindow &frame, const char *path, bool coloured)
{
    QElapsedTimer clock;
    clock.start();
    PageWindow *page = load(frame, path);
    page->memo->setColouring(coloured);
    page->memo->textArea()->repaint();
    const double ms = msSince(clock);
    close(page);
    return ms;
}

// Takes a copy, so sorting leaves the caller's order alone. Seven values give the one at index 3;
// an even count would give the upper of the middle two. The list must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// How the time of a key goes: the edit with the page's change handling, then the repaint of
// the window, which restyles what shows when the page is coloured.
enum class KeyWork { Edit, EditAndPaint };

// Gives the mean time of 200 keys on a freshly loaded page, so no run types into text that an
// earlier run changed.
double typingPerKey(MainWindow &frame, const char *path, bool coloured, KeyWork work)
{
    PageWindow *page = load(frame, path);
    Memo &memo = *page->memo;
    memo.setColouring(coloured);
    memo.setFocus();
    memo.setSelectionStart(memo.textLength() / 2);
    // Paints once before the clock starts, so the first key does not pay for drawing the new
    // position.
    memo.textArea()->repaint();
    constexpr int Keys = 200;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Keys; ++i) {
        // The text carried by the event is "<", although the key code is that of A.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("<"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("<"));
        QCoreApplication::sendEvent(&memo, &press);
        QCoreApplication::sendEvent(&memo, &release);
        // Runs only the queued calls addressed to the memo, so the change handling is counted in
        // both kinds of work. Repaints waiting in the queue are left to processEvents() below,
        // which only EditAndPaint calls.
        QCoreApplication::sendPostedEvents(&memo, QEvent::MetaCall);
        if (work == KeyWork::EditAndPaint)
            QCoreApplication::processEvents();
    }
    const double ms = msSince(clock) / Keys;
    close(page);
    return ms;
}

void colouringBench(MainWindow &frame, const char *path)
{
    std::vector<double> plain, coloured;
    // Uncoloured and coloured openings take turns, so a machine that slows down or warms up during
    // the run affects both lists alike.
    for (int i = 0; i < 7; ++i) {
        plain.push_back(openAndPaint(frame, path, false));
        coloured.push_back(openAndPaint(frame, path, true));
    }
    std::printf("open and paint: uncoloured %.1f ms, coloured %.1f ms (median of 7)\n",
                median(plain), median(coloured));
    for (const bool colour : { false, true }) {
        // The order in which the two calls are evaluated is not fixed, which does no harm because
        // each loads and closes its own page.
        std::printf("typing '<' in the middle, %s: edit %.3f ms/key, edit and repaint %.3f "
                    "ms/key\n",
                    colour ? "coloured" : "uncoloured",
                    typingPerKey(frame, path, colour, KeyWork::Edit),
                    typingPerKey(frame, path, colour, KeyWork::EditAndPaint));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Checked before the application is made, so a wrong call prints the usage and returns 2
    // without opening a window.
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_editing PAGE_50MB PAGE_1MB\n");
        return 2;
    }
    QApplication app(argc, argv);
    Application::prepare();
    {
        BenchFrame bench;
        bench.window().show();
        searchBench(bench.window(), argv[1]);
        colouringBench(bench.window(), argv[2]);
    }
    Application::finish();
    return 0;
}
