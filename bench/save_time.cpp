// SPDX-License-Identifier: GPL-3.0-or-later
// Times saving a loaded page: the page's file is read through loadPage, then written back
// with the frame's Save, which encodes, flushes and replaces the file.
#include "PageBench.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "pages/FileCommands.h"
#include "pages/PageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application::prepare();
    {
        BenchFrame bench;
        MainWindow &frame = bench.window();
        for (int i = 1; i < argc; ++i) {
            auto *page = frame.newPage();
            QElapsedTimer clock;
            clock.start();
            bool ok = false;
            FileCommands::loadPage(QString::fromLocal8Bit(argv[i]), ok, *page);
            const qint64 loadMs = clock.restart();
            frame.mdiArea()->setActiveSubWindow(page->subWindow());
            const bool saved = ok && FileCommands::saveFile(frame);
            std::printf("%s: load %lld ms, save %lld ms%s\n", argv[i], loadMs,
                        static_cast<long long>(clock.elapsed()), saved ? "" : " (failed)");
        }
    }
    Application::finish();
    return 0;
}
