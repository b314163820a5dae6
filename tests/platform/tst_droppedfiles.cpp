// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "platform/DroppedFiles.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

// What a drag carries of files, as the frame and the memo read it.
class DroppedFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The order of the drag is kept, and an empty list means there is nothing to open as a file.
    void carriesOnlyLocalFiles_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QStringList>("files");

        QTest::newRow("files in order") << QList<QUrl> { QUrl::fromLocalFile("/tmp/b.htm"),
                                                         QUrl::fromLocalFile("/tmp/a b.htm") }
                                        << QStringList { "/tmp/b.htm", "/tmp/a b.htm" };
        QTest::newRow("remote addresses left out")
            << QList<QUrl> { QUrl("https://example.com/x.htm"), QUrl::fromLocalFile("/tmp/c.htm") }
            << QStringList { "/tmp/c.htm" };
        // %E9 alone is not valid UTF-8, so the byte is kept as U+DCE9, that is 0xDC00 + 0xE9. The
        // second name holds the same letter as proper UTF-8 and decodes normally, so the two names
        // stay distinct.
        QTest::newRow("names not UTF-8 keep their bytes")
            << QList<QUrl> { QUrl(QStringLiteral("file:///tmp/caf%E9.htm")),
                             QUrl::fromLocalFile(QStringLiteral("/tmp/caf\u00e9.htm")) }
            << QStringList { QStringLiteral("/tmp/caf") + QChar(0xdce9) + QStringLiteral(".htm"),
                             QStringLiteral("/tmp/caf\u00e9.htm") };
        QTest::newRow("remote only") << QList<QUrl> { QUrl("ftp://host/x.htm") } << QStringList();
        QTest::newRow("text only") << QList<QUrl>() << QStringList();
    }
    void carriesOnlyLocalFiles()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QStringList, files);
        QMimeData data;
        // Without this test the "text only" row would set an empty URL list instead of none.
        if (!urls.isEmpty())
            data.setUrls(urls);
        // Each row carries text as well, which must not be taken for a file name.
        data.setText(QStringLiteral("some text"));
        QCOMPARE(droppedFiles(&data), files);
    }
};

KRO_TEST(DroppedFilesTest)
#include "tst_droppedfiles.moc"
