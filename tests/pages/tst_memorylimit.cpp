// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailingAllocations.h"
#include "LargePage.h"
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
    void survivesFailureInsideControl_data();
    void survivesFailureInsideControl();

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

void MemoryLimitTest::survivesFailureInsideControl_data()
{
    QTest::addColumn<QString>("padding");
    QTest::addColumn<QString>("selected");
    // Deleting it comes first, and is undone when the insertion fails.
    const QString selected
        = (QStringLiteral("ab\u00e9") + QChar(0xDC00) + QStringLiteral("\r\n")).repeated(3000);
    // On the large page positions are counted by the control's own index, which the edit
    // must keep too.
    for (const auto &[page, padding] : { std::pair("a small page", QString()),
                                         std::pair("a large page", LargePage::padding()) }) {
        QTest::addRow("insertion, %s", page) << padding << QString();
        QTest::addRow("replaced selection, %s", page) << padding << selected;
    }
}

// Each allocation of an edit in turn fails, inside the control or in the memo: the page is
// as it was, typing works again, and the step before the failed edit is still the one to
// undo. An edit of many lines with characters outside ASCII and lone surrogates makes every
// part of the control's bookkeeping grow; one that replaces a selection fails after the
// deletion too.
void MemoryLimitTest::survivesFailureInsideControl()
{
    if (qEnvironmentVariableIsSet(UnderLimit))
        QSKIP("run once, in the test's own process");
    QFETCH(QString, padding);
    QFETCH(QString, selected);
    const QString start = padding + QStringLiteral("on") + selected + QStringLiteral("e\r\ntwo");
    auto *page = newPage(start);
    Memo &memo = *page->memo;
    memo.setSelectionStart(start.size());
    QTest::keyClick(&memo, Qt::Key_X);
    const QString before = memo.memoText();
    QCOMPARE(before, start + QStringLiteral("x"));
    const QString inserted
        = (QStringLiteral("\u00e9<B>") + QChar(0xD800) + QStringLiteral("\r\n")).repeated(4000);
    const qsizetype at = padding.size() + 2;
    // Large enough for the buffers, the lines and the undo copy; Qt's own are smaller.
    constexpr std::size_t Counted = 4096;
    for (int skipped = 0;; ++skipped) {
        memo.setSelectionStart(at);
        memo.setSelectionLength(selected.size());
        Modal::respond(Modal::answer(QMessageBox::Ok));
        bool done = false;
        bool failed = false;
        {
            const FailingAllocations failing(skipped, Counted);
            done = memo.editWhole([&] { memo.replaceSelectedText(inserted); });
            failed = failing.failed();
        }
        const QString context = QStringLiteral("allocation %1").arg(skipped);
        if (done) {
            // Made whole, the failure (if any) caught where it did no harm.
            Modal::resetForTest();
            QVERIFY2(memo.memoText() == QString(before).replace(at, selected.size(), inserted),
                     qPrintable(context));
            if (!failed)
                break;
            memo.undo();
            QVERIFY2(memo.memoText() == before, qPrintable(context));
            continue;
        }
        QVERIFY(failed);
        QVERIFY2(memo.memoText() == before, qPrintable(context));
        QCOMPARE(Modal::messages().size(), 1);
        Modal::resetForTest();
        memo.setSelectionStart(at);
        QTest::keyClick(&memo, Qt::Key_Y);
        QCOMPARE(memo.memoText(), QString(before).insert(at, u'y'));
        QCOMPARE(memo.selectionStart(), at + 1);
        memo.undo();
        QCOMPARE(memo.memoText(), before);
    }
    memo.undo();
    QCOMPARE(memo.memoText(), before);
    memo.undo();
    QCOMPARE(memo.memoText(), start);
    memo.setModified(false);
    closeAllPages();
}

KRO_TEST(MemoryLimitTest)
#include "tst_memorylimit.moc"
