#include "links/OtherServiceDialog.h"

#include "platform/RadioGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

OtherServiceDialog *OtherServiceDlg = nullptr;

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
    setObjectName(QStringLiteral("OtherServiceDlg"));
    setWindowTitle(QStringLiteral("Other Service"));

    ServiceRadioGroup = new RadioGroup(this);
    ServiceRadioGroup->setObjectName(QStringLiteral("ServiceRadioGroup"));
    ServiceRadioGroup->setTitle(QStringLiteral("Service"));
    QStringList captions;
    for (const Service &service : Services)
        captions.append(QString::fromLatin1(service.caption));
    ServiceRadioGroup->setItems(captions);
    ServiceRadioGroup->setItemIndex(0);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(OKBtn);
    buttonColumn->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(ServiceRadioGroup, 1);
    layout->addLayout(buttonColumn);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString ServicePrefix(const OtherServiceDialog &dialog)
{
    const int chosen = dialog.ServiceRadioGroup->itemIndex();
    if (chosen < 0 || chosen >= int(Services.size()))
        return {};
    return QString::fromLatin1(Services.at(chosen).prefix);
}
