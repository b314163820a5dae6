#include "editing/GoToLineDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

GoToLineDialog *GotoDlg = nullptr;

GoToLineDialog::GoToLineDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GotoDlg"));
    setWindowTitle(QStringLiteral("Go to Line"));

    LineEdit = new QSpinBox(this);
    LineEdit->setObjectName(QStringLiteral("LineEdit"));
    LineEdit->setMinimum(1);
    RangeLabel = new QLabel(this);
    RangeLabel->setObjectName(QStringLiteral("RangeLabel"));
    RangeLabel->setBuddy(LineEdit);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OKBtn = box->button(QDialogButtonBox::Ok);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = box->button(QDialogButtonBox::Cancel);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RangeLabel);
    layout->addWidget(LineEdit);
    layout->addWidget(box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void GoToLineDialog::prepare(qsizetype lineCount, qsizetype currentLine)
{
    // The spin box counts in int: a page of more lines is capped there.
    const qsizetype intMax = std::numeric_limits<int>::max();
    const int last = int(std::clamp<qsizetype>(lineCount, 1, intMax));
    LineEdit->setMaximum(last);
    LineEdit->setValue(int(std::clamp<qsizetype>(currentLine, 1, last)));
    RangeLabel->setText(QStringLiteral("&Line number (1 - %1):").arg(last));
    LineEdit->selectAll();
    LineEdit->setFocus();
}

qsizetype GoToLineDialog::lineNumber() const
{
    return LineEdit->value();
}
