// SPDX-License-Identifier: GPL-3.0-or-later
// Times typing and caret moves at the end of a large page: each keystroke goes through the
// page's whole change handling (status line, save timer, recovery), as when the user types;
// then typing in the middle with the repaint that follows each key, uncoloured and coloured.
#include "PageBench.h"
#include "pages/Recovery.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace {

// The recovery file's inode: each write replaces the file, so a new one means a new snapshot.
ino_t snapshotInode(const PageWindow &page)
{
    struct stat st;
    const QString file = page.recovery->recoveryFile();
    return !file.isEmpty() && ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : 0;
}

// Lets the event loop run, as between a user's keys, until the clock reaches until.
void idleUntil(const QElapsedTimer &clock, qint64 until)
{
    while (clock.elapsed() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Six seconds of typing, a key every 50 ms, then none: the slowest key (the snapshots taken
// meanwhile included), when the first snapshot was written after the first key, and how long
// after the last key its snapshot was written.
void continuousTyping(PageWindow &page, const char *file)
{
    Memo &memo = *page.memo;
    memo.setSelectionStart(memo.textLength() / 3);
    QElapsedTimer clock;
    clock.start();
    double slowest = 0;
    qint64 slowestAt = 0;
    qint64 firstWritten = -1;
    const ino_t before = snapshotInode(page);
    for (qint64 next = 0; next < 6000; next += 50) {
        idleUntil(clock, next);
        QElapsedTimer key;
        key.start();
        millisecondsPerKey(memo, Qt::Key_D, QStringLiteral("d"), 1);
        if (double(key.nsecsElapsed()) / 1e6 > slowest) {
            slowest = double(key.nsecsElapsed()) / 1e6;
            slowestAt = next;
        }
        if (firstWritten < 0 && snapshotInode(page) != before)
            firstWritten = clock.elapsed();
    }
    const qint64 lastKey = clock.elapsed();
    const ino_t typed = snapshotInode(page);
    while (snapshotInode(page) == typed && clock.elapsed() < lastKey + 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("%s: continuous typing, slowest key %.1f ms (%lld ms in); first snapshot written "
                "%lld ms after the first key; the last key's %lld ms after it\n",
                file, slowest, static_cast<long long>(slowestAt),
                static_cast<long long>(firstWritten),
                static_cast<long long>(clock.elapsed() - lastKey));
}

} // namespace

int main(int argc, char **argv)
{
    // Recovery files go to a folder of the run's own.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    return measurePages(argc, argv, [](PageWindow &page, const char *file, double) {
        continuousTyping(page, file);
        Memo &memo = *page.memo;
        memo.setSelectionStart(memo.textLength());
        const double typing = millisecondsPerKey(memo, Qt::Key_A, QStringLiteral("a"), 200);
        const double moving = millisecondsPerKey(memo, Qt::Key_Left, QString(), 200);
        const double middle = [&] {
            memo.setSelectionStart(memo.textLength() / 2);
            return millisecondsPerKey(memo, Qt::Key_B, QStringLiteral("b"), 200);
        }();
        // The same with the repaint that follows each key, as the user sees it.
        const auto drawn = [&memo] { QCoreApplication::processEvents(); };
        double painted[2] = {};
        for (const bool coloured : { false, true }) {
            memo.setColouring(coloured);
            memo.setSelectionStart(memo.textLength() / 2);
            drawPage(memo);
            painted[coloured]
                = millisecondsPerKey(memo, Qt::Key_D, QStringLiteral("d"), 200, drawn);
        }
        // The GUI thread's share of keeping the recovery file: the snapshot handed to the
        // writer. The write itself runs on the writer's thread.
        // Between keys the event loop runs, and with it the writer is asked to make the
        // snapshots' memory ready; the snapshots then reuse it.
        QCoreApplication::processEvents();
        Recovery::flush();
        QElapsedTimer clock;
        double snapshot[2] = {};
        double written = 0;
        for (double &taken : snapshot) {
            clock.start();
            page.recovery->writeNow();
            taken = double(clock.nsecsElapsed()) / 1e6;
            clock.restart();
            Recovery::flush();
            written = double(clock.nsecsElapsed()) / 1e6;
            memo.replaceSelectedText(QStringLiteral("c"));
        }
        std::printf("%s: typing at the end %.3f ms/key, caret left %.3f ms/key, typing in the "
                    "middle %.3f ms/key, with its repaint %.3f ms/key uncoloured, %.3f ms/key "
                    "coloured; recovery snapshot %.1f ms first, %.1f ms later (written in the "
                    "background in %.0f ms)\n",
                    file, typing, moving, middle, painted[false], painted[true], snapshot[0],
                    snapshot[1], written);
    });
}
