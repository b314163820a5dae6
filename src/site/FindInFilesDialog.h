// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/Search.h"

#include <QDialog>

class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// Find in Files and Replace in Files in one form: the folder, the pattern of file names, the
// text and the options of Find; the replace row shows only for Replace. It keeps what was
// typed and ticked for the run.
class FindInFilesDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Find, Replace };

    explicit FindInFilesDialog(QWidget *parent = nullptr);

    // Prepares the form; the folder starts as folder when the field is empty.
    void prepare(Mode mode, const QString &folder);
    SearchOptions options() const;
    QString folder() const;
    QString filePatterns() const;

    QLineEdit *folderEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QLineEdit *filePatternEdit = nullptr;
    QLineEdit *findTextEdit = nullptr;
    QLineEdit *replaceTextEdit = nullptr;
    QCheckBox *matchCaseBox = nullptr;
    QCheckBox *wholeWordBox = nullptr;
    QCheckBox *regularExpressionBox = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

    void accept() override;

private:
    void browse();
    void updateOkButton();

    QLabel *replaceLabel = nullptr;
    QFileDialog *folderDialog = nullptr;
};
