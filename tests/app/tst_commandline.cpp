#include "TestMain.h"

#include "app/Application.h"
#include "app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using CommandLine::Action;

namespace {

QList<QByteArray> bytesOf(const QStringList &arguments)
{
    QList<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.append(argument.toUtf8());
    return bytes;
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decidesWhatToDo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("toolkit");

        QTest::newRow("nothing") << QStringList() << Action::Run << QStringList() << QStringList();
        QTest::newRow("files in order, relative names kept")
            << QStringList { "b.htm", "../a.htm", "/tmp/c" } << Action::Run
            << QStringList { "b.htm", "../a.htm", "/tmp/c" } << QStringList();
        QTest::newRow("a lone dash is a name")
            << QStringList { "-" } << Action::Run << QStringList { "-" } << QStringList();
        QTest::newRow("-- ends the options")
            << QStringList { "a", "--", "--help", "-style", "--" } << Action::Run
            << QStringList { "a", "--help", "-style", "--" } << QStringList();
        QTest::newRow("--help") << QStringList { "--help" } << Action::ShowHelp << QStringList()
                                << QStringList();
        QTest::newRow("-h after a file")
            << QStringList { "a.htm", "-h" } << Action::ShowHelp << QStringList() << QStringList();
        QTest::newRow("--version")
            << QStringList { "--version" } << Action::ShowVersion << QStringList() << QStringList();
        QTest::newRow("-v") << QStringList { "-v" } << Action::ShowVersion << QStringList()
                            << QStringList();
        QTest::newRow("the first of help and version decides")
            << QStringList { "--version", "--help" } << Action::ShowVersion << QStringList()
            << QStringList();
        QTest::newRow("help before an unknown option")
            << QStringList { "--help", "--frobnicate" } << Action::ShowHelp << QStringList()
            << QStringList();
        QTest::newRow("toolkit option with its value, anywhere")
            << QStringList { "a", "-style", "fusion", "b" } << Action::Run
            << QStringList { "a", "b" } << QStringList { "-style", "fusion" };
        QTest::newRow("toolkit option with two dashes and an attached value")
            << QStringList { "--platform=offscreen", "-reverse" } << Action::Run << QStringList()
            << QStringList { "--platform=offscreen", "-reverse" };
        QTest::newRow("a toolkit option's value may look like an option")
            << QStringList { "-qwindowtitle", "-x-", "a" } << Action::Run << QStringList { "a" }
            << QStringList { "-qwindowtitle", "-x-" };
    }
    void decidesWhatToDo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QStringList, files);
        QFETCH(QStringList, toolkit);

        const CommandLine::Parsed parsed
            = CommandLine::parse(bytesOf(arguments), QStringLiteral("kro"));
        QCOMPARE(parsed.action, action);
        QVERIFY(parsed.error.isEmpty());
        if (action != Action::Run)
            return;
        QCOMPARE(parsed.files, files);
        QCOMPARE(parsed.toolkitArguments, bytesOf(toolkit));
    }

    void refusesWhatItDoesNotKnow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");

        QTest::newRow("unknown long option")
            << QStringList { "a.htm", "--frobnicate" }
            << "kro: unknown option '--frobnicate' (see 'kro --help')";
        QTest::newRow("unknown short option")
            << QStringList { "-x" } << "kro: unknown option '-x' (see 'kro --help')";
        QTest::newRow("an unknown option before --help")
            << QStringList { "--frobnicate", "--help" }
            << "kro: unknown option '--frobnicate' (see 'kro --help')";
        QTest::newRow("a value for an option that takes none")
            << QStringList { "-reverse=yes" }
            << "kro: unknown option '-reverse=yes' (see 'kro --help')";
        QTest::newRow("an option's value missing")
            << QStringList { "a.htm", "-style" }
            << "kro: option '-style' needs a value (see 'kro --help')";
        QTest::newRow("help with a value") << QStringList { "--help=all" }
                                           << "kro: unknown option '--help=all' (see 'kro --help')";
    }
    void refusesWhatItDoesNotKnow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);

        const CommandLine::Parsed parsed
            = CommandLine::parse(bytesOf(arguments), QStringLiteral("kro"));
        QCOMPARE(parsed.action, Action::Fail);
        QCOMPARE(parsed.error, error);
        QVERIFY(!parsed.error.contains(QLatin1Char('\n')));
    }

    void helpNamesEveryOption()
    {
        const QString help = CommandLine::helpText(QStringLiteral("kro"));
        QVERIFY(help.startsWith(QStringLiteral("Usage: kro ")));
        for (const char *option : { "--help", "--version", "--" })
            QVERIFY2(help.contains(QLatin1String(option)), option);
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
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/kro")));
        const QString installed = prefix.filePath(QStringLiteral("share/kro/KRO.HLP"));
        QVERIFY(QFile(installed).open(QIODevice::WriteOnly));
        QCOMPARE(Application::helpFileFor(prefix.filePath(QStringLiteral("bin"))), installed);
    }
    void buildTreeKeepsItBesideTheProgram()
    {
        QTemporaryDir build;
        const QString beside = build.filePath(QStringLiteral("KRO.HLP"));
        QVERIFY(QFile(beside).open(QIODevice::WriteOnly));
        QCOMPARE(Application::helpFileFor(build.path()), beside);
    }
};

KRO_TEST(HelpFileLayoutTest)
#include "tst_commandline.moc"
