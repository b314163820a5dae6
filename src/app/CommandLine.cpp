#include "app/CommandLine.h"

#include <QFile>

namespace CommandLine {

namespace {

enum class Arity { None, Value };

struct ToolkitOption
{
    const char *name;
    Arity arity;
};

// The options every Qt program takes (QApplication and QGuiApplication). Qt reads each with
// one dash or two, and the valued ones also as -name=value.
constexpr ToolkitOption ToolkitOptions[] = {
    { "style", Arity::Value },           { "stylesheet", Arity::Value },
    { "platform", Arity::Value },        { "platformpluginpath", Arity::Value },
    { "platformtheme", Arity::Value },   { "plugin", Arity::Value },
    { "qwindowgeometry", Arity::Value }, { "qwindowicon", Arity::Value },
    { "qwindowtitle", Arity::Value },    { "session", Arity::Value },
    { "display", Arity::Value },         { "geometry", Arity::Value },
    { "qmljsdebugger", Arity::Value },   { "reverse", Arity::None },
    { "widgetcount", Arity::None },
};

const ToolkitOption *toolkitOption(QByteArrayView name)
{
    for (const ToolkitOption &option : ToolkitOptions) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

QString quoted(const QByteArray &argument)
{
    return QLatin1Char('\'') + QString::fromLocal8Bit(argument) + QLatin1Char('\'');
}

Parsed refused(const QString &program, const QString &what)
{
    Parsed parsed;
    parsed.action = Action::Fail;
    parsed.error = program + QStringLiteral(": ") + what + QStringLiteral(" (see '") + program
        + QStringLiteral(" --help')");
    return parsed;
}

} // namespace

Parsed parse(const QList<QByteArray> &arguments, const QString &program)
{
    Parsed parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments.at(i);
        // A lone dash is a name, as it is for the GNU tools.
        if (optionsEnded || !argument.startsWith('-') || argument == "-") {
            parsed.files.append(QFile::decodeName(argument));
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            parsed.action = Action::ShowHelp;
            return parsed;
        }
        if (argument == "--version" || argument == "-v") {
            parsed.action = Action::ShowVersion;
            return parsed;
        }
        QByteArrayView name(argument);
        name = name.sliced(name.startsWith("--") ? 2 : 1);
        const qsizetype equals = name.indexOf('=');
        const bool valueAttached = equals >= 0;
        const ToolkitOption *option = toolkitOption(valueAttached ? name.first(equals) : name);
        if (!option || (valueAttached && option->arity == Arity::None))
            return refused(program, QStringLiteral("unknown option ") + quoted(argument));
        parsed.toolkitArguments.append(argument);
        if (option->arity == Arity::Value && !valueAttached) {
            if (i + 1 == arguments.size())
                return refused(program,
                               QStringLiteral("option ") + quoted(argument)
                                   + QStringLiteral(" needs a value"));
            parsed.toolkitArguments.append(arguments.at(++i));
        }
    }
    return parsed;
}

QString helpText(const QString &program)
{
    return QStringLiteral(
               "Usage: %1 [OPTION]... [--] [FILE]...\n"
               "Edit the HTML source of each FILE as a page of the Kromark editor.\n"
               "\n"
               "Every FILE that exists opens as a page, in the order given; a name that\n"
               "names no file is skipped. Relative names are taken against the current\n"
               "directory.\n"
               "\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and exit\n"
               "  --             end the options: every later argument is a FILE\n"
               "\n"
               "Qt's own options (-style, -platform, -reverse ...) are accepted too.\n"
               "\n"
               "Exit status: 0 when the editor ends normally, 2 for a command line it\n"
               "does not understand.\n")
        .arg(program);
}

QString versionText()
{
    return QStringLiteral("Kromark (kro) " KRO_VERSION "\n");
}

} // namespace CommandLine
