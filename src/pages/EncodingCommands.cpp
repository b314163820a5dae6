// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/EncodingCommands.h"

#include "pagefile/CharsetDeclaration.h"
#include "pagefile/DurableFile.h"
#include "pages/EncodingDialog.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "pages/Recovery.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QCoreApplication>

namespace EncodingCommands {
namespace {

// Carries out the two charset commands on the frame's active page. Both turn a chosen name into a
// format through formatNamed and leave the page untouched while their own questions are open.
// Reopening decodes the file's bytes into a local document first and replaces the memo's text only
// once that has worked. Saving edits the declaration in the memo, puts the new format in the
// page's fileFormat and then calls frame.saveFile(), so the format must be set before that call;
// when the save fails, both changes are taken back.
QString tr(const char *text)
{
    return QCoreApplication::translate("EncodingCommands", text);
}

// The named encoding as a page's format, or false after telling the user.
bool formatNamed(const QString &name, TextFormat &format)
{
    // The name is looked up in lower case, so "KOI8-R" and "koi8-r" are one request.
    if (TextCodec::encodingNamed(name.toLatin1().toLower(), format))
        return true;
    Modal::message(Modal::MessageKind::Error,
                   tr("KRO does not know the charset \"%1\", or cannot keep HTML in it.").arg(name),
                   QMessageBox::Ok);
    return false;
}

QString askName(PageHost &frame, const QString &caption, const QString &question,
                const QString &current)
{
    EncodingDialog dialog(frame.frameWindow());
    dialog.setQuestion(caption, question, current);
    // A cancelled dialog gives an empty name, which both commands take as a reason to stop without
    // a message.
    if (Modal::exec(&dialog) != QDialog::Accepted)
        return {};
    return dialog.chosenName();
}

// The name a page's declaration gives for an encoding.
QByteArray declaredName(const TextFormat &format)
{
    // Both UTF-16 byte orders are declared as "utf-16"; the byte-order mark in the saved file
    // tells them apart.
    switch (format.encoding) {
    case TextEncoding::Utf8:
        return "utf-8";
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return "utf-16";
    case TextEncoding::Windows1252:
        return "windows-1252";
    case TextEncoding::Charset:
        return format.charset;
    }
    return {};
}

// Whether the declared name already stands for the format's encoding.
bool declares(const QByteArray &name, const TextFormat &format)
{
    TextFormat named;
    // "utf-16" names no byte order, so it is settled before the lookup and fits either one.
    if (name.toLower() == "utf-16")
        return format.encoding == TextEncoding::Utf16LittleEndian
            || format.encoding == TextEncoding::Utf16BigEndian;
    // Formats can share TextEncoding::Charset and differ only in charset, so both fields must
    // agree.
    return TextCodec::encodingNamed(name.toLower(), named) && named.encoding == format.encoding
        && named.charset == format.charset;
}

} // namespace

void reopenWithEncoding(PageHost &frame, const QString &name)
{
    PageWindow *page = frame.activePage();
    if (!page)
        return;
    if (page->fileName.isEmpty()) {
        Modal::message(Modal::MessageKind::Information,
                       tr("This page has not been saved yet, so there is no file to read again."),
                       QMessageBox::Ok);
        return;
    }
    const QString chosen = name.isEmpty()
        ? askName(frame, tr("Reopen with Encoding"), tr("Read the file again as:"),
                  TextCodec::displayName(page->fileFormat))
        : name;
    // The copy starts from the page's own format because formatNamed sees only its TextFormat
    // part; the page keeps its old format until the file has been decoded.
    TextFileFormat format = page->fileFormat;
    if (chosen.isEmpty() || !formatNamed(chosen, format))
        return;
    // An unmodified page is read again without a question; any answer but Yes returns before the
    // file is touched.
    if (page->memo->isModified()
        && Modal::message(Modal::MessageKind::Confirmation,
                          tr("%1\nReading the file again loses the changes made since it was "
                             "last saved.\nReopen it?")
                              .arg(page->fileName),
                          QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return;
    QByteArray bytes;
    FileIdentity identity;
    TextFileError error;
    if (!DurableFile::read(page->fileName, bytes, identity, error)) {
        Modal::message(Modal::MessageKind::Error, error.message(tr("This file cannot be opened.")),
                       QMessageBox::Ok);
        return;
    }
    QByteArray document;
    // The bytes are handed over, as nothing needs them afterwards. On failure only local values
    // have changed, so the memo and the page's format still belong together.
    if (!TextCodec::decodeIn(std::move(bytes), format, document)) {
        Modal::message(Modal::MessageKind::Error,
                       tr("%1\nThis file is not all valid %2 text; it stays as it was read.")
                           .arg(page->fileName, TextCodec::displayName(format)),
                       QMessageBox::Ok);
        return;
    }
    Memo &memo = *page->memo;
    // The caret is remembered by line, since the same bytes read in another charset can give a
    // different number of characters before it.
    const qsizetype line = memo.lineFromChar(memo.selectionStart());
    {
        Memo::RepaintHold hold(memo);
        memo.setDocumentUtf8(document);
    }
    memo.setSelectionStart(memo.lineIndex(qMin(line, memo.lineCount() - 1)));
    // The path and the identity are set together, because fileChangedOnDisk ignores an identity
    // noted for a different path.
    format.identityPath = page->fileName;
    format.identity = identity;
    page->fileFormat = format;
    memo.setModified(false);
    page->recovery->discard();
    page->minutesSinceSave = 0;
    frame.showStatus(tr("Read again as %1.").arg(TextCodec::displayName(format)));
    page->refreshStatus();
}

bool saveWithEncoding(PageHost &frame)
{
    PageWindow *page = frame.activePage();
    if (!page)
        return false;
    const QString chosen = askName(frame, tr("Save with Encoding"), tr("Save the page as:"),
                                   TextCodec::displayName(page->fileFormat));
    // Kept so that a failed save can put the old encoding, charset and mark back.
    const TextFileFormat before = page->fileFormat;
    TextFileFormat format = before;
    if (chosen.isEmpty() || !formatNamed(chosen, format))
        return false;
    // Only a UTF-16 file with its mark reads back as UTF-16; no other takes one.
    format.byteOrderMark = format.encoding == TextEncoding::Utf16LittleEndian
        || format.encoding == TextEncoding::Utf16BigEndian;

    Memo &memo = *page->memo;
    const QByteArrayView document = memo.documentUtf8();
    const CharsetDeclaration::Found declared = CharsetDeclaration::find(document);
    qsizetype at = -1;
    QString oldName;
    const QString newName = QString::fromLatin1(declaredName(format));
    // A declaration that already fits is left as written, capitals included, and nothing is asked;
    // at then stays -1, which later means there is no edit to allow for or undo.
    if (declared.isFound() && !declares(declared.name, format)) {
        oldName = QString::fromUtf8(declared.name);
        if (Modal::message(Modal::MessageKind::Confirmation,
                           tr("The page declares its charset as \"%1\".\nThe declaration will "
                              "say \"%2\", and the page is saved in %3.")
                               .arg(oldName, newName, TextCodec::displayName(format)),
                           QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
            return false;
        // declared.start counts UTF-8 bytes, while the memo's selection counts QString characters.
        // With one "é" before the declaration, byte 31 becomes character 30.
        at = QString::fromUtf8(document.first(declared.start)).size();
    }
    const qsizetype selectionStart = memo.selectionStart();
    const qsizetype selectionLength = memo.selectionLength();
    // The replacement is made as an edit of the memo, so that undo() can take it back if the save
    // fails.
    if (at >= 0) {
        memo.setSelectionStart(at);
        memo.setSelectionLength(oldName.size());
        memo.replaceSelectedText(newName);
    }
    page->fileFormat = format;
    if (frame.saveFile()) {
        // An old selection start before the declaration still holds. One after it would be off by
        // the difference in name length, such as 5 when "iso-8859-1" becomes "utf-8", so it is not
        // put back.
        if (at < 0 || selectionStart < at) {
            memo.setSelectionStart(selectionStart);
            memo.setSelectionLength(selectionLength);
        }
        return true;
    }
    // Not saved: the page is as it was, its declaration included.
    page->fileFormat.encoding = before.encoding;
    page->fileFormat.charset = before.charset;
    page->fileFormat.byteOrderMark = before.byteOrderMark;
    if (at >= 0)
        memo.undo();
    return false;
}

} // namespace EncodingCommands
