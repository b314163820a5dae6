// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/OtherServiceDialog.h"

#include "platform/RadioGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {

struct Service
{
    const char *caption;
    const char *prefix;
};

constexpr std::array<Service, 5> Services { {
    { "FTP", "ftp://" },
    { "News", "news:" },
    { "Gopher", "gopher://" },
    { "WAIS", "wais://" },
    { "Telnet", "telnet://" },
} };

} // namespace

OtherServiceDialog::OtherServiceDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("otherServiceDialog"));
    setWindowTitle(tr("Other Service"));

    serviceGroup = new RadioGroup(this);
    serviceGroup->setObjectName(QStringLiteral("serviceGroup"));
    serviceGroup->setTitle(tr("Service"));
    QStringList captions;
    for (const Service &service : Services)
        captions.append(QString::fromLatin1(service.caption));
    serviceGroup->setItems(captions);
    // FTP is preselected, so prefix() has an answer even if the user closes the dialog without
    // choosing.
    serviceGroup->setItemIndex(0);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(okButton);
    buttonColumn->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(serviceGroup, 1);
    layout->addLayout(buttonColumn);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString OtherServiceDialog::prefix() const
{
    const int chosen = serviceGroup->itemIndex();
    // A group with nothing chosen, such as index -1, gives an empty prefix instead of reading
    // outside the table.
    if (chosen < 0 || chosen >= int(Services.size()))
        return {};
    return QString::fromLatin1(Services.at(chosen).prefix);
}
