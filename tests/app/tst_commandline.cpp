// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "app/Application.h"
#include "app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using CommandLine::Action;

namespace {

// Handed to the parser and to the help and reply texts. The refusals and the "Usage: kro " check
// below spell the name out again, so they must change together with it.
const QString Program = QStringLiteral("kro");

// The whole error line that parse() is to report for one complaint. It has no line end, because
// replyTo() adds that when the error becomes output.
QString refusal(const char *what)
{
    return QStringLiteral("kro: %1 (see 'kro --help')").arg(QLatin1String(what));
}

} // namespace

// Runs argument lists through parse(), which sorts them into an action, file names, toolkit
// arguments and an error, and then through replyTo(), which turns that result into an exit status
// and the text to print. The data tables fix how each argument is read, so a change to the rules
// shows up as a named row.
class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --new-window is the program's own and never the toolkit's, wherever it stands.
    void newWindowIsAskedFor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("newWindow");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("not asked") << QStringList { "a.htm" } << false << QStringList { "a.htm" };
        QTest::newRow("before a file")
            << QStringList { "--new-window", "a.htm" } << true << QStringList { "a.htm" };
        // "-style" takes "fusion" as its value, so neither becomes a file, and --new-window is
        // still read as an option after the pair.
        QTest::newRow("beside a toolkit option")
            << QStringList { "-style", "fusion", "--new-window" } << true << QStringList {};
        // Past "--" the same spelling is a file name, so the switch stays off.
        QTest::newRow("a file after --")
            << QStringList { "--", "--new-window" } << false << QStringList { "--new-window" };
    }
    void newWindowIsAskedFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, newWindow);
        QFETCH(QStringList, files);
        const CommandLine::Parsed parsed = CommandLine::parse(arguments, Program);
        QCOMPARE(parsed.action, Action::Run);
        QCOMPARE(parsed.newWindow, newWindow);
        QCOMPARE(parsed.files, files);
        // Toolkit options are passed on with a single dash, so this is the form --new-window would
        // have if it were taken for one of them.
        QVERIFY(!parsed.toolkitArguments.contains(QStringLiteral("-new-window")));
        QCOMPARE(CommandLine::helpText(Program).contains(QStringLiteral("--new-window")), true);
    }

    void readsTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("toolkit");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("status");

        const QStringList none;
        // The empty error expected wherever the line is accepted.
        const QString fine;
        QTest::newRow("nothing") << none << Action::Run << none << none << fine << 0;
        QTest::newRow("files in order, relative names kept")
            << QStringList { "b.htm", "../a.htm", "/tmp/c" } << Action::Run
            << QStringList { "b.htm", "../a.htm", "/tmp/c" } << none << fine << 0;
        QTest::newRow("a lone dash is a name")
            << QStringList { "-" } << Action::Run << QStringList { "-" } << none << fine << 0;
        // Only the first "--" is swallowed as the end of options; the second comes after it and is
        // kept as a file name, like everything else there.
        QTest::newRow("-- ends the options")
            << QStringList { "a", "--", "--help", "-style", "--", "-x" } << Action::Run
            << QStringList { "a", "--help", "-style", "--", "-x" } << none << fine << 0;
        QTest::newRow("a file named like a Qt option after --")
            << QStringList { "--", "-name" } << Action::Run << QStringList { "-name" } << none
            << fine << 0;

        QTest::newRow("--help") << QStringList { "--help" } << Action::ShowHelp << none << none
                                << fine << 0;
        // The file read before "-h" is not reported: a line that asks for help gives an empty file
        // list.
        QTest::newRow("-h after a file")
            << QStringList { "a.htm", "-h" } << Action::ShowHelp << none << none << fine << 0;
        QTest::newRow("--version")
            << QStringList { "--version" } << Action::ShowVersion << none << none << fine << 0;
        QTest::newRow("-v") << QStringList { "-v" } << Action::ShowVersion << none << none << fine
                            << 0;
        QTest::newRow("the first of help and version decides")
            << QStringList { "--version", "--help" } << Action::ShowVersion << none << none << fine
            << 0;
        // Reading stops at --help, so the unknown option behind it is never refused. The row with
        // the two swapped, further down, is a failure, since there the unknown one is met first.
        QTest::newRow("help before an unknown option")
            << QStringList { "--help", "--frobnicate" } << Action::ShowHelp << none << none << fine
            << 0;
        // The same early stop: "-style" at the end of a line would otherwise be refused for its
        // missing value.
        QTest::newRow("version before an option without its value")
            << QStringList { "-v", "-style" } << Action::ShowVersion << none << none << fine << 0;

        QTest::newRow("toolkit option with its value, anywhere")
            << QStringList { "a", "-style", "fusion", "b" } << Action::Run
            << QStringList { "a", "b" } << QStringList { "-style", "fusion" } << fine << 0;
        // An attached value is split off at the first "=" only, so "-stylesheet=a=b.qss" gives
        // "-stylesheet" and "a=b.qss". Two dashes become one, and "--reverse", having no value,
        // stays a single argument.
        QTest::newRow("two dashes and an attached value take Qt's own form")
            << QStringList { "--platform=offscreen", "--reverse", "-stylesheet=a=b.qss" }
            << Action::Run << none
            << QStringList { "-platform", "offscreen", "-reverse", "-stylesheet", "a=b.qss" }
            << fine << 0;
        // Repeats are neither merged nor regrouped: both "-plugin" pairs come through, with
        // "-nograb" still between them.
        QTest::newRow("a repeated option keeps its place and each value")
            << QStringList { "-plugin", "a", "-nograb", "-plugin", "b" } << Action::Run << none
            << QStringList { "-plugin", "a", "-nograb", "-plugin", "b" } << fine << 0;
        // An option that needs a value takes the next argument whatever it looks like. Here
        // "-name" takes "--", which therefore does not end the options, and "a" between the two
        // pairs is the only file.
        QTest::newRow("a value may look like an option")
            << QStringList { "-qwindowtitle", "-x-", "a", "-name", "--" } << Action::Run
            << QStringList { "a" } << QStringList { "-qwindowtitle", "-x-", "-name", "--" } << fine
            << 0;

        QTest::newRow("unknown long option")
            << QStringList { "a.htm", "--frobnicate" } << Action::Fail << none << none
            << refusal("unknown option '--frobnicate'") << 2;
        QTest::newRow("unknown short option") << QStringList { "-x" } << Action::Fail << none
                                              << none << refusal("unknown option '-x'") << 2;
        QTest::newRow("an unknown option before --help")
            << QStringList { "--frobnicate", "--help" } << Action::Fail << none << none
            << refusal("unknown option '--frobnicate'") << 2;
        // "-frob" is the window title, not an option, so the first unknown one is "--frob"; "-x"
        // after it is not mentioned.
        QTest::newRow("the first of two unknown options")
            << QStringList { "-qwindowtitle", "-frob", "--frob", "-x" } << Action::Fail << none
            << none << refusal("unknown option '--frob'") << 2;
        // "--" is used up as the title, so options are still being read when "-x" arrives. Were it
        // taken as the end of options, "-x" would be a file.
        QTest::newRow("an option's value given as the value of another")
            << QStringList { "-qwindowtitle", "--", "-x" } << Action::Fail << none << none
            << refusal("unknown option '-x'") << 2;
        // The refusal quotes the argument whole, "=yes" included, rather than the option's name
        // alone.
        QTest::newRow("a value for an option that takes none")
            << QStringList { "-reverse=yes" } << Action::Fail << none << none
            << refusal("unknown option '-reverse=yes'") << 2;
        QTest::newRow("help with a value") << QStringList { "--help=all" } << Action::Fail << none
                                           << none << refusal("unknown option '--help=all'") << 2;
        // Nothing follows "-style" to be its value. As with other failures, the file already read
        // is left out of the result.
        QTest::newRow("an option's value missing")
            << QStringList { "a.htm", "-style" } << Action::Fail << none << none
            << refusal("option '-style' needs a value") << 2;
        QTest::newRow("control characters are shown, not sent")
            << QStringList { QStringLiteral("--a\nb\tc\x1b[2J\u202e") } << Action::Fail << none
            << none << refusal("unknown option '--a\\nb\\tc\\u001b[2J\\u202e'") << 2;
    }
    void readsTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QStringList, files);
        QFETCH(QStringList, toolkit);
        QFETCH(QString, error);
        QFETCH(int, status);

        const CommandLine::Parsed parsed = CommandLine::parse(arguments, Program);
        QCOMPARE(parsed.action, action);
        QCOMPARE(parsed.files, files);
        QCOMPARE(parsed.toolkitArguments, toolkit);
        QCOMPARE(parsed.error, error);

        // The reply is made from the parsed result alone, so the status and the choice of stream
        // follow from the action: 2 and standard error for a failure, 0 and standard output for
        // the rest.
        const CommandLine::Reply reply = CommandLine::replyTo(parsed, Program);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.toStandardError, action == Action::Fail);
        switch (action) {
        case Action::ShowHelp:
            QCOMPARE(reply.text, CommandLine::helpText(Program));
            break;
        case Action::ShowVersion:
            QCOMPARE(reply.text, CommandLine::versionText());
            break;
        case Action::Fail:
            // The parsed error is a bare line; the reply ends it with one line feed.
            QCOMPARE(reply.text, error + QLatin1Char('\n'));
            break;
        case Action::Run:
            // A normal run has nothing to print.
            QVERIFY(reply.text.isEmpty());
            break;
        }
    }

    // Qt's own options as its documentation lists them (QCoreApplication, QGuiApplication
    // with the X11 ones, QApplication), and whether each takes a value.
    void passesEveryQtOptionOn_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("takesValue");

        // These take the argument after them as their value, even when it is not attached with
        // "=".
        for (const char *option :
             { "qmljsdebugger", "platform", "platformpluginpath", "platformtheme", "plugin",
               "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "name",
               "visual", "geometry", "icon", "title", "style", "stylesheet" })
            QTest::newRow(option) << QString::fromLatin1(option) << true;
        for (const char *option : { "reverse", "testability", "nograb", "dograb", "widgetcount" })
            QTest::newRow(option) << QString::fromLatin1(option) << false;
    }
    void passesEveryQtOptionOn()
    {
        QFETCH(QString, option);
        QFETCH(bool, takesValue);

        const QString dashed = QLatin1Char('-') + option;
        const QString value = QStringLiteral("x");
        const QString file = QStringLiteral("a.htm");
        // The same three arguments serve both kinds of option, and where "x" ends up tells them
        // apart: "-style x a.htm" leaves one file, while "-reverse x a.htm" leaves two, "x" and
        // "a.htm".
        const CommandLine::Parsed parsed = CommandLine::parse({ dashed, value, file }, Program);
        QCOMPARE(parsed.action, Action::Run);
        const QStringList toolkit
            = takesValue ? QStringList { dashed, value } : QStringList { dashed };
        const QStringList files = takesValue ? QStringList { file } : QStringList { value, file };
        QCOMPARE(parsed.toolkitArguments, toolkit);
        QCOMPARE(parsed.files, files);
    }

    void helpNamesEveryOption()
    {
        const QString help = CommandLine::helpText(Program);
        QVERIFY(help.startsWith(QStringLiteral("Usage: kro ")));
        for (const char *option : { "-h, --help", "-v, --version", "--" })
            QVERIFY2(help.contains(QLatin1String(option)), option);
        // The version comes from the build's own definition, so this needs no edit when the number
        // changes.
        QVERIFY(CommandLine::versionText().contains(QStringLiteral(KRO_VERSION)));
    }
};

KRO_TEST(CommandLineTest)

// Where the program finds its help file: beside it in a build tree, in the data folder of
// an installed tree.
class HelpFileLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void installedTreeUsesDataFolder()
    {
        // The folder handed over is the program's, bin, while the file lies in share/kro next to
        // it. Paths are compared as text, so the answer must be free of any "bin/.." step.
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/kro")));
        const QString installed = prefix.filePath(QStringLiteral("share/kro/KRO.HLP"));
        // The temporary QFile closes at the end of this statement and leaves an empty file, which
        // is enough for the lookup.
        QVERIFY(QFile(installed).open(QIODevice::WriteOnly));
        QCOMPARE(Application::helpFileFor(prefix.filePath(QStringLiteral("bin"))), installed);
    }
    void buildTreeKeepsItBesideTheProgram()
    {
        QTemporaryDir build;
        // No share/kro exists near this folder, so the file beside the program is the one to be
        // found.
        const QString beside = build.filePath(QStringLiteral("KRO.HLP"));
        QVERIFY(QFile(beside).open(QIODevice::WriteOnly));
        QCOMPARE(Application::helpFileFor(build.path()), beside);
    }
};

KRO_TEST(HelpFileLayoutTest)
#include "tst_commandline.moc"
