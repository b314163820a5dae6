#include "PageFixture.h"
#include "TestMain.h"

#include "pages/FileChannels.h"
#include "pages/FileCommands.h"
#include "platform/Panel.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A user going to the folder of path in a file dialog, typing its name and accepting.
Modal::Responder choose(const QString &path)
{
    return [path](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        const QFileInfo info(path);
        files->setDirectory(info.path());
        auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(info.fileName());
        dialog->accept();
    };
}

int failingSync(int)
{
    errno = EIO;
    return -1;
}

} // namespace

class FileCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        TextFile::resetHooks();
        PageFixture::closeAllPages();
    }

    void dialogsCarryTheFilter();
    void commandLineOpensEachExistingFile();
    void loadAndSaveKeepTheFile();
    void openRefusesTheSameFileTwice();
    void openReportsWhatCannotBeRead();
    void firstSaveAsksBeforeReplacing();
    void saveAsAsksThenReadsBack();
    void saveCopyAsThenSaveWritesTheCopy();
    void saveAllAsksForNeverSavedPage();
    void changedOnDiskAsksFirst();
    void failedSaveKeepsPageModified();
    void printsTheFrameToPdf();

private:
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(bytes);
        return path;
    }
    TEditingForm *load(const QString &path)
    {
        auto *page = new TEditingForm(*MainForm);
        bool ok = false;
        FileCommands::LoadPage(path, ok, *page);
        return ok ? page : nullptr;
    }
    QTemporaryDir dir;
};

void FileCommandsTest::dialogsCarryTheFilter()
{
    const QStringList filters = MainForm->OpenDialog()->nameFilters();
    QCOMPARE(filters.size(), 3);
    QCOMPARE(filters.at(0), QStringLiteral("(*.*) All files (*)"));
    QCOMPARE(filters.at(2), QStringLiteral("(*.txt) Text (*.txt *.doc)"));
    QVERIFY(filters.at(1).startsWith(MainForm->OpenDialog()->selectedNameFilter()));
    QVERIFY(filters.at(0).startsWith(MainForm->SaveDialog()->selectedNameFilter()));
    QCOMPARE(MainForm->SaveDialog()->defaultSuffix(), QStringLiteral("htm"));
}

void FileCommandsTest::commandLineOpensEachExistingFile()
{
    const QString a = file(QStringLiteral("a.htm"), "A\r\n");
    const QString b = file(QStringLiteral("b.htm"), "B\r\n");
    const QString empty = file(QStringLiteral("empty.htm"), "");
    MainForm->commandLineFiles = { a, dir.filePath(QStringLiteral("missing.htm")), empty, b, a };
    MainForm->FirstPaintDone = false;
    FileCommands::FormPaint(*MainForm);
    QVERIFY(MainForm->FirstPaintDone);
    QCOMPARE(MainForm->pageCount(), 3);
    QStringList names;
    for (auto *page : MainForm->pages())
        names << page->FileName;
    QCOMPARE(names, QStringList({ a, b, a }));
    QCOMPARE(MainForm->activePage()->FileName, a);
    QVERIFY(Modal::messages().isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing.htm"))));

    FileCommands::FormPaint(*MainForm);
    QCOMPARE(MainForm->pageCount(), 3);
    MainForm->commandLineFiles.clear();
}

// An LF file in Windows-1252 with a Ctrl-Z inside and no final line end: the page shows its
// lines, and saving writes every byte back, adding only the final line end.
void FileCommandsTest::loadAndSaveKeepTheFile()
{
    const QString path = file(QStringLiteral("old.txt"), QByteArray("caf\xe9\nx\x1ay\0z\nend", 14));
    TEditingForm *page = load(path);
    QVERIFY(page);
    Memo &memo = *page->SourcePage;
    QCOMPARE(memo.lineCount(), 3);
    QCOMPARE(memo.lineText(0), QStringLiteral("caf\u00e9"));
    QCOMPARE(page->caption(), QStringLiteral("old.txt"));
    QVERIFY(!memo.Modified());
    QCOMPARE(MainForm->StatusLine->Caption(), QString());

    MainForm->mdiArea()->setActiveSubWindow(page->subWindow());
    QVERIFY(FileCommands::FileSave(*MainForm));
    QCOMPARE(contents(path), QByteArray("caf\xe9\nx\x1ay\0z\nend\n", 15));

    memo.setSelStart(memo.textLength());
    memo.setSelText(QStringLiteral("\u0101"));
    QVERIFY(FileCommands::FileSave(*MainForm));
    QVERIFY(contents(path).endsWith("end\n&#257;"));
    QVERIFY(!memo.Modified());
}

void FileCommandsTest::openRefusesTheSameFileTwice()
{
    const QString path = file(QStringLiteral("twice.htm"), "<P>\r\n");
    const QString link = dir.filePath(QStringLiteral("link.htm"));
    QFile::link(path, link);
    Modal::respond(choose(path));
    FileCommands::FileOpen(*MainForm);
    QCOMPARE(MainForm->pageCount(), 1);

    Modal::respond(choose(dir.path() + QStringLiteral("/./twice.htm")));
    Modal::respond(Modal::answer(QMessageBox::Ok));
    FileCommands::FileOpen(*MainForm);
    Modal::respond(choose(link));
    Modal::respond(Modal::answer(QMessageBox::Ok));
    FileCommands::FileOpen(*MainForm);
    QCOMPARE(MainForm->pageCount(), 1);
    QCOMPARE(Modal::messages().size(), 2);
    QCOMPARE(Modal::messages().at(1).text, QStringLiteral("You have already opened this file."));
    QCOMPARE(Modal::messages().at(1).kind, Modal::MessageKind::Warning);
}

void FileCommandsTest::openReportsWhatCannotBeRead()
{
    const QString fifo = dir.filePath(QStringLiteral("pipe.htm"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Modal::respond(choose(fifo));
    Modal::respond(Modal::answer(QMessageBox::Ok));
    FileCommands::FileOpen(*MainForm);
    QCOMPARE(MainForm->pageCount(), 0);
    QCOMPARE(Modal::messages().last().kind, Modal::MessageKind::Error);
    QVERIFY(Modal::messages().last().text.contains(fifo));
    QVERIFY(!QFileInfo(fifo).isFile());

    Modal::respond(Modal::answer(QMessageBox::Ok));
    QVERIFY(!load(QStringLiteral("/dev/zero")));
    QCOMPARE(MainForm->pageCount(), 0);
    QVERIFY(Modal::messages().last().text.contains(QStringLiteral("/dev/zero")));
    QCOMPARE(MainForm->StatusLine->Caption(), QString());
}

void FileCommandsTest::firstSaveAsksBeforeReplacing()
{
    const QString existing = file(QStringLiteral("name.htm"), "keep me\r\n");
    TEditingForm *page = PageFixture::newPage(QStringLiteral("<HTML>\r\n"));
    page->SourcePage->SetModified(true);

    Modal::respond(choose(dir.filePath(QStringLiteral("name"))));
    Modal::respond(Modal::answer(QMessageBox::Cancel));
    QVERIFY(!FileCommands::FileSave(*MainForm));
    QCOMPARE(Modal::messages().last().text,
             existing + QStringLiteral("\nThis file already exists.\nReplace existing file?"));
    QCOMPARE(contents(existing), QByteArray("keep me\r\n"));
    QVERIFY(page->SourcePage->Modified());

    Modal::respond(choose(dir.filePath(QStringLiteral("name"))));
    Modal::respond(Modal::answer(QMessageBox::Yes));
    QVERIFY(FileCommands::FileSave(*MainForm));
    QCOMPARE(contents(existing), QByteArray("<HTML>\r\n"));
    QCOMPARE(page->FileName, existing);
    QCOMPARE(page->caption(), QStringLiteral("name.htm"));
    QVERIFY(!page->SourcePage->Modified());
}

void FileCommandsTest::saveAsAsksThenReadsBack()
{
    const QString target = file(QStringLiteral("target.htm"), "old\r\n");
    TEditingForm *page = PageFixture::newPage(QStringLiteral("one\r\ntwo\r\n"));
    page->SourcePage->setSelStart(5);
    page->SourcePage->setSelLength(3);

    Modal::respond(choose(target));
    Modal::respond(Modal::answer(QMessageBox::Cancel));
    QVERIFY(!FileCommands::FileSaveAs(*MainForm));
    QCOMPARE(contents(target), QByteArray("old\r\n"));

    Modal::respond(choose(target));
    Modal::respond(Modal::answer(QMessageBox::Yes));
    QVERIFY(FileCommands::FileSaveAs(*MainForm));
    QCOMPARE(contents(target), QByteArray("one\r\ntwo\r\n"));
    QCOMPARE(page->FileName, target);
    QCOMPARE(page->caption(), QStringLiteral("target.htm"));
    QCOMPARE(page->SourcePage->SelStart(), 5);
    QCOMPARE(page->SourcePage->SelText(), QStringLiteral("two"));
    QVERIFY(!FileChannels::FindChannel(QStringLiteral("SourceFile")));
}

void FileCommandsTest::saveCopyAsThenSaveWritesTheCopy()
{
    const QString original = file(QStringLiteral("original.htm"), "text\r\n");
    TEditingForm *page = load(original);
    QVERIFY(page);
    MainForm->mdiArea()->setActiveSubWindow(page->subWindow());
    const QString copy = dir.filePath(QStringLiteral("copy.htm"));
    Modal::respond(choose(copy));
    FileCommands::FileSaveCopyAsItemClick(*MainForm);
    QCOMPARE(contents(copy), QByteArray("text\r\n"));
    QCOMPARE(page->caption(), QStringLiteral("original.htm"));

    page->SourcePage->setSelText(QStringLiteral("more "));
    QVERIFY(FileCommands::FileSave(*MainForm));
    QCOMPARE(contents(copy), QByteArray("more text\r\n"));
    QCOMPARE(contents(original), QByteArray("text\r\n"));
}

void FileCommandsTest::saveAllAsksForNeverSavedPage()
{
    TEditingForm *fresh = PageFixture::newPage(QStringLiteral("fresh\r\n"));
    TEditingForm *named = load(file(QStringLiteral("noext"), "named\n"));
    QVERIFY(named);
    MainForm->mdiArea()->setActiveSubWindow(named->subWindow());
    const QString freshPath = dir.filePath(QStringLiteral("fresh.htm"));
    Modal::respond(choose(freshPath));
    FileCommands::FileSaveAllItemClick(*MainForm);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(Modal::unansweredDialogs(), 0);
    QCOMPARE(contents(freshPath), QByteArray("fresh\r\n"));
    QCOMPARE(fresh->FileName, freshPath);
    QCOMPARE(contents(dir.filePath(QStringLiteral("noext.HTM"))), QByteArray("named\n"));
    QCOMPARE(named->FileName, dir.filePath(QStringLiteral("noext.HTM")));
}

void FileCommandsTest::changedOnDiskAsksFirst()
{
    const QString path = file(QStringLiteral("shared.htm"), "mine\r\n");
    TEditingForm *page = load(path);
    QVERIFY(page);
    MainForm->mdiArea()->setActiveSubWindow(page->subWindow());
    QTest::qWait(10);
    file(QStringLiteral("shared.htm"), "theirs, longer\r\n");
    page->SourcePage->setSelText(QStringLiteral("edited "));

    Modal::respond(Modal::answer(QMessageBox::Cancel));
    QVERIFY(!FileCommands::FileSave(*MainForm));
    QVERIFY(Modal::messages().last().text.startsWith(path + u'\n'));
    QCOMPARE(contents(path), QByteArray("theirs, longer\r\n"));
    QVERIFY(page->SourcePage->Modified());

    Modal::respond(Modal::answer(QMessageBox::Yes));
    QVERIFY(FileCommands::FileSave(*MainForm));
    QCOMPARE(contents(path), QByteArray("edited mine\r\n"));

    // A deleted file is written again without a question.
    QFile::remove(path);
    page->SourcePage->setSelStart(0);
    page->SourcePage->setSelText(QStringLiteral("again "));
    const auto asked = Modal::messages().size();
    QVERIFY(FileCommands::FileSave(*MainForm));
    QCOMPARE(Modal::messages().size(), asked);
    QCOMPARE(contents(path), QByteArray("again edited mine\r\n"));
}

void FileCommandsTest::failedSaveKeepsPageModified()
{
    const QString path = file(QStringLiteral("sync.htm"), "old\r\n");
    TEditingForm *page = load(path);
    QVERIFY(page);
    MainForm->mdiArea()->setActiveSubWindow(page->subWindow());
    page->SourcePage->setSelText(QStringLiteral("new "));
    TextFile::hooks().fsync = &failingSync;
    Modal::respond(Modal::answer(QMessageBox::Ok));
    QVERIFY(!FileCommands::FileSave(*MainForm));
    QCOMPARE(Modal::messages().last().kind, Modal::MessageKind::Error);
    QVERIFY(Modal::messages().last().text.contains(path));
    QCOMPARE(contents(path), QByteArray("old\r\n"));
    QVERIFY(page->SourcePage->Modified());
    QCOMPARE(page->FileName, path);
    QCOMPARE(MainForm->StatusLine->Caption(), QStringLiteral("Saving File..."));
    MainForm->StatusLine->setCaption(QString());
}

void FileCommandsTest::printsTheFrameToPdf()
{
    PageFixture::newPage(QStringLiteral("<P>page text</P>\r\n"));
    const QString pdf = dir.filePath(QStringLiteral("frame.pdf"));
    Modal::respond([pdf](QDialog *dialog) {
        MainForm->printer()->setOutputFormat(QPrinter::PdfFormat);
        MainForm->printer()->setOutputFileName(pdf);
        dialog->done(QDialog::Accepted);
    });
    FileCommands::FilePrint(*MainForm);
    QVERIFY(contents(pdf).startsWith("%PDF"));
    QVERIFY(QFileInfo(pdf).size() > 1000);
    MainForm->printer()->setOutputFileName(QString());
}

KRO_TEST(FileCommandsTest)
#include "tst_filecommands.moc"
