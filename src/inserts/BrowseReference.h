// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class ExistingFileDialog;
class QWidget;

// The file dialog of a Browse button that picks a picture, made at its first use; it starts
// in the directory of the page whose full path is given.
ExistingFileDialog *makePictureDialog(QWidget *owner, const QStringList &filters,
                                      const QString &pageFullPath);

// Shows dialog and gives the chosen file as a reference relative to the page whose full path
// is given (read before the dialog opens), or nothing when the user cancels.
std::optional<QString> browseReference(ExistingFileDialog *dialog, const QString &pageFullPath);
