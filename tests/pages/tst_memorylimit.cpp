// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "TestMain.h"

#include "pages/FileCommands.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace PageFixture;

namespace {
const char *const UnderLimit = "KRO_UNDER_ADDRESS_LIMIT";

// The address sanitizer reserves far more address space than any limit here leaves.
#ifdef __SANITIZE_ADDRESS__
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
} // namespace

// Under an address-space limit (prlimit --as), as on a machine without the memory: a file too
// large is refused before it is read, and an edit that runs out of memory halfway leaves the
// page as it was and the program running. The test runs itself again under the limit.
class MemoryLimitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void underAddressSpaceLimit();

private:
    void refusesTooLargeFile(qint64 room);
    void survivesEditWithoutMemory(qint64 room);
};

void MemoryLimitTest::underAddressSpaceLimit()
{
    if (qEnvironmentVariableIsSet(UnderLimit)) {
        const qint64 room = Memo::memoryAvailable();
        QVERIFY2(room > 0, "the limit is not seen");
        refusesTooLargeFile(room);
        survivesEditWithoutMemory(room);
        return;
    }
    if (Sanitized)
        QSKIP("the address sanitizer reserves more address space than any limit leaves");
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    if (prlimit.isEmpty())
        QSKIP("prlimit (util-linux) is not installed");
    // Room for the program as it is now and a few hundred megabytes more.
    QFile statm(QStringLiteral("/proc/self/statm"));
    QVERIFY(statm.open(QIODevice::ReadOnly));
    const qint64 used = statm.readLine().split(' ').value(0).toLongLong() * 4096;
    const qint64 limit = used + (512LL << 20);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(UnderLimit), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(prlimit,
                { QStringLiteral("--as=%1").arg(limit), QCoreApplication::applicationFilePath(),
                  QStringLiteral("-class"), QStringLiteral("MemoryLimitTest") });
    QVERIFY(child.waitForFinished(300000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    QVERIFY2(output.contains("PASS   : MemoryLimitTest::underAddressSpaceLimit()"),
             output.constData());
}

void MemoryLimitTest::refusesTooLargeFile(qint64 room)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.htm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(room)); // sparse: no disk, and never read
    file.close();
    const qsizetype pages = testFrame().pages().size();
    Modal::respond(Modal::answer(QMessageBox::Ok));
    auto *page = testFrame().newPage();
    bool ok = true;
    FileCommands::loadPage(path, ok, *page);
    QVERIFY(!ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(testFrame().pages().size(), pages);
    QCOMPARE(Modal::messages().size(), 1);
    QVERIFY(Modal::messages().at(0).text.contains(
        QStringLiteral("is too large to open in the memory available")));
    Modal::resetForTest();
}

void MemoryLimitTest::survivesEditWithoutMemory(qint64 room)
{
    auto *page = newPage(QStringLiteral("before\r\nafter"));
    Memo &memo = *page->memo;
    memo.setSelectionStart(6);
    // The text fits, but not beside the memo's copies of it.
    const QString large(room / 5, u'x');
    Modal::respond(Modal::answer(QMessageBox::Ok));
    const bool done = memo.editWhole([&] {
        memo.replaceSelectedText(QStringLiteral("<B>"));
        memo.replaceSelectedText(large);
    });
    QVERIFY(!done);
    QCOMPARE(memo.memoText(), QStringLiteral("before\r\nafter"));
    QCOMPARE(Modal::messages().size(), 1);
    // The page still takes edits.
    memo.setSelectionStart(6);
    memo.replaceSelectedText(QStringLiteral("!"));
    QCOMPARE(memo.memoText(), QStringLiteral("before!\r\nafter"));
    memo.setModified(false);
    closeAllPages();
}

KRO_TEST(MemoryLimitTest)
#include "tst_memorylimit.moc"
