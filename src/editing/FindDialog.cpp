#include "editing/FindDialog.h"

#include "platform/Memo.h"
#include "platform/PendingMessages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

FindDialog *FindDlg = nullptr;

namespace {
// A selection longer than this, or over a line end, is not taken as the text to find.
constexpr qsizetype SeedLength = 200;
} // namespace

FindDialog::FindDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindDlg"));

    auto named = [](QWidget *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    FindEdit = new QLineEdit(this);
    named(FindEdit, "FindEdit");
    ReplaceEdit = new QLineEdit(this);
    named(ReplaceEdit, "ReplaceEdit");
    auto *findLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    findLabel->setBuddy(FindEdit);
    replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
    replaceLabel->setBuddy(ReplaceEdit);

    MatchCaseBox = new QCheckBox(QStringLiteral("Match &case"), this);
    named(MatchCaseBox, "MatchCaseBox");
    WholeWordBox = new QCheckBox(QStringLiteral("&Whole words only"), this);
    named(WholeWordBox, "WholeWordBox");
    RegExpBox = new QCheckBox(QStringLiteral("Regular e&xpression (ECMAScript)"), this);
    named(RegExpBox, "RegExpBox");
    WrapBox = new QCheckBox(QStringLiteral("Wrap ar&ound"), this);
    named(WrapBox, "WrapBox");
    WrapBox->setChecked(true);

    FindNextBtn = new QPushButton(QStringLiteral("&Find Next"), this);
    named(FindNextBtn, "FindNextBtn");
    ReplaceBtn = new QPushButton(QStringLiteral("&Replace"), this);
    named(ReplaceBtn, "ReplaceBtn");
    ReplaceAllBtn = new QPushButton(QStringLiteral("Replace &All"), this);
    named(ReplaceAllBtn, "ReplaceAllBtn");
    CancelBtn = new QPushButton(QStringLiteral("Close"), this);
    named(CancelBtn, "CancelBtn");
    NoteLabel = new QLabel(this);
    named(NoteLabel, "NoteLabel");

    for (auto *button : { FindNextBtn, ReplaceBtn, ReplaceAllBtn, CancelBtn })
        button->setAutoDefault(false);
    FindNextBtn->setDefault(true);
    connect(FindNextBtn, &QPushButton::clicked, this, &FindDialog::FindNextBtnClick);
    connect(ReplaceBtn, &QPushButton::clicked, this, &FindDialog::ReplaceBtnClick);
    connect(ReplaceAllBtn, &QPushButton::clicked, this, &FindDialog::ReplaceAllBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(FindEdit, &QLineEdit::textChanged, this, &FindDialog::FindEditChange);

    auto *fields = new QGridLayout;
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(FindEdit, 0, 1);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(ReplaceEdit, 1, 1);
    fields->setColumnMinimumWidth(1, 220);
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    for (auto *box : { MatchCaseBox, WholeWordBox, RegExpBox, WrapBox })
        left->addWidget(box);
    left->addStretch();
    left->addWidget(NoteLabel);
    auto *buttons = new QVBoxLayout;
    for (auto *button : { FindNextBtn, ReplaceBtn, ReplaceAllBtn, CancelBtn })
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FindEditChange();
}

void FindDialog::prepare(Mode newMode, Memo &page)
{
    mode = newMode;
    memo = &page;
    const bool replacing = mode == Mode::Replace;
    setWindowTitle(replacing ? QStringLiteral("Replace") : QStringLiteral("Find"));
    for (QWidget *widget :
         std::initializer_list<QWidget *> { replaceLabel, ReplaceEdit, ReplaceBtn, ReplaceAllBtn })
        widget->setVisible(replacing);
    CancelBtn->setText(replacing ? QStringLiteral("Close") : QStringLiteral("Cancel"));
    NoteLabel->clear();
    const qsizetype length = page.selectionLength();
    if (length > 0 && length <= SeedLength) {
        const QString selected = page.selectedText();
        if (!selected.contains(u'\r') && !selected.contains(u'\n'))
            FindEdit->setText(selected);
    }
    FindEdit->selectAll();
    FindEdit->setFocus();
}

// The form stays open over the frame while the user looks at what it found: it stands beside
// the frame where the screen has room, otherwise in the frame's lower right corner, away from
// the top of the page where most searches start.
void FindDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QWidget *frame = parentWidget() ? parentWidget()->window() : nullptr;
    if (!frame || !screen())
        return;
    const QRect area = screen()->availableGeometry();
    const QRect outer = frame->frameGeometry();
    const QSize size = frameGeometry().size();
    QPoint place(outer.right() + 1, outer.top() + (outer.height() - size.height()) / 2);
    if (place.x() + size.width() > area.right())
        place = outer.bottomRight() - QPoint(size.width(), size.height());
    move(place.x() < area.left() ? area.left() : place.x(),
         qBound(area.top(), place.y(), qMax(area.top(), area.bottom() - size.height())));
}

SearchOptions FindDialog::options() const
{
    SearchOptions options;
    options.pattern = FindEdit->text();
    options.replacement = ReplaceEdit->text();
    options.matchCase = MatchCaseBox->isChecked();
    options.wholeWord = WholeWordBox->isChecked();
    options.regularExpression = RegExpBox->isChecked();
    options.wrapAround = WrapBox->isChecked();
    return options;
}

void FindDialog::FindEditChange()
{
    const bool any = !FindEdit->text().isEmpty();
    FindNextBtn->setEnabled(any);
    ReplaceBtn->setEnabled(any);
    ReplaceAllBtn->setEnabled(any);
}

void FindDialog::note(const QString &text)
{
    NoteLabel->setText(text);
    Q_EMIT noted(text);
}

// Find closes on a match so the page can be read and Find Next go on from it; Replace stays
// open for the next replacement.
void FindDialog::FindNextBtnClick()
{
    if (!memo)
        return;
    const SearchOutcome outcome = findNext(*memo, options(), SearchDirection::Forward);
    note(outcome.note);
    if (outcome.found && mode == Mode::Find)
        accept();
}

void FindDialog::ReplaceBtnClick()
{
    if (memo)
        note(replaceNext(*memo, options()).note);
}

void FindDialog::ReplaceAllBtnClick()
{
    if (!memo)
        return;
    const SearchOptions search = options();
    const qsizetype count
        = memo->replaceAll(search.pattern, search.replacement, findFlags(search),
                           [](qsizetype) { Platform::dispatchPendingMessages(); });
    note(replacedNote(count));
}
