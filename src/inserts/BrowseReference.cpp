// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/BrowseReference.h"

#include "pages/FilePaths.h"
#include "pages/RelativeReference.h"
#include "platform/ExistingFileDialog.h"
#include "platform/Modal.h"

#include <QCoreApplication>

// Makes the dialog that picks a picture, and turns the picked file into a reference relative to
// the page. The dialog is set up once and can then be run again by browseReference, which leaves
// its filters and directory alone.
ExistingFileDialog *makePictureDialog(QWidget *owner, const QStringList &filters,
                                      const QString &pageFullPath)
{
    auto *dialog = new ExistingFileDialog(owner);
    dialog->setObjectName(QStringLiteral("OpenDialog"));
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setWindowTitle(QCoreApplication::translate("BrowseReference", "Open"));
    dialog->setNameFilters(filters);
    dialog->setDirectory(FilePaths::directoryForDialog(pageFullPath));
    return dialog;
}

std::optional<QString> browseReference(ExistingFileDialog *dialog, const QString &pageFullPath)
{
    if (Modal::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QString chosen = dialog->chosenFile();
    // Accepting without a file name counts as cancelling, so callers have one empty result to
    // test.
    if (chosen.isEmpty())
        return std::nullopt;
    return relativeReference(pageFullPath, chosen);
}
