// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/FileCommands.h"

#include "pages/FileChannels.h"
#include "pages/FilePaths.h"
#include "pages/PageFileWatch.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "pages/Recovery.h"
#include "platform/FileNames.h"
#include "platform/FormPrinter.h"
#include "platform/LineEnds.h"
#include "platform/Memo.h"
#include "platform/Modal.h"
#include "platform/PageSettings.h"
#include "platform/PendingMessages.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <new>

namespace FileCommands {
namespace {

const QString SourceFile = QStringLiteral("SourceFile");
const QString DefaultExtension = QStringLiteral("htm");
const QString AddedExtension = QStringLiteral(".HTM");
const char *const TooLarge = QT_TRANSLATE_NOOP(
    "FileCommands",
    "Sorry - this file is too large for KRO to display at this time.  Try splitting the "
    "file into smaller pieces, then working on each piece seperatly.");
const char *const RememberedName = "rememberedFileName";

// Why a page opened uncoloured, naming the limit it is over. The numbers are written the same
// way whatever the user's locale, as the rest of the program's English texts are.
QString uncolouredNote(const PageSettings &settings, bool small)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (small) {
        return QCoreApplication::translate(
                   "FileCommands",
                   "This page has a line over %1 characters and shows its markup "
                   "uncoloured (Edit, Colour Markup).")
            .arg(english.toString(settings.longLineLimit));
    }
    return QCoreApplication::translate(
               "FileCommands",
               "This page is over %1 MB and shows its markup uncoloured (Edit, Colour "
               "Markup).")
        .arg(english.toString(settings.colouringSizeLimit >> 20));
}

bool fitsInMemory(qint64 needed)
{
    const qint64 available = Memo::memoryAvailable();
    return available < 0 || needed <= available;
}

QString tooLargeForMemory(const QString &path, qint64 size)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return path + u'\n'
        + QCoreApplication::translate("FileCommands",
                                      "This file (%1) is too large to open in the memory "
                                      "available.")
              .arg(english.formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat));
}

// Only one load runs at a time: every load reads through the one channel "SourceFile".
bool loadRunning = false;

// The filter of the Open and Save dialogs, "caption|patterns|caption|patterns...", as the
// dialog's name filters. The captions show unchanged; "*.*" means every file, with or
// without a dot in its name.
QStringList nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            if (pattern == u"*.*")
                pattern = QStringLiteral("*");
        }
        filters.append(QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(u' ')));
    }
    return filters;
}

const QStringList &fileFilters()
{
    static const QStringList filters = nameFilters(QCoreApplication::translate(
        "FileCommands",
        "(*.*)     All files|*.*|(*.htm) HTML Page|*.htm|(*.txt)   Text|*.txt;*.doc"));
    return filters;
}

// The dialogs remember the file chosen last; they open in its directory with its name.
QString rememberedName(const QFileDialog *dialog)
{
    return dialog->property(RememberedName).toString();
}

void prepareDialog(QFileDialog *dialog, const QString &path)
{
    // The dialog lists no folder whose name is not UTF-8: it opens in the nearest one above.
    QString directory = FilePaths::directoryForDialog(path);
    while (FileNames::hasRawBytes(directory))
        directory = FilePaths::directoryForDialog(directory);
    if (!directory.isEmpty())
        dialog->setDirectory(directory);
    dialog->selectFile(FileNames::readable(FilePaths::namePart(path)));
}

// Shows dialog; gives the chosen file, or an empty text when it was cancelled.
QString chooseFile(QFileDialog *dialog)
{
    if (Modal::exec(dialog) != QDialog::Accepted)
        return {};
    // The dialog lists no name that is not UTF-8 (Qt skips them); typed as it shows here or
    // in other programs, it is found.
    QString chosen = FilePaths::existingName(dialog->selectedFiles().value(0));
    // U+FFFD stands for bytes a program could not read: left in a name that names nothing,
    // it cannot tell which file was meant, and must not make another beside it.
    if (chosen.contains(QChar::ReplacementCharacter) && !FilePaths::exists(chosen)) {
        Modal::message(Modal::MessageKind::Error,
                       FileNames::readable(chosen)
                           + QCoreApplication::translate(
                               "FileCommands",
                               "\nThis name holds \uFFFD in place of characters that could not "
                               "be read, so it names no file here, or several. Nothing was "
                               "opened or saved: type the name as the page's title shows it."),
                       QMessageBox::Ok);
        return {};
    }
    dialog->setProperty(RememberedName, chosen);
    return chosen;
}

// The caption of a page read from or saved to path. Where the file system ignores case
// the full path is in capitals, which the caption shows in small letters.
QString captionFor(const QString &path)
{
    const QString name = FileNames::readable(FilePaths::namePart(path));
    return FilePaths::hostLetterCase() == FilePaths::LetterCase::Upper ? name.toLower() : name;
}

bool confirmReplace(const QString &path)
{
    if (!FilePaths::exists(path))
        return true;
    const auto answer = Modal::message(
        Modal::MessageKind::Warning,
        FileNames::readable(path)
            + QCoreApplication::translate("FileCommands",
                                          "\nThis file already exists.\nReplace existing file?"),
        QMessageBox::Yes | QMessageBox::Cancel);
    return answer == QMessageBox::Yes;
}

// Another program may have written, replaced or deleted the page's file since it was read
// or saved; a deleted file is simply written again.
bool confirmChangedOnDisk(const PageWindow &page, const QString &path)
{
    if (!fileChangedOnDisk(page, path))
        return true;
    const auto answer
        = Modal::message(Modal::MessageKind::Warning,
                         FileNames::readable(path)
                             + QCoreApplication::translate(
                                 "FileCommands",
                                 "\nThis file has been changed by another program since "
                                 "it was opened or last saved.\nReplace it with this page?"),
                         QMessageBox::Yes | QMessageBox::Cancel);
    return answer == QMessageBox::Yes;
}

// The memo's document as it stores it: UTF-8 with CR LF line ends, NUL characters included.
// Saving F: the Save dialog as last used, then the question before replacing a file.
QString chooseSaveName(PageHost &frame)
{
    prepareDialog(frame.saveFileDialog(), rememberedName(frame.saveFileDialog()));
    QString chosen = chooseFile(frame.saveFileDialog());
    if (chosen.isEmpty() || !confirmReplace(chosen))
        return {};
    return chosen;
}

void openPage(PageHost &frame, const QString &fileName)
{
    auto *page = frame.newPage();
    bool ok = false;
    loadPage(fileName, ok, *page);
    if (ok) {
        page->subWindow()->show();
        frame.setPageCommandsEnabled(true);
        frame.setFileCommandsEnabled(true);
    }
}

bool failLoad(PageWindow &page, const QString &message)
{
    if (!message.isEmpty())
        Modal::message(Modal::MessageKind::Error, message, QMessageBox::Ok);
    page.memo->clearMemo();
    page.host().showStatus(QString());
    page.closePage();
    return false;
}

bool loadInto(const QString &fileName, PageWindow &page)
{
    PageHost &frame = page.host();
    Memo &memo = *page.memo;
    page.fileName = FilePaths::fullPath(fileName);
    frame.showStatus(QCoreApplication::translate("FileCommands", "Loading File..."));
    Platform::dispatchPendingMessages();

    // Refused before reading: the file, its text and the memo's copy of it would not fit.
    const qint64 fileSize = QFileInfo(page.fileName).size();
    if (!fitsInMemory(fileSize + fileSize + Memo::memoryNeeded(fileSize, 0)))
        return failLoad(page, tooLargeForMemory(page.fileName, fileSize));
    TextFileError error;
    FileChannels::openChannel(page.fileName, SourceFile, FileChannels::TextKind,
                              FileChannels::ReadMode, &error);
    auto *channel = static_cast<FileChannels::TextChannel *>(FileChannels::findChannel(SourceFile));
    if (!channel) {
        return failLoad(page,
                        error.code == EFBIG ? QCoreApplication::translate("FileCommands", TooLarge)
                                            : error.message(QCoreApplication::translate(
                                                "FileCommands", "This file cannot be opened.")));
    }
    QByteArray text = channel->takeDocument();
    page.fileFormat = channel->format();
    FileChannels::closeChannel(SourceFile);
    // The text is measured once for the limits, the colouring and the memo's scroll range.
    const PageSettings &settings = frame.settings();
    const LineWidths widest = widestLine(text, settings.tabWidth);
    if (const qsizetype longest = widest.bytes; longest > LongestLineLimit) {
        return failLoad(
            page,
            QCoreApplication::translate(
                "FileCommands",
                "%1\nThis file has a line of %2 MB. KRO shows lines of up to %3 MB: break the "
                "line into shorter ones (another tool can wrap it, or format the page) and open "
                "it again.")
                .arg(FileNames::readable(page.fileName))
                .arg(double(longest) / (1 << 20), 0, 'f', 1)
                .arg(LongestLineLimit >> 20));
    }

    // A large page, or one with a very long line, opens uncoloured: colouring it would slow
    // every scroll and edit.
    // Shown, its longest line is laid out whole.
    if (!fitsInMemory(Memo::memoryNeeded(text.size(), widest.bytes)))
        return failLoad(page, tooLargeForMemory(page.fileName, fileSize));
    const bool small = text.size() <= settings.colouringSizeLimit;
    const bool coloured = small && widest.columns <= settings.longLineLimit;
    memo.setColouring(coloured);
    bool held = true;
    try {
        Memo::RepaintHold hold(memo);
        memo.setDocumentUtf8(text, widest.columns);
    } catch (const std::bad_alloc &) {
        held = false;
    }
    text = QByteArray();
    if (!held)
        return failLoad(page, QCoreApplication::translate("FileCommands", TooLarge));
    if (memo.lineCount() == 0)
        return failLoad(page, QString());

    memo.setSelectionStart(0);
    page.setCaption(captionFor(page.fileName));
    frame.updateEditMenus();
    QStringList notes;
    if (!page.fileFormat.unfitCharset.isEmpty()) {
        notes << QCoreApplication::translate(
                     "FileCommands",
                     "Declared charset %1 does not fit this file; read as Windows-1252")
                     .arg(QString::fromLatin1(page.fileFormat.unfitCharset));
    }
    if (!coloured)
        notes << uncolouredNote(settings, small);
    frame.showStatus(notes.join(QStringLiteral("  ")));
    memo.setModified(false);
    page.refreshStatus();
    frame.fileWatch().follow(page);
    return true;
}

} // namespace

void loadPage(const QString &fileName, bool &ok, PageWindow &page)
{
    ok = false;
    // Only one load runs at a time; a page made for a second one does not stay behind empty.
    if (loadRunning) {
        page.memo->clearMemo();
        page.closePage();
        return;
    }
    loadRunning = true;
    ok = loadInto(fileName, page);
    loadRunning = false;
}

bool savePage(const QString &fileName, PageWindow &page)
{
    PageHost &frame = page.host();
    frame.showStatus(QCoreApplication::translate("FileCommands", "Saving File..."));
    if (!confirmChangedOnDisk(page, fileName)) {
        frame.showStatus(QString());
        return false;
    }
    LineEndMap written;
    qsizetype references = 0;
    const QByteArray bytes
        = TextCodec::encode(page.memo->documentUtf8(), page.fileFormat, &written, &references);
    FileIdentity identity;
    TextFileError error;
    if (!DurableFile::write(fileName, bytes, identity, error)) {
        Modal::message(Modal::MessageKind::Error,
                       error.message(QCoreApplication::translate("FileCommands",
                                                                 "This file could not be saved.")),
                       QMessageBox::Ok);
        return false;
    }
    frame.showStatus(references == 0
                         ? QString()
                         : QCoreApplication::translate(
                               "FileCommands",
                               "Saved in %1: %n character(s) it cannot hold written as &#N;",
                               nullptr, int(references))
                               .arg(TextCodec::displayName(page.fileFormat)));
    page.memo->setModified(false);
    page.recovery->discard();
    page.fileName = fileName;
    page.minutesSinceSave = 0;
    page.fileFormat.identityPath = fileName;
    page.fileFormat.identity = identity;
    page.fileFormat.digest = ContentDigest::of(bytes);
    if (!page.fileFormat.lineEnds.isEmpty())
        page.fileFormat.lineEnds = std::move(written);
    page.refreshStatus();
    frame.fileWatch().follow(page);
    return true;
}

bool fileChangedOnDisk(const PageWindow &page, const QString &path)
{
    return fileChangedOnDisk(page.fileFormat, path.isEmpty() ? page.fileName : path);
}

bool fileChangedOnDisk(const TextFileFormat &format, const QString &file)
{
    if (!format.identity.known || file.isEmpty()
        || FilePaths::fullPath(format.identityPath) != FilePaths::fullPath(file))
        return false;
    const FileIdentity now = DurableFile::identityOf(file);
    if (!now.known || format.identity.unchangedIn(now))
        return false;
    if (!format.digest.known() || now.size != format.identity.size)
        return true;
    // Touched, its permissions changed, or rewritten with its size and time put back: only
    // the content tells. An unreadable file counts as changed.
    const QByteArray onDisk = ContentDigest::ofFile(file, now.size).value();
    return onDisk.isEmpty() || onDisk != format.digest.value();
}

QString pageFullPath(const PageWindow &page)
{
    if (page.fileName.isEmpty())
        return FilePaths::currentDirectory() + FilePaths::separator(FilePaths::hostStyle());
    return FilePaths::fullPath(page.fileName);
}

namespace {
void prepareFileDialog(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(DefaultExtension);
    // The captions show as they are; the patterns they carry are the dialog's own.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(fileFilters());
    dialog.setFileMode(QFileDialog::AnyFile);
}
} // namespace

void prepareOpenDialog(QFileDialog &dialog)
{
    prepareFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowTitle(QCoreApplication::translate("FileCommands", "Open"));
    // The dialog would add the default extension to every typed name; openFile adds it only
    // when the name as typed names no file.
    dialog.setDefaultSuffix(QString());
    dialog.selectNameFilter(fileFilters().at(1));
}

void prepareSaveDialog(QFileDialog &dialog)
{
    prepareFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setWindowTitle(QCoreApplication::translate("FileCommands", "Save As"));
    // The commands ask before replacing a file themselves.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectNameFilter(fileFilters().at(0));
    // The name Save As starts from before any file was chosen.
    dialog.setProperty(RememberedName, QStringLiteral("*.htm"));
    dialog.selectFile(QStringLiteral("*.htm"));
}

void firstPaint(PageHost &frame, const QStringList &commandLineFiles)
{
    for (const QString &argument : commandLineFiles) {
        if (FilePaths::exists(argument))
            openPage(frame, argument);
    }
}

void openFile(PageHost &frame)
{
    if (loadRunning)
        return;
    prepareDialog(frame.openFileDialog(), rememberedName(frame.openFileDialog()));
    QString chosen = chooseFile(frame.openFileDialog());
    if (chosen.isEmpty())
        return;
    if (!FilePaths::exists(chosen) && FilePaths::extension(chosen).isEmpty()) {
        chosen += QLatin1Char('.') + DefaultExtension;
        frame.openFileDialog()->setProperty(RememberedName, chosen);
    }
    openNamedFile(frame, chosen);
}

void openNamedFile(PageHost &frame, const QString &fileName)
{
    if (loadRunning)
        return;
    for (PageWindow *page : frame.pages()) {
        if (FilePaths::sameFile(page->fileName, fileName)) {
            Modal::message(
                Modal::MessageKind::Warning,
                QCoreApplication::translate("FileCommands", "You have already opened this file."),
                QMessageBox::Ok);
            // The page the user asked for comes to the front, restored when minimised.
            if (page->isOpen()) {
                if (page->subWindow()->isMinimized())
                    page->subWindow()->showNormal();
                frame.mdiArea()->setActiveSubWindow(page->subWindow());
            }
            return;
        }
    }
    if (!FilePaths::exists(fileName)
        && Modal::message(Modal::MessageKind::Confirmation,
                          FileNames::readable(fileName)
                              + QCoreApplication::translate(
                                  "FileCommands", "\nThis file does not exist.\nCreate the file?"),
                          QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return;
    openPage(frame, fileName);
}

bool saveFile(PageHost &frame)
{
    PageWindow *page = frame.activePage();
    if (!page)
        return false;
    const QString path = pageFullPath(*page);
    if (!FilePaths::namePart(path).isEmpty()) {
        frame.saveFileDialog()->setProperty(RememberedName, path);
        return savePage(path, *page);
    }
    prepareDialog(frame.saveFileDialog(), rememberedName(frame.saveFileDialog()));
    frame.saveFileDialog()->selectFile(QStringLiteral("*.htm"));
    const QString chosen = chooseFile(frame.saveFileDialog());
    if (chosen.isEmpty())
        return false;
    QString name = FilePaths::fullPath(chosen);
    if (FilePaths::extension(name).isEmpty())
        name += AddedExtension;
    // The name may carry an extension the user never typed; replacing a file needs a Yes.
    if (!confirmReplace(name) || !savePage(name, *page))
        return false;
    frame.saveFileDialog()->setProperty(RememberedName, name);
    page->setCaption(captionFor(name));
    return true;
}

namespace {

// Save All goes on past a page whose saving the user cancelled, not past a failed write.
enum class Outcome { Saved, Cancelled, Failed };

Outcome saveAs(PageHost &frame, PageWindow &page)
{
    if (loadRunning)
        return Outcome::Cancelled;
    const QString chosen = chooseSaveName(frame);
    if (chosen.isEmpty())
        return Outcome::Cancelled;
    if (!savePage(chosen, page))
        return Outcome::Failed;
    FileChannels::closeChannel(SourceFile);

    // The page is read back from the file just written, as the file now holds it.
    Memo &memo = *page.memo;
    const qsizetype selStart = memo.selectionStart();
    const qsizetype selLength = memo.selectionLength();
    memo.clearMemo();
    bool ok = false;
    loadPage(chosen, ok, page);
    if (ok) {
        memo.setSelectionStart(selStart);
        memo.setSelectionLength(selLength);
    }
    return Outcome::Saved;
}

} // namespace

bool saveFileAs(PageHost &frame)
{
    PageWindow *page = frame.activePage();
    return page && saveAs(frame, *page) == Outcome::Saved;
}

void saveAllFiles(PageHost &frame)
{
    for (PageWindow *page : frame.pages()) {
        if (!page->isOpen())
            continue;
        QString path = pageFullPath(*page);
        if (FilePaths::namePart(path).isEmpty()) {
            // The Save dialog is shown for the page it names.
            frame.mdiArea()->setActiveSubWindow(page->subWindow());
            if (saveAs(frame, *page) == Outcome::Failed)
                return;
            continue;
        }
        frame.saveFileDialog()->setProperty(RememberedName, path);
        if (FilePaths::extension(path).isEmpty()) {
            path += AddedExtension;
            // The added extension may name a file of its own that the user never chose.
            if (!confirmReplace(path))
                continue;
        }
        if (!savePage(path, *page))
            return;
    }
}

void saveCopyAs(PageHost &frame)
{
    PageWindow *page = frame.activePage();
    if (!page)
        return;
    const QString chosen = chooseSaveName(frame);
    if (!chosen.isEmpty())
        savePage(chosen, *page);
}

void printPages(PageHost &frame)
{
    QPrintDialog dialog(frame.printer(), frame.frameWindow());
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (Modal::exec(&dialog) != QDialog::Accepted)
        return;
    if (!FormPrinter::print(*frame.printArea(), *frame.printer())) {
        Modal::message(
            Modal::MessageKind::Error,
            QCoreApplication::translate("FileCommands", "The picture could not be printed.\n%1")
                .arg(frame.printer()->outputFileName().isEmpty()
                         ? frame.printer()->printerName()
                         : frame.printer()->outputFileName()),
            QMessageBox::Ok);
    }
}

// The printer set-up: the print dialog's choice of printer, output file and printer and
// page properties, confirmed with OK and printing nothing. OK sets the frame's printer, so
// the next Print starts from that choice; with no printer installed it offers a PDF file.
void printSetup(PageHost &frame)
{
    QPrintDialog dialog(frame.printer(), frame.frameWindow());
    dialog.setObjectName(QStringLiteral("PrintSetupDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("FileCommands", "Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        if (auto *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("FileCommands", "OK"));
    }
    Modal::exec(&dialog);
}

} // namespace FileCommands
