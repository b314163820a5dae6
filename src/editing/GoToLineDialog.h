// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

// Asks for a line number between 1 and the page's line count.
class GoToLineDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GoToLineDialog(QWidget *parent = nullptr);

    // Names the range of the page's lines and starts at the caret's line.
    void prepare(qsizetype lineCount, qsizetype currentLine);
    // The chosen line, counted from 1; it may lie past the last line.
    qsizetype lineNumber() const;

    QSpinBox *lineSpin = nullptr;
    QLabel *rangeLabel = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
};
