/*
 * Builds drag data by hand and checks what the program makes of it, first through droppedFiles()
 * alone and then by sending real drag and drop events to a page and to the frame. Files are to be
 * taken as a copy and opened only after the drop event has returned, so the test queues its
 * answers to the message boxes first and then waits for the messages. Pages belong to the shared
 * MainForm and are closed after each test.
 */
#include "PageFixture.h"
#include "TestMain.h"

#include "pages/FileCommands.h"
#include "platform/DroppedFiles.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// An empty list or text is left unset, so the data then lacks that format altogether. The caller
// owns the result and must keep it alive while events use it, since they hold only a pointer.
std::unique_ptr<QMimeData> dragOf(const QList<QUrl> &urls, const QString &text = QString())
{
    auto data = std::make_unique<QMimeData>();
    if (!urls.isEmpty())
        data->setUrls(urls);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

} // namespace

// Files dragged from a file manager onto the frame or one of its pages.
class FileDropsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, so page counts start from
    // none.
    void cleanup() { PageFixture::closeAllPages(); }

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
        QTest::newRow("remote only") << QList<QUrl> { QUrl("ftp://host/x.htm") } << QStringList();
        QTest::newRow("text only") << QList<QUrl>() << QStringList();
    }
    void carriesOnlyLocalFiles()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QStringList, files);
        // Text goes along in every row, which shows that it neither adds a file nor hides the
        // URLs.
        const auto data = dragOf(urls, QStringLiteral("some text"));
        QCOMPARE(droppedFiles(data.get()), files);
    }

    // Dropped onto a page, files open as pages through Open's own path: a file already
    // open gets Open's warning, a directory Open's error, and the page's text is untouched.
    void filesDroppedOnAPageOpenAsPages()
    {
        QTemporaryDir dir;
        const auto write = [&dir](const char *name) {
            const QString path = dir.filePath(QLatin1String(name));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("<P>\r\n");
            return path;
        };
        const QString first = write("first.htm");
        const QString second = write("second.htm");
        const QString folder = dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkdir(folder));
        FileCommands::OpenFile(*MainForm, first);
        QCOMPARE(MainForm->pageCount(), 1);
        TEditingForm *page = MainForm->pages().first();
        const QString text = page->SourcePage->memoText();

        // The second file's path travels as text too, so a page that took the drop as text would
        // change and fail the comparison below.
        const auto data = dragOf({ QUrl::fromLocalFile(second), QUrl::fromLocalFile(first),
                                   QUrl::fromLocalFile(folder) },
                                 second);
        QWidget *target = page->SourcePage->viewport();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        // A move is proposed, as a file manager may do, and the answer must turn it into a copy:
        // after an accepted move the source may delete its files.
        enter.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);

        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);
        // Two boxes will open, the warning for the file already open and the error for the folder.
        // Both answers are queued beforehand, as a modal box would otherwise hold up the test.
        Modal::respond(Modal::answer(QMessageBox::Ok));
        Modal::respond(Modal::answer(QMessageBox::Ok));
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        // Nothing opens while the drop is being answered.
        QCOMPARE(MainForm->pageCount(), 1);
        // Waiting runs the event loop, which lets the postponed opening happen.
        QTRY_COMPARE(Modal::messages().size(), 2);

        // Three items were dropped but only one page is added, for the second file.
        QCOMPARE(MainForm->pageCount(), 2);
        QCOMPARE(MainForm->pages().at(1)->FileName, second);
        QCOMPARE(page->SourcePage->memoText(), text);
        QCOMPARE(Modal::messages().at(0).text,
                 QStringLiteral("You have already opened this file."));
        QCOMPARE(Modal::messages().at(1).kind, Modal::MessageKind::Error);
        QVERIFY(Modal::messages().at(1).text.contains(folder));
    }

    void textDragIsLeftToThePage()
    {
        const auto data = dragOf({}, QStringLiteral("<B>"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        // The event starts out refused, so it could end accepted only if the frame took it.
        enter.ignore();
        QApplication::sendEvent(MainForm, &enter);
        QVERIFY(!enter.isAccepted());
    }
};

KRO_TEST(FileDropsTest)
#include "tst_filedrops.moc"
