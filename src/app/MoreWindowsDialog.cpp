#include "app/MoreWindowsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

MoreWindowsDialog *MoreWindowsDlg = nullptr;

MoreWindowsDialog::MoreWindowsDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("MoreWindowsDlg"));
    setWindowTitle(QStringLiteral("Select Window"));

    WindowList = new QListWidget(this);
    WindowList->setObjectName(QStringLiteral("WindowList"));
    WindowList->setAccessibleName(QStringLiteral("Open pages"));
    auto *label = new QLabel(QStringLiteral("&Select Window:"), this);
    label->setBuddy(WindowList);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(WindowList, &QListWidget::itemActivated, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(WindowList);
    layout->addLayout(buttons);
    setFixedSize(280, 240);
}

void MoreWindowsDialog::setWindows(const QStringList &captions, int current)
{
    WindowList->clear();
    WindowList->addItems(captions);
    WindowList->setCurrentRow(current);
    WindowList->setFocus();
}
