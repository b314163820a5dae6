// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ViewInBrowser.h"

#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"
#include "platform/Modal.h"
#include "preview/BrowserCommand.h"
#include "preview/PreviewCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace ViewInBrowser {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ViewInBrowser", text);
}

} // namespace

void viewActivePage(PageHost &frame, const QProcessEnvironment &environment)
{
    PageWindow *page = frame.activePage();
    if (!page)
        return;
    // A page whose file has since been deleted or moved counts as unsaved too, and is shown from a
    // copy.
    const bool saved = !page->fileName.isEmpty() && !page->memo->isModified()
        && QFileInfo(page->fileName).isFile();
    QString path = page->fileName;
    if (!saved) {
        // The copy lies in another folder, so its relative links need the page's own; a page
        // without a file name takes the current folder.
        const QString folder
            = page->fileName.isEmpty() ? QDir::currentPath() : QFileInfo(page->fileName).path();
        // The copy object hangs on the page as a direct child: viewing the same page again reuses
        // it, so a page has one copy at a time, and deleting the page deletes it.
        auto *copy = page->findChild<PreviewCopy *>(QString(), Qt::FindDirectChildrenOnly);
        if (!copy)
            copy = new PreviewCopy(page);
        path = copy->write(
            PreviewCopy::copyBytes(page->memo->documentUtf8(), page->fileFormat, folder));
        if (path.isEmpty()) {
            Modal::message(Modal::MessageKind::Error,
                           tr("The copy of the page for the browser could not be written."),
                           QMessageBox::Ok);
            return;
        }
    }
    const QString address = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    const BrowserCommand::Command command = BrowserCommand::find(address, environment);
    // Detached, so the browser outlives KRO. A browser that is found but fails to start gets the
    // same message as none found.
    if (!command.isValid() || !QProcess::startDetached(command.program, command.arguments)) {
        Modal::message(Modal::MessageKind::Error,
                       tr("No web browser was found to show the page.\nSet one as the desktop's "
                          "default web browser, or name it in the BROWSER environment variable."),
                       QMessageBox::Ok);
        return;
    }
    // Both names go in by one arg call: a file name that itself holds "%2" is not filled in again.
    frame.showStatus(tr("Showing %1 in %2")
                         .arg(QFileInfo(path).fileName(), QFileInfo(command.program).fileName()));
}

} // namespace ViewInBrowser
