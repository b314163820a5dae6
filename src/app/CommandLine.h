// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's command line, read before any window exists so that --help and --version
// work without a display. Every other argument names a file to open; Qt's own options
// (-style, -platform ...) are handed on to the toolkit with their values.
namespace CommandLine {

enum class Action { Run, ShowHelp, ShowVersion, Fail };

struct Parsed
{
    Action action = Action::Run;
    // The file arguments in their order.
    QStringList files;
    // --new-window: a program of its own, even while another runs in the session.
    bool newWindow = false;
    // Qt's options with their values, each as "-name" followed by its value, for the
    // toolkit's own argument list.
    QStringList toolkitArguments;
    // One line for standard error when the command line is refused.
    QString error;
};

// Reads the arguments after the program name. The first of --help, --version and an
// option the program refuses decides what it does; "--" ends the options.
Parsed parse(const QStringList &arguments, const QString &program);

QString helpText(const QString &program);
QString versionText();

// Exit status for a command line that was refused, as the GNU tools use it.
inline constexpr int UsageError = 2;

// What the program prints, and where, when it ends without opening a window.
struct Reply
{
    QString text;
    bool toStandardError = false;
    int status = 0;
};

// The reply for every action but Run, which has none.
Reply replyTo(const Parsed &parsed, const QString &program);

} // namespace CommandLine
