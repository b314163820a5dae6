// Times typing and caret moves at the end of a large page: each keystroke goes through the
// page's whole change handling (status line, save timer), as when the user types.
#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainForm.h"
#include "pages/EditingForm.h"
#include "pages/FileCommands.h"
#include "platform/Memo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <cstdio>

namespace {

double millisecondsPerKey(Memo &memo, Qt::Key key, const QString &text, int count)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&memo, &press);
        QCoreApplication::sendEvent(&memo, &release);
    }
    return double(clock.nsecsElapsed()) / 1e6 / count;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application::prepare();
    createForms();
    MainForm->show();
    for (int i = 1; i < argc; ++i) {
        auto *page = MainForm->newPage();
        bool ok = false;
        FileCommands::LoadPage(QString::fromLocal8Bit(argv[i]), ok, *page);
        if (!ok)
            continue;
        Memo &memo = *page->SourcePage;
        memo.setFocus();
        memo.setSelStart(memo.textLength());
        const double typing = millisecondsPerKey(memo, Qt::Key_A, QStringLiteral("a"), 200);
        const double moving = millisecondsPerKey(memo, Qt::Key_Left, QString(), 200);
        const double middle = [&] {
            memo.setSelStart(memo.textLength() / 2);
            return millisecondsPerKey(memo, Qt::Key_B, QStringLiteral("b"), 200);
        }();
        std::printf("%s: typing at the end %.3f ms/key, caret left %.3f ms/key, typing in the "
                    "middle %.3f ms/key\n",
                    argv[i], typing, moving, middle);
        memo.SetModified(false);
        page->closePage();
    }
    destroyForms();
    Application::finish();
    return 0;
}
