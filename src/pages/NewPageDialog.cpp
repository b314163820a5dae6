// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/NewPageDialog.h"

#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogSet.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every line of the skeleton ends with CR LF, two characters in the memo.
constexpr qsizetype LineEndLength = 2;
// These empty lines stand between the heading and the closing BODY tag. skeleton() adds them only
// after it has counted the caret position, so changing their number does not move the caret.
constexpr int ContentLines = 3;

// Adds the caption above its edit. The label is made without a parent: the layout must already be
// installed on a widget, which then becomes the label's parent and deletes it.
void addLabelledEdit(QVBoxLayout *layout, const QString &name, const QString &caption,
                     QLineEdit *edit)
{
    auto *label = new QLabel(caption);
    label->setObjectName(name);
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
}

} // namespace

// CustomizeWindowHint turns off the default window decorations, so the title bar has just the
// parts listed beside it. The two edits and the two buttons are kept in members because newFile()
// and the other methods reach them; the rest is owned through the dialog.
NewPageDialog::NewPageDialog(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("newPageDialog"));
    setWindowTitle(tr("New Page"));

    auto *heading = new QLabel(tr("Creating a new HTML page..."), this);
    heading->setObjectName(QStringLiteral("introLabel"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    QPalette headingPalette = heading->palette();
    headingPalette.setColor(QPalette::WindowText, Qt::darkBlue);
    heading->setPalette(headingPalette);

    titleEdit = new QLineEdit(this);
    titleEdit->setObjectName(QStringLiteral("titleEdit"));
    titleEdit->setAccessibleName(tr("Title"));
    headingEdit = new QLineEdit(this);
    headingEdit->setObjectName(QStringLiteral("headingEdit"));
    headingEdit->setAccessibleName(tr("Heading"));

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    // Enter pressed in either edit clicks this button, so it goes through the same title check as
    // the mouse.
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // OK is not wired to accept() directly: acceptWithTitle() decides whether the dialog may
    // close.
    connect(okButton, &QPushButton::clicked, this, &NewPageDialog::acceptWithTitle);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addSpacing(6);
    addLabelledEdit(layout, QStringLiteral("titleLabel"), tr("Please enter the TITLE"), titleEdit);
    addLabelledEdit(layout, QStringLiteral("headingLabel"), tr("Please enter the HEADING"),
                    headingEdit);
    layout->addSpacing(6);
    // Made without a parent; addLayout() below hands it to the dialog's layout.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    setTabOrder(titleEdit, headingEdit);
    setTabOrder(headingEdit, okButton);
    setTabOrder(okButton, cancelButton);
    setMinimumWidth(360);
}

// Runs at each showing, not just the first, so the focus returns to the title even if the dialog
// was last left from the heading or a button.
void NewPageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The previous title is offered selected, so typing replaces it.
    titleEdit->setFocus(Qt::ActiveWindowFocusReason);
    titleEdit->selectAll();
}

void NewPageDialog::acceptWithTitle()
{
    // Only a title without a single character is refused; one made of spaces passes.
    if (!titleEdit->text().isEmpty()) {
        accept();
        return;
    }
    Modal::message(Modal::MessageKind::Warning, tr("You must specify a Title for your document"),
                   QMessageBox::Ok);
    titleEdit->setFocus(Qt::OtherFocusReason);
}

namespace NewPage {

// Builds the lines from the top down and takes the caret position on the way. Title "A" without a
// heading gives 8 + 8 + 18 + 9 + 8 = 51, line ends included; heading "B" adds a line of 10 + 2
// characters, so the caret is at 63.
Skeleton skeleton(const QString &title, const QString &heading)
{
    // Title and heading are kept whole however long: a cut would drop the closing tag.
    Skeleton result;
    result.lines << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
                 << QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>")
                 << QStringLiteral("</HEAD>") << QStringLiteral("<BODY>");
    if (!heading.isEmpty())
        result.lines << QStringLiteral("<H1>") + heading + QStringLiteral("</H1>");
    // This has to run before the empty lines are appended: the sum of all lines so far is exactly
    // the start of the next one.
    for (const QString &line : std::as_const(result.lines))
        result.caret += line.size() + LineEndLength;

    for (int i = 0; i < ContentLines; ++i)
        result.lines << QString();
    result.lines << QStringLiteral("</BODY>") << QStringLiteral("</HTML>") << QString()
                 << QStringLiteral("<!-- This page was created using Kromark V1.1b3 -->");
    return result;
}

void newFile(PageHost &frame)
{
    auto &dialog = frame.dialogs().get<NewPageDialog>();
    // Cancelling returns before a page is made, so the frame and its pages stay as they were.
    if (Modal::exec(&dialog) != QDialog::Accepted)
        return;

    auto *page = frame.newPage();
    // A free function has no tr(), so the dialog's context is named here and the caption shares
    // the translation of the dialog's title.
    page->setCaption(QCoreApplication::translate("NewPageDialog", "New Page"));
    const Skeleton text = skeleton(dialog.titleEdit->text(), dialog.headingEdit->text());

    Memo &memo = *page->memo;
    {
        // The two scopes nest on purpose: the batch ends first and reports the change, then the
        // caret is placed, and only then does the repaint hold end.
        Memo::RepaintHold hold(memo);
        {
            // The page sees the skeleton arrive as one change, which marks it modified.
            Memo::ChangeBatch batch(memo);
            for (const QString &line : text.lines)
                memo.appendLine(line);
            // A new page has nothing to undo: undo cannot take the skeleton away.
            memo.clearUndoHistory();
        }
        memo.setSelectionStart(text.caret);
    }
    // The change was reported with the caret still at the top; show where it stands now.
    page->refreshStatus();

    // PageWindow::mayClose() turns the page group off when the last page goes, so it is turned on
    // again here.
    frame.setPageCommandsEnabled(true);
    frame.setFileCommandsEnabled(true);
}

} // namespace NewPage
