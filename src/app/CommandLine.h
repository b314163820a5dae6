#pragma once

#include <QByteArray>
#include <QList>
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
    // The file arguments in their order, decoded as the file system names them.
    QStringList files;
    // Qt's options with their values, for the toolkit's own argument list.
    QList<QByteArray> toolkitArguments;
    // One line for standard error when the command line is refused.
    QString error;
};

// Reads the arguments after the program name. The first of --help, --version and an
// unknown option decides what the program does; "--" ends the options.
Parsed parse(const QList<QByteArray> &arguments, const QString &program);

QString helpText(const QString &program);
QString versionText();

// Exit status for a command line that was refused, as the GNU tools use it.
inline constexpr int UsageError = 2;

} // namespace CommandLine
