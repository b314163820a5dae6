// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/EncodingDialog.h"

#include "platform/DialogButtons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Asks for a charset name with an editable list of common ones. A caller sets the texts and the
// current name with setQuestion, runs the dialog, and reads the answer with chosenName once it is
// accepted. A typed name is not checked against the known charsets here, so the caller must do
// that.
EncodingDialog::EncodingDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EncodingDialog"));
    question = new QLabel(this);
    question->setObjectName(QStringLiteral("question"));
    question->setWordWrap(true);
    names = new QComboBox(this);
    names->setObjectName(QStringLiteral("encodingNames"));
    names->setEditable(true);
    // Without this, pressing Enter on a typed name would add it to the list.
    names->setInsertPolicy(QComboBox::NoInsert);
    names->addItems(commonEncodings());
    names->setAccessibleName(tr("Encoding"));
    question->setBuddy(names);

    const DialogButtons buttons
        = makeOkCancelButtons(this, QStringLiteral("okButton"), QStringLiteral("cancelButton"));
    auto *fields = new QVBoxLayout;
    fields->addWidget(question);
    fields->addWidget(names);
    fields->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    auto *column = new QVBoxLayout;
    column->addWidget(buttons.ok);
    column->addWidget(buttons.cancel);
    column->addStretch();
    layout->addLayout(column);
    // The OK button stays usable only with a name to use.
    connect(names, &QComboBox::currentTextChanged, buttons.ok,
            [ok = buttons.ok](const QString &text) { ok->setEnabled(!text.trimmed().isEmpty()); });
    resize(360, 120);
}

QStringList EncodingDialog::commonEncodings()
{
    // These texts are looked up as charset names as well as shown, so they are not passed through
    // tr().
    return { QStringLiteral("UTF-8"),        QStringLiteral("UTF-16LE"),
             QStringLiteral("UTF-16BE"),     QStringLiteral("Windows-1252"),
             QStringLiteral("ISO-8859-2"),   QStringLiteral("ISO-8859-15"),
             QStringLiteral("windows-1250"), QStringLiteral("windows-1251"),
             QStringLiteral("KOI8-R"),       QStringLiteral("ISO-8859-7"),
             QStringLiteral("Shift_JIS"),    QStringLiteral("EUC-JP"),
             QStringLiteral("ISO-2022-JP"),  QStringLiteral("GB18030"),
             QStringLiteral("Big5"),         QStringLiteral("EUC-KR") };
}

void EncodingDialog::setQuestion(const QString &caption, const QString &text,
                                 const QString &current)
{
    setWindowTitle(caption);
    question->setText(text);
    // The current name need not be in the list. A change of the text also runs the connected
    // check, so an empty name disables OK.
    names->setEditText(current);
    // The name is selected whole, so that typing replaces it.
    names->lineEdit()->selectAll();
    names->setFocus();
}

QString EncodingDialog::chosenName() const
{
    // Trimmed as in the OK button's check, so an accepted name is not empty: " utf-8 " gives
    // "utf-8".
    return names->currentText().trimmed();
}
