// SPDX-License-Identifier: GPL-3.0-or-later
// Check Page on large pages: the check alone against `tidy -q -e` on the same file, run side
// by side, and the whole command in the window (the check, the list and the marks) with the
// longest stretch in which a 1 ms timer could not fire.
//
//   bench_check [--window-only] FILE...
//
// --window-only leaves out the side-by-side runs, which on a page of tens of megabytes take
// minutes.
#include "PageBench.h"
#include "app/Application.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "check/CheckPanel.h"
#include "check/HtmlCheck.h"
#include "pages/FileCommands.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

namespace {

double tidyCommandMs(const QString &file)
{
    QElapsedTimer clock;
    clock.start();
    QProcess tidy;
    // Its messages go where a terminal's would not slow it: nowhere.
    tidy.setStandardErrorFile(QProcess::nullDevice());
    tidy.setStandardOutputFile(QProcess::nullDevice());
    tidy.start(QStringLiteral("tidy"), { QStringLiteral("-q"), QStringLiteral("-e"), file });
    tidy.waitForFinished(-1);
    return clock.nsecsElapsed() / 1e6;
}

double checkMs(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file));
    const QByteArray text = in.readAll();
    QElapsedTimer clock;
    clock.start();
    const HtmlCheck::Report report = HtmlCheck::check(text);
    return clock.nsecsElapsed() / 1e6;
}

void inWindow(MainWindow &frame, const QString &file)
{
    auto *page = frame.newPage();
    bool ok = false;
    FileCommands::loadPage(file, ok, *page);
    if (!ok)
        qFatal("cannot read %s", qPrintable(file));
    auto *panel = frame.findChild<CheckPanel *>(QStringLiteral("checkPanel"));
    double longestStallMs = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStallMs = qMax(longestStallMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.start();
    });
    QEventLoop loop;
    QObject::connect(panel, &CheckPanel::checkFinished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    ticker.start();
    sinceTick.start();
    clock.start();
    panel->checkActivePage();
    loop.exec();
    // The list's first paint after the report.
    QCoreApplication::processEvents();
    const double totalMs = clock.nsecsElapsed() / 1e6;
    ticker.stop();
    std::printf("  in the window: %.0f ms to the list (%d rows), longest stall %.1f ms\n", totalMs,
                panel->list->topLevelItemCount(), longestStallMs);
    page->memo->setModified(false);
    page->closePage();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application::prepare();
    {
        BenchFrame bench;
        MainWindow &frame = bench.window();
        frame.show();
        bool windowOnly = false;
        for (int i = 1; i < argc; ++i) {
            if (!qstrcmp(argv[i], "--window-only")) {
                windowOnly = true;
                continue;
            }
            const QString file = QString::fromLocal8Bit(argv[i]);
            std::printf("%s\n", argv[i]);
            if (windowOnly) {
                inWindow(frame, file);
                continue;
            }
            // Alternating, three of each, the median kept.
            QList<double> ours, theirs;
            for (int run = 0; run < 3; ++run) {
                ours << checkMs(file);
                theirs << tidyCommandMs(file);
            }
            std::sort(ours.begin(), ours.end());
            std::sort(theirs.begin(), theirs.end());
            std::printf("  check %.0f ms, tidy -q -e %.0f ms, ratio %.2f\n", ours[1], theirs[1],
                        ours[1] / theirs[1]);
            inWindow(frame, file);
        }
    }
    Application::finish();
    return 0;
}
