// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "app/Application.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "help/Help.h"
#include "platform/Modal.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace TestRegistry {
std::vector<Entry> &entries()
{
    static std::vector<Entry> all;
    return all;
}
} // namespace TestRegistry

namespace {
MainWindow *runningFrame = nullptr;
} // namespace

MainWindow &testFrame()
{
    Q_ASSERT(runningFrame);
    return *runningFrame;
}

DialogSet &testDialogs()
{
    return testFrame().dialogs();
}

int main(int argc, char **argv)
{
    // Recovery files and copies of old content go to a folder of the run's own.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    QApplication app(argc, argv);
    // No dialog may wait for a user that is not there: every one is answered by a queued
    // responder or rejected at once.
    Modal::resetForTest();
    Application::prepare();

    // "-class Name" picks one class; any other arguments go to Qt Test.
    QStringList args = QCoreApplication::arguments();
    QString only;
    if (const auto at = args.indexOf(QStringLiteral("-class")); at >= 0 && at + 1 < args.size()) {
        only = args.at(at + 1);
        args.remove(at, 2);
    }
    int failed = 0;
    int ran = 0;
    for (const auto &entry : TestRegistry::entries()) {
        if (!only.isEmpty() && only != QLatin1String(entry.name))
            continue;
        // Each class gets a frame and dialogs of its own, as the program makes them.
        {
            MainWindow frame(commandTable());
            setHelpFile(Application::helpFilePath(), &frame);
            runningFrame = &frame;
            std::unique_ptr<QObject> test(entry.make());
            failed += QTest::qExec(test.get(), args) != 0;
            test.reset();
            runningFrame = nullptr;
        }
        Modal::resetForTest();
        ++ran;
    }
    if (ran == 0) {
        qCritical("no test class named %s", qPrintable(only));
        failed = 1;
    }
    Application::finish();
    return failed == 0 ? 0 : 1;
}
