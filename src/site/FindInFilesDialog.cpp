// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/FindInFilesDialog.h"

#include "platform/Modal.h"
#include "site/FileSearch.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the form for a search or replace over a folder and hands what it holds to the caller as
// plain values. The constructor lays out both variants at once, and prepare then picks one by
// setting the title, the button text and the visibility of the replace row, so it has to run
// before the form is shown. Each edit of a required field re-evaluates the OK button, while the
// costlier checks, that the folder exists and the expression compiles, wait for accept. The
// widgets themselves hold the state, so the next showing starts from the last entries.
FindInFilesDialog::FindInFilesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("findInFilesDialog"));
    auto named = [](auto *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    folderEdit = named(new QLineEdit(this), "folderEdit");
    browseButton = named(new QPushButton(tr("&Browse..."), this), "browseButton");
    filePatternEdit = named(new QLineEdit(QStringLiteral("*.htm;*.html"), this), "filePatternEdit");
    findTextEdit = named(new QLineEdit(this), "findTextEdit");
    replaceTextEdit = named(new QLineEdit(this), "replaceTextEdit");
    matchCaseBox = named(new QCheckBox(tr("Match &case"), this), "matchCaseBox");
    wholeWordBox = named(new QCheckBox(tr("&Whole words only"), this), "wholeWordBox");
    regularExpressionBox = named(new QCheckBox(tr("Regular e&xpression (ECMAScript)"), this),
                                 "regularExpressionBox");
    okButton = named(new QPushButton(this), "okButton");
    cancelButton = named(new QPushButton(tr("Cancel"), this), "cancelButton");
    okButton->setDefault(true);
    // Push buttons in a dialog are auto-default, so Enter with the focus on Browse would open the
    // folder dialog. Without that, Enter goes to OK.
    browseButton->setAutoDefault(false);

    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    // Kept in a member, unlike the other labels, because prepare hides it together with its field.
    replaceLabel = label(tr("Re&place with:"), replaceTextEdit);
    auto *fields = new QGridLayout;
    fields->addWidget(label(tr("F&older:"), folderEdit), 0, 0);
    fields->addWidget(folderEdit, 0, 1);
    fields->addWidget(browseButton, 0, 2);
    fields->addWidget(label(tr("File &names:"), filePatternEdit), 1, 0);
    fields->addWidget(filePatternEdit, 1, 1, 1, 2);
    fields->addWidget(label(tr("Fi&nd what:"), findTextEdit), 2, 0);
    fields->addWidget(findTextEdit, 2, 1, 1, 2);
    fields->addWidget(replaceLabel, 3, 0);
    fields->addWidget(replaceTextEdit, 3, 1, 1, 2);
    fields->setColumnMinimumWidth(1, 260);
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    for (auto *box : { matchCaseBox, wholeWordBox, regularExpressionBox })
        left->addWidget(box);
    left->addStretch();
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    // Ties the dialog to its size hint, so it shrinks or grows by itself when prepare hides or
    // shows the replace row.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, &FindInFilesDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(browseButton, &QPushButton::clicked, this, &FindInFilesDialog::browse);
    // The replacement is left out: it may be empty, which deletes the matches.
    for (QLineEdit *edit : { folderEdit, filePatternEdit, findTextEdit })
        connect(edit, &QLineEdit::textChanged, this, &FindInFilesDialog::updateOkButton);
    updateOkButton();
}

void FindInFilesDialog::prepare(Mode mode, const QString &startFolder)
{
    const bool replace = mode == Mode::Replace;
    setWindowTitle(replace ? tr("Replace in Files") : tr("Find in Files"));
    okButton->setText(replace ? tr("&Replace...") : tr("&Find"));
    replaceLabel->setVisible(replace);
    replaceTextEdit->setVisible(replace);
    // A folder typed or chosen earlier wins over startFolder. Setting the text also fires
    // textChanged, which brings the OK button up to date.
    if (folderEdit->text().isEmpty())
        folderEdit->setText(QDir::toNativeSeparators(startFolder));
    findTextEdit->setFocus();
    findTextEdit->selectAll();
}

// The pattern is taken untrimmed, since spaces at its ends are part of the search. The replacement
// is read in Find mode too, where its row is hidden.
SearchOptions FindInFilesDialog::options() const
{
    SearchOptions options;
    options.pattern = findTextEdit->text();
    options.replacement = replaceTextEdit->text();
    options.matchCase = matchCaseBox->isChecked();
    options.wholeWord = wholeWordBox->isChecked();
    options.regularExpression = regularExpressionBox->isChecked();
    return options;
}

// Gives a path with forward slashes and no redundant parts: on Windows " C:\site\pages\.. "
// becomes "C:/site".
QString FindInFilesDialog::folder() const
{
    return QDir::cleanPath(QDir::fromNativeSeparators(folderEdit->text().trimmed()));
}

QString FindInFilesDialog::filePatterns() const
{
    return filePatternEdit->text();
}

// Blanks alone do not count as a folder or as file names, but a single space is a valid text to
// find.
void FindInFilesDialog::updateOkButton()
{
    okButton->setEnabled(!folderEdit->text().trimmed().isEmpty()
                         && !filePatternEdit->text().trimmed().isEmpty()
                         && !findTextEdit->text().isEmpty());
}

// The form stays up, with the field to mend in focus, while what it holds cannot be searched.
void FindInFilesDialog::accept()
{
    if (!QFileInfo(folder()).isDir()) {
        Modal::message(Modal::MessageKind::Error,
                       folderEdit->text() + tr("\nThis folder does not exist."), QMessageBox::Ok);
        folderEdit->setFocus();
        return;
    }
    // Compiles the search only to test it and then drops it. An empty pattern is invalid too, but
    // the OK button is disabled for that, so the message speaks of the expression alone.
    if (!FileSearch(options()).valid()) {
        Modal::message(Modal::MessageKind::Error,
                       findTextEdit->text() + tr("\nThis is not a valid regular expression."),
                       QMessageBox::Ok);
        findTextEdit->setFocus();
        return;
    }
    QDialog::accept();
}

void FindInFilesDialog::browse()
{
    // Made on first use and owned by this form, so later calls reuse the same dialog.
    if (!folderDialog) {
        folderDialog = new QFileDialog(this, tr("Folder"));
        folderDialog->setObjectName(QStringLiteral("folderDialog"));
        folderDialog->setOption(QFileDialog::DontUseNativeDialog);
        folderDialog->setOption(QFileDialog::ShowDirsOnly);
        folderDialog->setFileMode(QFileDialog::Directory);
    }
    // When the field names no existing folder, the dialog keeps the directory it had.
    if (QFileInfo(folder()).isDir())
        folderDialog->setDirectory(folder());
    if (Modal::exec(folderDialog) == QDialog::Accepted && !folderDialog->selectedFiles().isEmpty())
        folderEdit->setText(QDir::toNativeSeparators(folderDialog->selectedFiles().constFirst()));
}
