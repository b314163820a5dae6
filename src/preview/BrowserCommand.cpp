// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop entry's Exec line is split here by the quoting rules desktop entries use for
// Exec: QProcess::splitCommand follows other quoting rules, and no Qt or Debian
// library used here reads desktop entries (QDesktopServices would open the page in the
// handler of HTML files, which is KRO).
#include "preview/BrowserCommand.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace BrowserCommand {
namespace {

// The desktop ids KRO is known by; a default browser that is KRO is none.
const QString OwnDesktopId = QStringLiteral("org.kromark.Kromark.desktop");

QString firstLineOf(const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &environment)
{
    const QString found = QStandardPaths::findExecutable(
        program, environment.value(QStringLiteral("PATH")).split(u':', Qt::SkipEmptyParts));
    if (found.isEmpty())
        return {};
    QProcess query;
    query.setProcessEnvironment(environment);
    query.start(found, arguments);
    if (!query.waitForFinished(3000) || query.exitCode() != 0) {
        query.kill();
        return {};
    }
    return QString::fromLocal8Bit(query.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
}

// The Exec line of a desktop entry found in the data folders' applications folders.
QString execOf(const QString &desktopId, const QProcessEnvironment &environment)
{
    if (desktopId.isEmpty() || desktopId.contains(u'/') || desktopId == OwnDesktopId)
        return {};
    QString home = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (home.isEmpty())
        home = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.local/share");
    QStringList folders { home };
    const QString dirs = environment.value(QStringLiteral("XDG_DATA_DIRS"),
                                           QStringLiteral("/usr/local/share:/usr/share"));
    folders += dirs.split(u':', Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        QFile entry(folder + QStringLiteral("/applications/") + desktopId);
        if (!entry.open(QIODevice::ReadOnly))
            continue;
        bool inMainGroup = false;
        while (!entry.atEnd()) {
            const QString line = QString::fromUtf8(entry.readLine()).trimmed();
            if (line.startsWith(u'['))
                inMainGroup = line == u"[Desktop Entry]";
            else if (inMainGroup && line.startsWith(QStringLiteral("Exec=")))
                return line.mid(5);
        }
        return {};
    }
    return {};
}

} // namespace

Command fromExecLine(const QString &exec, const QString &address)
{
    // Words: quoted ones keep spaces, and in them a backslash escapes " ` $ and \.
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size()) {
                word += exec.at(++i);
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == u'"') {
            quoted = true;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;

    Command command;
    bool placed = false;
    for (const QString &w : std::as_const(words)) {
        if (w == u"%u" || w == u"%U" || w == u"%f" || w == u"%F") {
            if (!placed)
                command.arguments << address;
            placed = true;
            continue;
        }
        // Other field codes (%i, %c, %k, ...) stand for what KRO does not give.
        if (w.size() == 2 && w.at(0) == u'%')
            continue;
        QString expanded = w;
        expanded.replace(QStringLiteral("%%"), QStringLiteral("%"));
        if (command.program.isEmpty())
            command.program = expanded;
        else
            command.arguments << expanded;
    }
    if (!command.program.isEmpty() && !placed)
        command.arguments << address;
    return command;
}

Command find(const QString &address, const QProcessEnvironment &environment)
{
    const QStringList path
        = environment.value(QStringLiteral("PATH")).split(u':', Qt::SkipEmptyParts);
    auto installed = [&path](Command command) {
        if (!command.isValid())
            return Command();
        command.program = QStandardPaths::findExecutable(command.program, path);
        return command;
    };

    for (const auto &[program, arguments] :
         { std::pair {
               QStringLiteral("xdg-settings"),
               QStringList { QStringLiteral("get"), QStringLiteral("default-web-browser") } },
           std::pair { QStringLiteral("xdg-mime"),
                       QStringList { QStringLiteral("query"), QStringLiteral("default"),
                                     QStringLiteral("x-scheme-handler/https") } } }) {
        const QString exec = execOf(firstLineOf(program, arguments, environment), environment);
        if (Command command = installed(fromExecLine(exec, address)); command.isValid())
            return command;
    }

    // $BROWSER: browsers to try in turn, separated by colons, each split into words; "%s"
    // stands for the address.
    const QStringList browsers
        = environment.value(QStringLiteral("BROWSER")).split(u':', Qt::SkipEmptyParts);
    for (const QString &browser : browsers) {
        QStringList words = QProcess::splitCommand(browser);
        if (words.isEmpty())
            continue;
        Command command;
        command.program = words.takeFirst();
        bool placed = false;
        for (QString &w : words) {
            if (w.contains(QStringLiteral("%s"))) {
                w.replace(QStringLiteral("%s"), address);
                placed = true;
            }
        }
        command.arguments = words;
        if (!placed)
            command.arguments << address;
        if (command = installed(command); command.isValid())
            return command;
    }

    for (const char *known : { "firefox", "firefox-esr", "chromium", "chromium-browser",
                               "google-chrome", "epiphany-browser", "falkon", "konqueror" }) {
        Command command { QString::fromLatin1(known), { address } };
        if (command = installed(command); command.isValid())
            return command;
    }
    return {};
}

} // namespace BrowserCommand
