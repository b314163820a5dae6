// Times saving a loaded page: the page's file is read through loadPage, then written back
// with the frame's Save, which encodes, flushes and replaces the file.
#include "app/Application.h"
#include "app/Forms.h"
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
    createForms();
    for (int i = 1; i < argc; ++i) {
        auto *page = MainForm->newPage();
        QElapsedTimer clock;
        clock.start();
        bool ok = false;
        FileCommands::loadPage(QString::fromLocal8Bit(argv[i]), ok, *page);
        const qint64 loadMs = clock.restart();
        MainForm->mdiArea()->setActiveSubWindow(page->subWindow());
        const bool saved = ok && FileCommands::saveFile(*MainForm);
        std::printf("%s: load %lld ms, save %lld ms%s\n", argv[i], loadMs,
                    static_cast<long long>(clock.elapsed()), saved ? "" : " (failed)");
    }
    destroyForms();
    Application::finish();
    return 0;
}
