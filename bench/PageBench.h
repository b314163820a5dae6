// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Application.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "pages/FileCommands.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <Qsci/qsciscintilla.h>
#include <cstdio>

// The program's frame with its dialogs, made for one benchmark run as the program makes it
// at start-up; the benchmark hands window() to each step that needs it.
class BenchFrame
{
public:
    BenchFrame() : frame(commandTable()) { }
    MainWindow &window() { return frame; }

private:
    MainWindow frame;
};

// Gives the text of an uncoloured page the family (every character of it has the first
// style).
inline void setTextFamily(Memo &memo, const QString &family)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamily(family);
    if (!QFontDatabase::hasFamily(family))
        std::fprintf(stderr, "font %s not installed: %s is used\n", qPrintable(family),
                     qPrintable(QFontInfo(font).family()));
    memo.setColouring(false);
    memo.findChild<QsciScintilla *>()->setFont(font);
}

// Lets the queued work of the last event (the change event, the repaint) run and draws the
// page again.
inline void drawPage(Memo &memo)
{
    QCoreApplication::processEvents();
    memo.repaint();
}

// Starts the frame and loads each file named on the command line into a page of its own, as
// the user opens it; hands measure the page, its file and the milliseconds the load took, then
// closes the page unsaved. "--font FAMILY" first gives the pages' text that family in the
// size of the system's fixed font.
template<typename Measure> int measurePages(int argc, char **argv, Measure measure)
{
    QString family;
    if (argc > 2 && qstrcmp(argv[1], "--font") == 0) {
        family = QString::fromLocal8Bit(argv[2]);
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    QApplication app(argc, argv);
    Application::prepare();
    {
        BenchFrame bench;
        MainWindow &frame = bench.window();
        frame.show();
        for (int i = 1; i < argc; ++i) {
            QElapsedTimer clock;
            clock.start();
            auto *page = frame.newPage();
            if (!family.isEmpty())
                setTextFamily(*page->memo, family);
            bool ok = false;
            FileCommands::loadPage(QString::fromLocal8Bit(argv[i]), ok, *page);
            if (!ok)
                continue;
            page->memo->setFocus();
            measure(*page, argv[i], double(clock.nsecsElapsed()) / 1e6);
            page->memo->setModified(false);
            page->closePage();
        }
    }
    Application::finish();
    return 0;
}

// Sends count presses and releases of key to target (a memo, or the bare control), as the
// user's typing reaches it, and gives the milliseconds one took, with afterEach (such as
// drawing the page again) counted in.
template<typename AfterEach>
double millisecondsPerKey(QWidget &target, Qt::Key key, const QString &text, int count,
                          AfterEach afterEach)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&target, &press);
        QCoreApplication::sendEvent(&target, &release);
        afterEach();
    }
    return double(clock.nsecsElapsed()) / 1e6 / count;
}

inline double millisecondsPerKey(QWidget &target, Qt::Key key, const QString &text, int count)
{
    return millisecondsPerKey(target, key, text, count, [] {});
}
