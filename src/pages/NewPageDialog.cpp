#include "pages/NewPageDialog.h"

#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NewPageDialog *NewPageDlg = nullptr;

namespace {

// Every line of the skeleton ends with CR LF, two characters in the memo.
constexpr qsizetype LineEndLength = 2;
constexpr int ContentLines = 3;

QLabel *addLabelledEdit(QVBoxLayout *layout, const QString &caption, QLineEdit *edit)
{
    auto *label = new QLabel(caption);
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
    return label;
}

} // namespace

NewPageDialog::NewPageDialog(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("NewPageDlg"));
    setWindowTitle(QStringLiteral("New Page"));

    auto *heading = new QLabel(QStringLiteral("Creating a new HTML page..."), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    QPalette headingPalette = heading->palette();
    headingPalette.setColor(QPalette::WindowText, Qt::darkBlue);
    heading->setPalette(headingPalette);

    TitleEdit = new QLineEdit(this);
    TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    TitleEdit->setAccessibleName(QStringLiteral("Title"));
    HeadingEdit = new QLineEdit(this);
    HeadingEdit->setObjectName(QStringLiteral("HeadingEdit"));
    HeadingEdit->setAccessibleName(QStringLiteral("Heading"));

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(OKBtn, &QPushButton::clicked, this, &NewPageDialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addSpacing(6);
    addLabelledEdit(layout, QStringLiteral("Please enter the TITLE"), TitleEdit)
        ->setObjectName(QStringLiteral("Label2"));
    addLabelledEdit(layout, QStringLiteral("Please enter the HEADING"), HeadingEdit)
        ->setObjectName(QStringLiteral("Label3"));
    layout->addSpacing(6);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    setTabOrder(TitleEdit, HeadingEdit);
    setTabOrder(HeadingEdit, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setMinimumWidth(360);
}

void NewPageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The previous title is offered selected, so typing replaces it.
    TitleEdit->setFocus(Qt::ActiveWindowFocusReason);
    TitleEdit->selectAll();
}

void NewPageDialog::OKBtnClick()
{
    if (!TitleEdit->text().isEmpty()) {
        accept();
        return;
    }
    Modal::message(Modal::MessageKind::Warning,
                   QStringLiteral("You must specify a Title for your document"), QMessageBox::Ok);
    TitleEdit->setFocus(Qt::OtherFocusReason);
}

namespace NewPage {

Skeleton skeleton(const QString &title, const QString &heading)
{
    // Title and heading are kept whole however long: a cut would drop the closing tag.
    Skeleton result;
    result.lines << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
                 << QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>")
                 << QStringLiteral("</HEAD>") << QStringLiteral("<BODY>");
    if (!heading.isEmpty())
        result.lines << QStringLiteral("<H1>") + heading + QStringLiteral("</H1>");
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
    if (Modal::exec(NewPageDlg) != QDialog::Accepted)
        return;

    auto *page = frame.newPage();
    page->setCaption(QStringLiteral("New Page"));
    const Skeleton text = skeleton(NewPageDlg->TitleEdit->text(), NewPageDlg->HeadingEdit->text());

    Memo &memo = *page->memo;
    {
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

    frame.setPageCommandsEnabled(true);
    frame.setFileCommandsEnabled(true);
}

} // namespace NewPage
