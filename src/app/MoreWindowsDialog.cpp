// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MoreWindowsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a fixed-size list of page captions with OK and Cancel, and reports the choice through the
// dialog result and the list's current row. The constructor creates the widgets once; setWindows
// refills the list, so it has to run before the dialog is shown.
MoreWindowsDialog::MoreWindowsDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("moreWindowsDialog"));
    setWindowTitle(tr("Select Window"));

    windowList = new QListWidget(this);
    windowList->setObjectName(QStringLiteral("windowList"));
    windowList->setAccessibleName(tr("Open pages"));
    auto *label = new QLabel(tr("&Select Window:"), this);
    label->setBuddy(windowList);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Activating a row accepts the dialog just as OK does, so both ways leave the chosen page as
    // the current row.
    connect(windowList, &QListWidget::itemActivated, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(windowList);
    layout->addLayout(buttons);
    setFixedSize(280, 240);
}

// Clears first because addItems appends. The index counts from 0 in the order of the captions, so
// 2 selects the third.
void MoreWindowsDialog::setWindows(const QStringList &captions, int current)
{
    windowList->clear();
    windowList->addItems(captions);
    windowList->setCurrentRow(current);
    windowList->setFocus();
}
