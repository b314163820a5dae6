// SPDX-License-Identifier: GPL-3.0-or-later
// Times a page that is one very long line, as minified HTML is: opening it until it is drawn,
// keystrokes at its start, middle and end and the End and Home keys, each until the page is
// drawn again, and the processor time the page takes while nobody touches it: in the first
// seconds after the last key (when the page's recovery copy is written) and in the seconds
// after those, when only the caret blinks. "--font FAMILY" first measures the pages in that
// family.
#include "PageBench.h"

#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

double processSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Processor time per second of the event loop running with nothing to do.
double idleMillisecondsPerSecond(int seconds)
{
    QEventLoop loop;
    const double before = processSeconds();
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return (processSeconds() - before) * 1000 / seconds;
}

} // namespace

int main(int argc, char **argv)
{
    return measurePages(argc, argv, [](PageWindow &page, const char *file, double load) {
        Memo &memo = *page.memo;
        const auto drawn = [&memo] { drawPage(memo); };
        QElapsedTimer clock;
        clock.start();
        drawn();
        const double open = load + double(clock.nsecsElapsed()) / 1e6;
        const double atStart = millisecondsPerKey(memo, Qt::Key_A, QStringLiteral("a"), 10, drawn);
        const double end = millisecondsPerKey(memo, Qt::Key_End, QString(), 1, drawn);
        const double atEnd = millisecondsPerKey(memo, Qt::Key_B, QStringLiteral("b"), 10, drawn);
        const double home = millisecondsPerKey(memo, Qt::Key_Home, QString(), 1, drawn);
        memo.setSelectionStart(memo.textLength() / 2);
        drawn();
        const double middle = millisecondsPerKey(memo, Qt::Key_C, QStringLiteral("c"), 10, drawn);
        const double idle = idleMillisecondsPerSecond(3);
        const double idleLater = idleMillisecondsPerSecond(3);
        std::printf("%s: open %.0f ms; key at the start %.1f ms, End %.1f ms, key at the end "
                    "%.1f ms, Home %.1f ms, key in the middle %.1f ms; idle %.1f ms a second, "
                    "then %.1f ms a second\n",
                    file, open, atStart, end, atEnd, home, middle, idle, idleLater);
        std::fflush(stdout);
    });
}
