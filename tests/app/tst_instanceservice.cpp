// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixture.h"
#include "PageFixture.h"
#include "TestMain.h"

#include "app/InstanceService.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// A later start hands its files to the program that runs, over a bus of the test's own.
class InstanceServiceTest : public QObject
{
    Q_OBJECT

private:
    // The private bus. It starts once for the whole class and stops in cleanupTestCase, after both
    // connections to it are gone.
    QProcess daemon;
    // Where the private bus listens, as the daemon printed it; laterStartHandsItsFilesOver opens
    // both its connections with it.
    QString address;

private Q_SLOTS:
    void initTestCase()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // A skip here skips every test of the class, also those of requestedFiles, which need no
        // bus.
        if (program.isEmpty())
            QSKIP("dbus-daemon is not installed");
        // Without a fork the daemon stays this QProcess's own child, so terminate reaches it
        // later. The printed address is the only way the test learns where to connect.
        daemon.start(program,
                     { QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address") });
        QVERIFY(daemon.waitForStarted());
        // Waits for a whole line, so that the address is not read half written; the line's end is
        // trimmed off below.
        QTRY_VERIFY_WITH_TIMEOUT(daemon.canReadLine(), 10000);
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
    }
    void cleanupTestCase()
    {
        // The names are those given to connectToBus. The connections go first, so that neither is
        // still open when its bus ends.
        QDBusConnection::disconnectFromBus(QStringLiteral("running"));
        QDBusConnection::disconnectFromBus(QStringLiteral("later"));
        daemon.terminate();
        daemon.waitForFinished();
    }
    void cleanup() { PageFixture::closeAllPages(); }

    void requestedFilesAreAbsolute_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QStringList>("expected");
        // The directory is put before the name and the dots are then resolved: "../b.htm" against
        // /home/u/site climbs one level to /home/u/b.htm.
        QTest::newRow("relative against the directory")
            << QStringList { "a.htm", "../b.htm", "./c/d.htm" } << "/home/u/site"
            << QStringList { "/home/u/site/a.htm", "/home/u/b.htm", "/home/u/site/c/d.htm" };
        QTest::newRow("absolute as they are, cleaned")
            << QStringList { "/tmp//x/../a.htm" } << "/home/u" << QStringList { "/tmp/a.htm" };
        // Here the directory itself is relative, so "a.htm" cannot be made absolute and is left
        // out, while the absolute name beside it is kept.
        QTest::newRow("a relative name without a directory names nothing")
            << QStringList { "a.htm", "/tmp/b.htm" } << "site" << QStringList { "/tmp/b.htm" };
        QTest::newRow("an empty name names nothing")
            << QStringList { "" } << "/home/u" << QStringList {};
        QTest::newRow("a name like an option is a file")
            << QStringList { "--help" } << "/home/u" << QStringList { "/home/u/--help" };
    }
    void requestedFilesAreAbsolute()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, directory);
        QFETCH(QStringList, expected);
        QCOMPARE(InstanceService::requestedFiles(files, directory), expected);
    }

    // The running program opens the files through Open's path: a missing one is skipped,
    // one already open comes to the front with Open's note; the later start is answered
    // at once. Without a program holding the name a start is on its own.
    void laterStartHandsItsFilesOver()
    {
        // Two named connections to one bus stand for two programs, though both live in this
        // process.
        QDBusConnection later = QDBusConnection::connectToBus(address, QStringLiteral("later"));
        QDBusConnection running = QDBusConnection::connectToBus(address, QStringLiteral("running"));
        QVERIFY(later.isConnected() && running.isConnected());
        // Must come before publish: false is the answer only while no program holds the name.
        QVERIFY(
            !InstanceService::handOver(later, { QStringLiteral("a.htm") }, QStringLiteral("/")));

        QTemporaryDir dir;
        FileFixture::put(dir.filePath(QStringLiteral("a.htm")), "<P>a\r\n");
        FileFixture::put(dir.filePath(QStringLiteral("b.htm")), "<P>b\r\n");
        InstanceService service(testFrame(), testFrame());
        QVERIFY(service.publish(running));
        // The names are relative and go with the directory, so it is the service's side that has
        // to find the files.
        QVERIFY(InstanceService::handOver(
            later,
            { QStringLiteral("a.htm"), QStringLiteral("missing.htm"), dir.filePath("b.htm") },
            dir.path()));
        // handOver returns before the files are open, so the pages are waited for with the event
        // loop running. Three names give two pages, in the order they were handed over.
        QTRY_COMPARE_WITH_TIMEOUT(testFrame().pageCount(), 2, 10000);
        QCOMPARE(testFrame().pages().at(0)->fileName, dir.filePath(QStringLiteral("a.htm")));
        QCOMPARE(testFrame().pages().at(1)->fileName, dir.filePath(QStringLiteral("b.htm")));
        QVERIFY(Modal::messages().isEmpty());

        // The answer is queued before the hand-over, because the note blocks once it is up and
        // nothing later in this test could answer it.
        Modal::respond(Modal::answer(QMessageBox::Ok));
        QVERIFY(InstanceService::handOver(later, { QStringLiteral("a.htm") }, dir.path()));
        // No message had come before this, so the one counted here belongs to the second
        // hand-over.
        QTRY_COMPARE_WITH_TIMEOUT(Modal::messages().size(), 1, 10000);
        QCOMPARE(Modal::messages().first().text,
                 QStringLiteral("You have already opened this file."));
        QCOMPARE(testFrame().activePage(), testFrame().pages().at(0));
        QCOMPARE(testFrame().pageCount(), 2);

        // A second program does not take the name from the first.
        InstanceService second(testFrame(), testFrame());
        // The first service is still alive and holds the name through the other connection, so
        // this one is refused.
        QVERIFY(!second.publish(later));
    }
};

KRO_TEST(InstanceServiceTest)
#include "tst_instanceservice.moc"
