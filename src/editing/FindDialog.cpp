// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/FindDialog.h"

#include "platform/Memo.h"
#include "platform/PendingMessages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A selection longer than this, or over a line end, is not taken as the text to find.
constexpr qsizetype SeedLength = 200;
} // namespace

// Builds the widgets for both modes once; prepare() then shows or hides the replace row and must
// run before the buttons can act, since memo is null until then.
FindDialog::FindDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("findDialog"));

    auto named = [](auto *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    findTextEdit = named(new QLineEdit(this), "findTextEdit");
    replaceTextEdit = named(new QLineEdit(this), "replaceTextEdit");
    auto *findLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    findLabel->setBuddy(findTextEdit);
    replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
    replaceLabel->setBuddy(replaceTextEdit);

    matchCaseBox = named(new QCheckBox(QStringLiteral("Match &case"), this), "matchCaseBox");
    wholeWordBox = named(new QCheckBox(QStringLiteral("&Whole words only"), this), "wholeWordBox");
    regularExpressionBox
        = named(new QCheckBox(QStringLiteral("Regular e&xpression (ECMAScript)"), this),
                "regularExpressionBox");
    wrapAroundBox = named(new QCheckBox(QStringLiteral("Wrap ar&ound"), this), "wrapAroundBox");
    wrapAroundBox->setChecked(true);

    findNextButton = named(new QPushButton(QStringLiteral("&Find Next"), this), "findNextButton");
    replaceButton = named(new QPushButton(QStringLiteral("&Replace"), this), "replaceButton");
    replaceAllButton
        = named(new QPushButton(QStringLiteral("Replace &All"), this), "replaceAllButton");
    cancelButton = named(new QPushButton(QStringLiteral("Close"), this), "cancelButton");
    noteLabel = named(new QLabel(this), "noteLabel");

    // With auto-default left on, whichever button had the focus would take Return. Turned off,
    // Return goes to Find Next from anywhere in the form.
    for (auto *button : { findNextButton, replaceButton, replaceAllButton, cancelButton })
        button->setAutoDefault(false);
    findNextButton->setDefault(true);
    connect(findNextButton, &QPushButton::clicked, this, &FindDialog::findNextMatch);
    connect(replaceButton, &QPushButton::clicked, this, &FindDialog::replaceMatch);
    connect(replaceAllButton, &QPushButton::clicked, this, &FindDialog::replaceAllMatches);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(findTextEdit, &QLineEdit::textChanged, this, &FindDialog::updateSearchButtons);

    auto *fields = new QGridLayout;
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(findTextEdit, 0, 1);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(replaceTextEdit, 1, 1);
    fields->setColumnMinimumWidth(1, 220);
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    for (auto *box : { matchCaseBox, wholeWordBox, regularExpressionBox, wrapAroundBox })
        left->addWidget(box);
    left->addStretch();
    left->addWidget(noteLabel);
    auto *buttons = new QVBoxLayout;
    for (auto *button : { findNextButton, replaceButton, replaceAllButton, cancelButton })
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    // The window follows its size hint, so it shrinks and grows by itself when prepare() hides or
    // shows the replace row.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The field starts empty without a textChanged signal, so the buttons are disabled by hand
    // here.
    updateSearchButtons();
}

// The page is borrowed, not owned: the form goes on using the pointer until the next prepare(), so
// the page has to live as long as the form can act on it.
void FindDialog::prepare(Mode newMode, Memo &page)
{
    mode = newMode;
    memo = &page;
    const bool replacing = mode == Mode::Replace;
    setWindowTitle(replacing ? QStringLiteral("Replace") : QStringLiteral("Find"));
    for (QWidget *widget : std::initializer_list<QWidget *> { replaceLabel, replaceTextEdit,
                                                              replaceButton, replaceAllButton })
        widget->setVisible(replacing);
    cancelButton->setText(replacing ? QStringLiteral("Close") : QStringLiteral("Cancel"));
    noteLabel->clear();
    const qsizetype length = page.selectionLength();
    // The length is tested before the text is fetched, so a huge selection is never copied. A
    // refused or empty selection leaves the last search text in place.
    if (length > 0 && length <= SeedLength) {
        const QString selected = page.selectedText();
        if (!selected.contains(u'\r') && !selected.contains(u'\n'))
            findTextEdit->setText(selected);
    }
    findTextEdit->selectAll();
    findTextEdit->setFocus();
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
    // QRect::right() is the last column inside, hence the 1: a frame 1000 wide at x 0 ends at 999
    // and the form starts at 1000, centred on the frame's height.
    QPoint place(outer.right() + 1, outer.top() + (outer.height() - size.height()) / 2);
    if (place.x() + size.width() > area.right())
        place = outer.bottomRight() - QPoint(size.width(), size.height());
    // For a screen area from 0 to 1079 and a form 300 high, y stays within 0 to 779. When the form
    // is taller than the area, the inner qMax keeps the upper bound from falling below the lower,
    // which qBound does not allow.
    move(place.x() < area.left() ? area.left() : place.x(),
         qBound(area.top(), place.y(), qMax(area.top(), area.bottom() - size.height())));
}

SearchOptions FindDialog::options() const
{
    SearchOptions options;
    options.pattern = findTextEdit->text();
    options.replacement = replaceTextEdit->text();
    options.matchCase = matchCaseBox->isChecked();
    options.wholeWord = wholeWordBox->isChecked();
    options.regularExpression = regularExpressionBox->isChecked();
    options.wrapAround = wrapAroundBox->isChecked();
    return options;
}

// Takes the page as an argument, so it can run while the form is closed. With wrapping off, a
// forward search that runs out sets the offer to Forward; the next forward call then wraps and
// clears the offer, as endReached is only set with wrapping off. A search the other way ignores
// the offer and overwrites it.
SearchOutcome FindDialog::search(Memo &page, SearchDirection direction)
{
    SearchOptions search = options();
    if (wrapOffered == direction)
        search.wrapAround = true;
    SearchOutcome outcome = findNext(page, search, direction);
    wrapOffered = outcome.endReached ? std::optional(direction) : std::nullopt;
    return outcome;
}

void FindDialog::updateSearchButtons()
{
    const bool any = !findTextEdit->text().isEmpty();
    findNextButton->setEnabled(any);
    replaceButton->setEnabled(any);
    replaceAllButton->setEnabled(any);
}

// An empty text is passed on too, which clears the note of the search before.
void FindDialog::note(const QString &text)
{
    noteLabel->setText(text);
    Q_EMIT noted(text);
}

// The form stays open on a match, so Return goes on to the next one instead of reaching the
// page with the match selected.
void FindDialog::findMatch(SearchDirection direction)
{
    // Shift+Return does not go through the disabled buttons, so the empty text has to be caught
    // here as well as the missing page.
    if (memo && !findTextEdit->text().isEmpty())
        note(search(*memo, direction).note);
}

void FindDialog::findNextMatch()
{
    findMatch(SearchDirection::Forward);
}

// Return finds the next match (the default button), Shift+Return the previous one.
void FindDialog::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier; it is masked out so that Shift with either key
    // searches backward.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        findMatch(SearchDirection::Backward);
        return;
    }
    QDialog::keyPressEvent(event);
}

void FindDialog::replaceMatch()
{
    if (memo)
        note(replaceNext(*memo, options()).note);
}

void FindDialog::replaceAllMatches()
{
    if (!memo)
        return;
    // A copy taken once: the callback below lets events run, and typing in the form meanwhile must
    // not change the replacement under way.
    const SearchOptions search = options();
    if (const QString error = patternError(search); !error.isEmpty())
        return note(error);
    // Handling pending messages between steps keeps the window responding in a long run, so other
    // code may run before the count is back.
    const qsizetype count
        = memo->replaceAll(search.pattern, memoReplacement(search), findFlags(search),
                           [](qsizetype) { Platform::dispatchPendingMessages(); });
    note(replacedNote(count));
}
