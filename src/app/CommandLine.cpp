// SPDX-License-Identifier: GPL-3.0-or-later
// QCommandLineParser reads the command line. Two things it leaves out are written here: the
// list of options Qt's own application classes take from argv (Qt keeps it private), and
// finding the argument a refused line stumbles on, since the parser reads the whole line
// first and names an unknown option without the dashes it was given with.
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>

namespace CommandLine {

namespace {

struct ToolkitOption
{
    const char *name;
    // What the option's value is; none for a switch.
    const char *valueName;
};

// The options QCoreApplication, QGuiApplication (with the X11 ones of its xcb platform) and
// QApplication take from argv. Qt reads each with one dash or two.
constexpr ToolkitOption ToolkitOptions[] = {
    { "qmljsdebugger", "value" },
    { "platform", "platformName[:options]" },
    { "platformpluginpath", "path" },
    { "platformtheme", "theme" },
    { "plugin", "plugin" },
    { "qwindowgeometry", "geometry" },
    { "qwindowicon", "icon" },
    { "qwindowtitle", "title" },
    { "reverse", nullptr },
    { "session", "session" },
    { "testability", nullptr },
    { "display", "display" },
    { "name", "name" },
    { "nograb", nullptr },
    { "dograb", nullptr },
    { "visual", "id" },
    { "geometry", "geometry" },
    { "icon", "icon" },
    { "title", "title" },
    { "style", "style" },
    { "stylesheet", "stylesheet" },
    { "widgetcount", nullptr },
};

QString translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// An argument as an error line shows it: characters that would break the line or drive the
// terminal appear as escapes.
QString shown(const QString &argument)
{
    QString text;
    for (const char32_t c : argument.toUcs4()) {
        if (c == U'\n')
            text += QStringLiteral("\\n");
        else if (c == U'\t')
            text += QStringLiteral("\\t");
        else if (QChar::isPrint(c))
            text += QString::fromUcs4(&c, 1);
        else
            text += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    return text;
}

// Where a refused line first goes wrong.
struct Stumble
{
    qsizetype index = 0;
    // The argument is a valued option at the end of the line.
    bool valueMissing = false;
};

class Reader
{
public:
    explicit Reader(const QString &program) : program(program)
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(newWindow);
        for (const ToolkitOption &option : ToolkitOptions) {
            parser.addOption(QCommandLineOption(QString::fromLatin1(option.name), QString(),
                                                QString::fromLatin1(option.valueName)));
        }
    }

    bool read(const QStringList &arguments)
    {
        return parser.parse(QStringList { program } + arguments);
    }

    // Of the last line read, the first of --help and --version, or Run.
    Action requested() const
    {
        for (const QString &name : parser.optionNames()) {
            if (help.names().contains(name))
                return Action::ShowHelp;
            if (version.names().contains(name))
                return Action::ShowVersion;
        }
        return Action::Run;
    }

    QStringList files() const { return parser.positionalArguments(); }
    bool newWindowAsked() const { return parser.isSet(newWindow); }

    // Of the last line read, the toolkit's options in their order, each in the one form
    // every part of Qt reads: "-name", then its value as an argument of its own.
    QStringList toolkitArguments() const
    {
        QStringList arguments;
        QHash<QString, qsizetype> timesSeen;
        for (const QString &name : parser.optionNames()) {
            if (newWindow.names().contains(name))
                continue;
            arguments.append(QLatin1Char('-') + name);
            const QStringList values = parser.values(name);
            if (!values.isEmpty())
                arguments.append(values.at(timesSeen[name]++));
        }
        return arguments;
    }

    // Reads ever longer beginnings of a line the parser refused, up to the argument that
    // makes one fail for good. A valued option fails while its value is still to come.
    Stumble stumble(const QStringList &arguments)
    {
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            if (read(arguments.first(i + 1)))
                continue;
            const bool valueMissing = parser.unknownOptionNames().isEmpty()
                && !arguments.at(i).contains(QLatin1Char('='));
            if (!valueMissing || i + 1 == arguments.size())
                return { i, valueMissing };
        }
        Q_UNREACHABLE();
        return {};
    }

private:
    const QString program;
    const QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") } };
    const QCommandLineOption version { { QStringLiteral("v"), QStringLiteral("version") } };
    const QCommandLineOption newWindow { QStringLiteral("new-window") };
    QCommandLineParser parser;
};

} // namespace

Parsed parse(const QStringList &arguments, const QString &program)
{
    Parsed parsed;
    Reader reader(program);
    if (reader.read(arguments)) {
        parsed.action = reader.requested();
        if (parsed.action == Action::Run) {
            parsed.files = reader.files();
            parsed.newWindow = reader.newWindowAsked();
            parsed.toolkitArguments = reader.toolkitArguments();
        }
        return parsed;
    }
    const Stumble stumble = reader.stumble(arguments);
    // What comes before the stumble reads well; --help or --version there still wins.
    reader.read(arguments.first(stumble.index));
    parsed.action = reader.requested();
    if (parsed.action != Action::Run)
        return parsed;
    parsed.action = Action::Fail;
    const char *what = stumble.valueMissing
        ? QT_TRANSLATE_NOOP("CommandLine", "%1: option '%2' needs a value (see '%1 --help')")
        : QT_TRANSLATE_NOOP("CommandLine", "%1: unknown option '%2' (see '%1 --help')");
    parsed.error = translated(what).arg(program, shown(arguments.at(stumble.index)));
    return parsed;
}

QString helpText(const QString &program)
{
    return translated("Usage: %1 [OPTION]... [--] [FILE]...\n"
                      "Edit the HTML source of each FILE as a page of the Kromark editor.\n"
                      "\n"
                      "Every FILE that exists opens as a page, in the order given; a name that\n"
                      "names no file is skipped. Relative names are taken against the current\n"
                      "directory. While the editor runs in the desktop session, the files open\n"
                      "in its window and this command ends at once.\n"
                      "\n"
                      "  -h, --help     show this help and exit\n"
                      "  -v, --version  show the version and exit\n"
                      "  --new-window   start an editor of its own, even while one runs\n"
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

Reply replyTo(const Parsed &parsed, const QString &program)
{
    switch (parsed.action) {
    case Action::ShowHelp:
        return { helpText(program), false, 0 };
    case Action::ShowVersion:
        return { versionText(), false, 0 };
    case Action::Fail:
        return { parsed.error + QLatin1Char('\n'), true, UsageError };
    case Action::Run:
        break;
    }
    return {};
}

} // namespace CommandLine
