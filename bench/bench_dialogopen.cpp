// SPDX-License-Identifier: GPL-3.0-or-later
// Times the first and a later opening of the heaviest dialogs, from show until the dialog is
// exposed and painted and the event loop is idle again, right after the frame's first paint
// (each dialog made when first asked for), or with --settled once the
// frame has been idle for two seconds. --at-start makes every dialog and loads the help
// picture before the frame is shown, as a start that waits for them would. One frame a run, so no
// run warms another.
#include "PageBench.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "inserts/ImageDialog.h"
#include "links/LinkEditorDialog.h"
#include "markup/HeadingDialog.h"
#include "platform/DialogButtons.h"
#include "platform/DialogSet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <cstdio>
#include <cstring>

namespace {

void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// Shows the dialog, waits until its window is exposed and painted, and hides it again.
double openOnce(QDialog &dialog)
{
    QElapsedTimer clock;
    clock.start();
    dialog.show();
    while (!dialog.windowHandle() || !dialog.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    const double opened = double(clock.nsecsElapsed()) / 1e6;
    dialog.hide();
    QCoreApplication::processEvents();
    return opened;
}

template<typename Dialog> void measure(MainWindow &frame, const char *name)
{
    auto &dialog = frame.dialogs().get<Dialog>();
    const double first = openOnce(dialog);
    const double later = openOnce(dialog);
    std::printf("%-18s first %7.2f ms   later %7.2f ms\n", name, first, later);
}

void measureAll(MainWindow &frame)
{
    measure<ImageDialog>(frame, "ImageDialog");
    measure<LinkEditorDialog>(frame, "LinkEditorDialog");
    measure<HeadingDialog>(frame, "HeadingDialog");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application::prepare();
    bool atStart = false;
    bool settled = false;
    for (int i = 1; i < argc; ++i) {
        atStart = atStart || std::strcmp(argv[i], "--at-start") == 0;
        settled = settled || std::strcmp(argv[i], "--settled") == 0;
    }
    {
        BenchFrame bench;
        MainWindow &frame = bench.window();
        if (atStart) {
            frame.dialogs().buildAll();
            loadHelpGlyph(frame.style());
        }
        frame.show();
        while (!frame.windowHandle() || !frame.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settle(settled ? 2000 : 20);
        std::printf("%s, %s:\n", atStart ? "made at start" : "made when first asked for",
                    settled ? "settled" : "soon after the first paint");
        measureAll(frame);
    }
    Application::finish();
    return 0;
}
