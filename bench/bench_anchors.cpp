// SPDX-License-Identifier: GPL-3.0-or-later
// Times opening the local anchors dialog on a large page: the scan of the page for its
// anchors, filling the list, and the whole opening as the user sees it (shown, laid out and
// painted, until the event loop is idle again).
#include "PageBench.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "links/AnchorScan.h"
#include "links/LocalAnchorsDialog.h"
#include "pages/FileCommands.h"
#include "pages/PageWindow.h"
#include "platform/DialogSet.h"
#include "platform/Memo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTimer>
#include <cstdio>

namespace {

// Reads the clock without stopping it. It goes through nanoseconds because elapsed() gives whole
// milliseconds only: 1,250,000 ns comes out as 1.25.
double milliseconds(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application::prepare();
    {
        // The inner block destroys the frame before Application::finish() runs and while the
        // QApplication still exists.
        BenchFrame bench;
        MainWindow &frame = bench.window();
        frame.show();
        for (int i = 1; i < argc; ++i) {
            auto *page = frame.newPage();
            bool ok = false;
            FileCommands::loadPage(QString::fromLocal8Bit(argv[i]), ok, *page);
            if (!ok)
                continue;
            auto &anchors = frame.dialogs().get<LocalAnchorsDialog>();
            anchors.setPage(page);

            QElapsedTimer clock;
            clock.start();
            // Scanned once per page, outside the dialog, so the three lines printed below repeat
            // the same scan figure.
            const QStringList names = findAnchors(page->memo->documentUtf8());
            const double scan = milliseconds(clock);

            for (int run = 0; run < 3; ++run) {
                double opened = 0;
                clock.start();
                // Queued before exec(), which does not return until the dialog closes. The timer
                // fires inside the dialog's own event loop, lets the waiting layout and paint
                // events run, reads the clock and only then rejects the dialog, which ends exec().
                // The time therefore runs from before the dialog is shown until its events are
                // handled.
                QTimer::singleShot(0, &anchors, [&] {
                    QCoreApplication::processEvents();
                    opened = milliseconds(clock);
                    anchors.reject();
                });
                anchors.exec();
                const QListWidget &list = *anchors.anchorList;
                std::printf(
                    "%s: %lld anchors, first \"%s\", last \"%s\"; scan %.1f ms, dialog open "
                    "%.1f ms\n",
                    argv[i], qlonglong(list.count()),
                    qPrintable(list.count() ? list.item(0)->text() : QString()),
                    qPrintable(list.count() ? list.item(list.count() - 1)->text() : QString()),
                    scan, opened);
                // The list as filled by the last opening must have as many rows as the separate
                // scan found names.
                if (list.count() != names.size())
                    std::printf("  list and scan differ: %lld names scanned\n",
                                qlonglong(names.size()));
            }
            page->memo->setModified(false);
            page->closePage();
        }
    }
    Application::finish();
    return 0;
}
