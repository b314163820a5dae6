// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDialog.h"

#include "platform/Panel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the whole about box in its constructor: a bevelled panel with the three product labels
// above a flat panel with the OK button. The panels and the button are placed by fixed pixel
// geometry, and only the labels go through a layout. Every widget has a parent within the dialog,
// so Qt deletes them all with it, and clicking OK ends the dialog through accept().
AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Kromark"));
    setFixedSize(298, 181);

    auto *inner = new Panel(this);
    inner->setObjectName(QStringLiteral("productPanel"));
    inner->setBevelOuter(Panel::Bevel::Lowered);
    inner->setBevelInner(Panel::Bevel::Raised);
    inner->setBorderWidth(1);
    // Leaves 8 pixels at the left, top and right: 8 + 282 + 8 is the dialog's width of 298.
    inner->setGeometry(8, 8, 282, 125);

    auto *product = new QLabel(QStringLiteral("Kromark"), inner);
    product->setObjectName(QStringLiteral("productName"));
    QFont bold = product->font();
    bold.setBold(true);
    // Relative to the label's own font: 10 points become 16.
    bold.setPointSize(bold.pointSize() + 6);
    product->setFont(bold);
    product->setAlignment(Qt::AlignCenter);

    auto *version = new QLabel(tr("V 1.1 b4, September 12, 1995"), inner);
    version->setObjectName(QStringLiteral("version"));
    version->setAlignment(Qt::AlignCenter);

    // The licence the program is shipped under, which linking QScintilla requires.
    auto *licence = new QLabel(tr("Licence: GNU GPL, version 3 or later"), inner);
    licence->setObjectName(QStringLiteral("licence"));
    licence->setAlignment(Qt::AlignCenter);
    licence->setWordWrap(true);

    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(10, 16, 10, 16);
    innerLayout->addWidget(product);
    innerLayout->addWidget(version);
    innerLayout->addWidget(licence);

    auto *bottom = new Panel(this);
    bottom->setObjectName(QStringLiteral("buttonPanel"));
    bottom->setBevelOuter(Panel::Bevel::None);
    bottom->setGeometry(0, 140, 298, 41);

    okButton = new QPushButton(tr("OK"), bottom);
    okButton->setObjectName(QStringLiteral("okButton"));
    // Centred in the button panel: (298 - 77) / 2 gives 111 rounded up, and (41 - 27) / 2 gives 7.
    okButton->setGeometry(111, 7, 77, 27);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}
