// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/GoToLineDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

GoToLineDialog::GoToLineDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("goToLineDialog"));
    setWindowTitle(tr("Go to Line"));

    lineSpin = new QSpinBox(this);
    lineSpin->setObjectName(QStringLiteral("lineSpin"));
    lineSpin->setMinimum(1);
    rangeLabel = new QLabel(this);
    rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    rangeLabel->setBuddy(lineSpin);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = box->button(QDialogButtonBox::Ok);
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton = box->button(QDialogButtonBox::Cancel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rangeLabel);
    layout->addWidget(lineSpin);
    layout->addWidget(box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void GoToLineDialog::prepare(qsizetype lineCount, qsizetype currentLine)
{
    // The spin box counts in int: a page of more lines is capped there. It takes any number,
    // so a digit typed past the last line is never dropped (201 would be read as 20); a
    // number past the end goes to the last line.
    const qsizetype intMax = std::numeric_limits<int>::max();
    const int last = int(std::clamp<qsizetype>(lineCount, 1, intMax));
    lineSpin->setMaximum(std::numeric_limits<int>::max());
    lineSpin->setValue(int(std::clamp<qsizetype>(currentLine, 1, last)));
    rangeLabel->setText(tr("&Line number (1 - %1):").arg(last));
    lineSpin->selectAll();
    lineSpin->setFocus();
}

qsizetype GoToLineDialog::lineNumber() const
{
    return lineSpin->value();
}
