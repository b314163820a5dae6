#include "pages/SaveReminderDialog.h"

#include "platform/Panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SaveReminderDialog *DelayDlg = nullptr;

SaveReminderDialog::SaveReminderDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("DelayDlg"));
    setWindowTitle(QStringLiteral("Confirm"));
    setFixedSize(317, 101);

    auto *frame = new QLabel(this);
    frame->setObjectName(QStringLiteral("Bevel1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(8, 8, 301, 52);
    frame->setWordWrap(true);
    frame->setAlignment(Qt::AlignCenter);
    frame->setMargin(6);
    frame->setText(QStringLiteral("It has been at least 15 minutes since you last saved this "
                                  "file.  Do you wish to save it now?"));

    OKBtn = new QPushButton(QStringLiteral("Yes"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(72, 68, 77, 27);
    CancelBtn = new QPushButton(QStringLiteral("No"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(168, 68, 77, 27);
    // Neither button is the default: Return typed while the reminder is up must not
    // answer it.
    for (auto *button : { OKBtn, CancelBtn }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(No); });

    // Below the visible client area: it takes the focus but cannot be seen.
    EnteredText = new QLineEdit(this);
    EnteredText->setObjectName(QStringLiteral("EnteredText"));
    EnteredText->setAccessibleName(QStringLiteral("Text typed while the reminder is shown"));
    EnteredText->setGeometry(12, 108, 121, 24);
}

bool SaveReminderDialog::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void SaveReminderDialog::FormActivate()
{
    EnteredText->setFocus(Qt::ActiveWindowFocusReason);
}

void SaveReminderDialog::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Escape typed while catching keystrokes closes nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
