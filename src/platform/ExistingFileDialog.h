// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

// The Open dialog of a Browse button, for one file that exists. Qt's dialog reads a typed
// name with quotes in it as a list of quoted names; a typed name that names an existing file
// as it stands is taken as that file.
class ExistingFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    explicit ExistingFileDialog(QWidget *parent = nullptr);

    // The full path of the file chosen, or an empty text.
    QString chosenFile() const;

    void accept() override;

private:
    QString typedFile;
};
