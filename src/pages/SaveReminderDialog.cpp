// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/SaveReminderDialog.h"

#include "platform/PageSettings.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SaveReminderDialog::SaveReminderDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("saveReminderDialog"));
    setWindowTitle(tr("Confirm"));
    setFixedSize(317, 101);

    question = new QLabel(this);
    question->setObjectName(QStringLiteral("question"));
    question->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    question->setGeometry(8, 8, 301, 52);
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignCenter);
    question->setMargin(6);
    setMinutes(PageSettings().saveReminderMinutes);

    yesButton = new QPushButton(tr("Yes"), this);
    yesButton->setObjectName(QStringLiteral("yesButton"));
    yesButton->setGeometry(72, 68, 77, 27);
    noButton = new QPushButton(tr("No"), this);
    noButton->setObjectName(QStringLiteral("noButton"));
    noButton->setGeometry(168, 68, 77, 27);
    // Neither button is the default: Return typed while the reminder is up must not
    // answer it.
    for (auto *button : { yesButton, noButton }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(yesButton, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(noButton, &QPushButton::clicked, this, [this] { done(No); });

    // Below the visible client area: it takes the focus but cannot be seen.
    caughtText = new QLineEdit(this);
    caughtText->setObjectName(QStringLiteral("caughtText"));
    caughtText->setAccessibleName(tr("Text typed while the reminder is shown"));
    caughtText->setGeometry(12, 108, 121, 24);
}

void SaveReminderDialog::setMinutes(int minutes)
{
    question->setText(tr("It has been at least %1 minutes since you last saved this "
                         "file.  Do you wish to save it now?")
                          .arg(minutes));
}

QString SaveReminderDialog::takeCaughtText()
{
    QString text = caughtText->text();
    caughtText->clear();
    return text;
}

bool SaveReminderDialog::event(QEvent *event)
{
    // Whenever the reminder comes up, the keystrokes go to the hidden edit.
    if (event->type() == QEvent::WindowActivate)
        caughtText->setFocus(Qt::ActiveWindowFocusReason);
    return QDialog::event(event);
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
