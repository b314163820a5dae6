// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/CommandTable.h"
#include "app/InstanceService.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "help/Help.h"
#include "pages/Recovery.h"
#include "platform/FileNames.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(FileNames::decode(argv[i]));
    const QString program = QFileInfo(QFile::decodeName(argv[0])).fileName();
    const CommandLine::Parsed command = CommandLine::parse(arguments, program);
    if (command.action != CommandLine::Action::Run) {
        const CommandLine::Reply reply = CommandLine::replyTo(command, program);
        std::fputs(reply.text.toLocal8Bit().constData(), reply.toStandardError ? stderr : stdout);
        return reply.status;
    }

    // The toolkit sees only its own options, so a file named like one of them still opens.
    std::vector<QByteArray> toolkitArguments;
    for (const QString &argument : command.toolkitArguments)
        toolkitArguments.push_back(QFile::encodeName(argument));
    std::vector<char *> toolkitArgv { argv[0] };
    for (QByteArray &argument : toolkitArguments)
        toolkitArgv.push_back(argument.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = int(toolkitArgv.size()) - 1;
    QApplication app(toolkitArgc, toolkitArgv.data());
    Application::prepare();
    // Files go to the editor already running in the session, if there is one. Only a start
    // that names files asks, so a plain start costs no time for it.
    if (!command.newWindow && !command.files.isEmpty()
        && InstanceService::handOver(QDBusConnection::sessionBus(), command.files,
                                     QDir::currentPath())) {
        Application::finish();
        return 0;
    }
    // The user's language, from LANGUAGE and LANG, for every text from here on.
    const Translations translations(QLocale::system());
    QIcon icon;
    for (const int size : { 16, 32, 48, 64 })
        icon.addFile(QStringLiteral(":/icon/%1/" KRO_APP_ID ".png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    int result = 0;
    {
        // The frame makes its dialogs; they go with it when the event loop has ended.
        MainWindow frame(commandTable());
        setHelpFile(Application::helpFilePath(), &frame);
        frame.setCommandLineFiles(command.files);
        const QRect screen = frame.screen()->availableGeometry();
        frame.move(screen.center() - frame.rect().center());
        frame.show();
        Recovery::installHandlers(frame);
        // Once the frame shows, it takes the files of later starts.
        InstanceService instance(frame, frame);
        if (!command.newWindow)
            QObject::connect(&frame, &MainWindow::firstPainted, &instance,
                             [&instance] { instance.publish(QDBusConnection::sessionBus()); });
        // Pages kept from a run that did not end properly are offered once the frame shows.
        QTimer::singleShot(0, &frame, [&frame] { Recovery::offerLeftPages(frame); });
        result = QApplication::exec();
    }
    Application::finish();
    return result;
}
