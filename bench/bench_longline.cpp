// Times a page that is one very long line, as minified HTML is: opening it until it is drawn,
// keystrokes at its start, middle and end and the End and Home keys, each until the page is
// drawn again, and the processor time the page takes while nobody touches it.
#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainForm.h"
#include "pages/EditingForm.h"
#include "pages/FileCommands.h"
#include "platform/Memo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

// Lets the queued work of the last event (the change event, the repaint) run.
void settle(Memo &memo)
{
    QCoreApplication::processEvents();
    memo.repaint();
}

double millisecondsPerKey(Memo &memo, Qt::Key key, const QString &text, int count)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&memo, &press);
        QCoreApplication::sendEvent(&memo, &release);
        settle(memo);
    }
    return double(clock.nsecsElapsed()) / 1e6 / count;
}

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
    QApplication app(argc, argv);
    Application::prepare();
    createForms();
    MainForm->show();
    for (int i = 1; i < argc; ++i) {
        QElapsedTimer clock;
        clock.start();
        auto *page = new TEditingForm(*MainForm);
        bool ok = false;
        FileCommands::LoadPage(QString::fromLocal8Bit(argv[i]), ok, *page);
        if (!ok)
            continue;
        Memo &memo = *page->SourcePage;
        memo.setFocus();
        settle(memo);
        const double open = double(clock.nsecsElapsed()) / 1e6;
        const double atStart = millisecondsPerKey(memo, Qt::Key_A, QStringLiteral("a"), 10);
        const double end = millisecondsPerKey(memo, Qt::Key_End, QString(), 1);
        const double atEnd = millisecondsPerKey(memo, Qt::Key_B, QStringLiteral("b"), 10);
        const double home = millisecondsPerKey(memo, Qt::Key_Home, QString(), 1);
        memo.setSelStart(memo.textLength() / 2);
        settle(memo);
        const double middle = millisecondsPerKey(memo, Qt::Key_C, QStringLiteral("c"), 10);
        const double idle = idleMillisecondsPerSecond(3);
        std::printf("%s: open %.0f ms; key at the start %.1f ms, End %.1f ms, key at the end "
                    "%.1f ms, Home %.1f ms, key in the middle %.1f ms; idle %.1f ms a second\n",
                    argv[i], open, atStart, end, atEnd, home, middle, idle);
        std::fflush(stdout);
        memo.SetModified(false);
        page->closePage();
    }
    destroyForms();
    Application::finish();
    return 0;
}
