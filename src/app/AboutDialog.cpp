#include "app/AboutDialog.h"

#include "platform/Panel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog *AboutBoxr = nullptr;

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutBoxr"));
    setWindowTitle(QStringLiteral("About Kromark"));
    setFixedSize(298, 181);

    auto *inner = new Panel(this);
    inner->setObjectName(QStringLiteral("Panel1"));
    inner->setBevelOuter(Panel::Bevel::Lowered);
    inner->setBevelInner(Panel::Bevel::Raised);
    inner->setBorderWidth(1);
    inner->setGeometry(8, 8, 282, 125);

    auto *product = new QLabel(QStringLiteral("Kromark"), inner);
    product->setObjectName(QStringLiteral("ProductName"));
    QFont bold = product->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 6);
    product->setFont(bold);
    product->setAlignment(Qt::AlignCenter);

    auto *version = new QLabel(QStringLiteral("V 1.1 b4, September 12, 1995"), inner);
    version->setObjectName(QStringLiteral("Version"));
    version->setAlignment(Qt::AlignCenter);

    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(10, 16, 10, 16);
    innerLayout->addWidget(product);
    innerLayout->addWidget(version);

    auto *bottom = new Panel(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    bottom->setBevelOuter(Panel::Bevel::None);
    bottom->setGeometry(0, 140, 298, 41);

    OKButton = new QPushButton(QStringLiteral("OK"), bottom);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 7, 77, 27);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
