#include "inserts/BrowseReference.h"

#include "pages/FilePaths.h"
#include "pages/RelativeReference.h"
#include "platform/Modal.h"

#include <QFileDialog>

QFileDialog *makePictureDialog(QWidget *owner, const QStringList &filters,
                               const QString &pageFullPath)
{
    auto *dialog = new QFileDialog(owner);
    dialog->setObjectName(QStringLiteral("OpenDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setWindowTitle(QStringLiteral("Open"));
    dialog->setNameFilters(filters);
    dialog->setDirectory(FilePaths::directoryForDialog(pageFullPath));
    return dialog;
}

std::optional<QString> browseReference(QFileDialog *dialog, const QString &pageFullPath)
{
    if (Modal::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QString chosen = dialog->selectedFiles().value(0);
    if (chosen.isEmpty())
        return std::nullopt;
    return relativeReference(pageFullPath, chosen);
}
