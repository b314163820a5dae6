// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the List Creation and Definition List dialogs on a 100,000-line selection in a large
// page and writes the lists with OK. Reports how long the dialog took to open filled, how
// long OK took to write the list, and the longest stretch in which no timer could fire while
// the dialog filled (the screen paints on the same loop).

#include "PageBench.h"
#include "app/Application.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "inserts/DefinitionListDialog.h"
#include "inserts/ItemListDialog.h"
#include "pages/FileCommands.h"
#include "pages/PageWindow.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

namespace {

// Searches the command table by item name and skips commands that have none. An unknown name ends
// the process through qFatal, so the reference returned always belongs to a command in the table.
const PageCommand &commandNamed(const char *item)
{
    for (const PageCommand *command : commandTable()) {
        if (command->item && !qstrcmp(command->item, item))
            return *command;
    }
    qFatal("no command %s", item);
}

struct Run
{
    double openMs = 0;
    double writeMs = 0;
    double longestStallMs = 0;
    qsizetype listLines = 0;
    qsizetype pageLines = 0;
};

Run measure(MainWindow &frame, const QString &file, const char *item, qsizetype selectedLines)
{
    auto *page = frame.newPage();
    bool ok = false;
    FileCommands::loadPage(file, ok, *page);
    if (!ok)
        qFatal("cannot read %s", qPrintable(file));
    Memo &memo = *page->memo;
    // The selection starts a quarter of the way down and ends where the line after the last
    // selected one begins, so the last line's end is included. In a page of 400,000 lines, 100,000
    // selected lines run from line index 100,000 up to 200,000.
    const qsizetype firstLine = memo.lineCount() / 4;
    memo.setSelectionStart(memo.lineIndex(firstLine));
    memo.setSelectionLength(memo.lineIndex(firstLine + selectedLines) - memo.selectionStart());

    Run run;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    bool filling = true;
    QTimer ticker;
    ticker.setInterval(1);
    // Each tick measures the time since the one before it: ticks at 1, 2 and 40 ms give a longest
    // stall of 38 ms. Ticks after the dialog has filled no longer count.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (filling)
            run.longestStallMs = qMax(run.longestStallMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.start();
    });
    // Set up before the command runs, because runCommand() below returns only once the dialog has
    // been answered. The answer takes the opening time and the row count first, then accepts the
    // dialog and restarts the clock for the writing.
    Modal::respond([&](QDialog *dialog) {
        run.openMs = clock.nsecsElapsed() / 1e6;
        filling = false;
        run.listLines = qobject_cast<SelectionListDialog *>(dialog)->lineList->count();
        Modal::accept()(dialog);
        clock.start();
    });
    ticker.start();
    // Started before any event loop runs, so the first tick has a valid time to measure from.
    sinceTick.start();
    clock.start();
    page->runCommand(commandNamed(item));
    // Counts from the restart in the answer above, not from the start before runCommand().
    run.writeMs = clock.nsecsElapsed() / 1e6;
    run.pageLines = memo.lineCount();

    memo.setModified(false);
    page->closePage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

void report(MainWindow &frame, const QString &file, const char *item, qsizetype lines)
{
    const Run run = measure(frame, file, item, lines);
    std::printf("%-22s %lld selected lines, %lld in the list: open %7.1f ms, OK %7.1f ms, "
                "longest stall while filling %5.1f ms; page now %lld lines\n",
                item, static_cast<long long>(lines), static_cast<long long>(run.listLines),
                run.openMs, run.writeMs, run.longestStallMs, static_cast<long long>(run.pageLines));
    // Flushed after each line because qFatal in a later run aborts the process, and buffered
    // output would be lost with it.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application::prepare();
    {
        BenchFrame bench;
        for (int i = 1; i < argc; ++i) {
            const QString file = QString::fromLocal8Bit(argv[i]);
            std::printf("%s\n", argv[i]);
            // Each report loads the file anew, so no list written by one is in the page of the
            // next. The last repeats the first with a tenth of the lines, to show how the times
            // grow with the selection.
            report(bench.window(), file, "createItemListItem", 100000);
            report(bench.window(), file, "createDefinitionListItem", 100000);
            report(bench.window(), file, "createItemListItem", 10000);
        }
    }
    Application::finish();
    return 0;
}
