// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ExistingFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

// Takes a typed name holding a double quote as one file before Qt can split it into a list:
// accept() keeps its full path in typedFile, which chosenFile() prefers to Qt's own selection.
ExistingFileDialog::ExistingFileDialog(QWidget *parent) : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
}

QString ExistingFileDialog::chosenFile() const
{
    return typedFile.isEmpty() ? selectedFiles().value(0) : typedFile;
}

void ExistingFileDialog::accept()
{
    // A path kept from an earlier acceptance would otherwise hide a later ordinary choice.
    typedFile.clear();
    // The file-name field is the dialog's own; its name is the one Qt gives it.
    const auto *nameEdit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString typed = nameEdit ? nameEdit->text() : QString();
    if (typed.contains(u'"')) {
        const QFileInfo named(directory().filePath(typed));
        if (named.isFile()) {
            typedFile = named.absoluteFilePath();
            // Closes without QFileDialog::accept(), which would parse the quotes.
            done(QDialog::Accepted);
            return;
        }
    }
    QFileDialog::accept();
}
