// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/SearchBar.h"

#include "platform/Memo.h"
#include "platform/PendingMessages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {
// A selection longer than this, or over a line end, is not taken as the text to find.
constexpr qsizetype SeedLength = 200;
} // namespace

// The memo is asked for through activeMemo at each action instead of being stored, so the bar
// follows the active page; null means there is none. In this body the name means the constructor's
// parameter, already moved from, so it must not be called here.
SearchBar::SearchBar(std::function<Memo *()> activeMemo, QWidget *parent)
    : QFrame(parent), activeMemo(std::move(activeMemo))
{
    setObjectName(QStringLiteral("searchBar"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The children inherit this font, so a bold one from the parent does not reach them.
    QFont regular = font();
    regular.setBold(false);
    setFont(regular);

    auto named = [](auto *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    // The mnemonics stay clear of the menu bar's, which share the frame's window with the bar.
    auto *findLabel = new QLabel(tr("Fi&nd what:"), this);
    findTextEdit = named(new QLineEdit(this), "findTextEdit");
    findLabel->setBuddy(findTextEdit);
    findNextButton = named(new QPushButton(tr("F&ind Next"), this), "findNextButton");
    findPreviousButton = named(new QPushButton(tr("Find Pre&vious"), this), "findPreviousButton");
    closeButton = named(new QToolButton(this), "closeButton");
    closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    closeButton->setAutoRaise(true);
    closeButton->setAccessibleName(tr("Close"));
    closeButton->setStatusTip(tr("Close the search bar (Esc)"));
    replaceLabel = new QLabel(tr("Re&place with:"), this);
    replaceTextEdit = named(new QLineEdit(this), "replaceTextEdit");
    replaceLabel->setBuddy(replaceTextEdit);
    replaceButton = named(new QPushButton(tr("&Replace"), this), "replaceButton");
    replaceAllButton = named(new QPushButton(tr("Replace &All"), this), "replaceAllButton");
    matchCaseBox = named(new QCheckBox(tr("Match &case"), this), "matchCaseBox");
    wholeWordBox = named(new QCheckBox(tr("Whole wor&ds only"), this), "wholeWordBox");
    regularExpressionBox = named(new QCheckBox(tr("Regular e&xpression (ECMAScript)"), this),
                                 "regularExpressionBox");
    wrapAroundBox = named(new QCheckBox(tr("Wrap ar&ound"), this), "wrapAroundBox");
    wrapAroundBox->setChecked(true);

    // Return on a focused button presses it; anywhere else in the bar it finds the next match.
    for (auto *button : { findNextButton, findPreviousButton, replaceButton, replaceAllButton })
        button->setAutoDefault(true);
    connect(findNextButton, &QPushButton::clicked, this,
            [this] { findMatch(SearchDirection::Forward); });
    connect(findPreviousButton, &QPushButton::clicked, this,
            [this] { findMatch(SearchDirection::Backward); });
    connect(replaceButton, &QPushButton::clicked, this, &SearchBar::replaceMatch);
    connect(replaceAllButton, &QPushButton::clicked, this, &SearchBar::replaceAllMatches);
    connect(closeButton, &QToolButton::clicked, this, &SearchBar::closeBar);
    connect(findTextEdit, &QLineEdit::textChanged, this, &SearchBar::updateButtons);
    // A changed search starts afresh: no offer to go round the end is left from the old one.
    connect(findTextEdit, &QLineEdit::textChanged, this, [this] { wrapOffered.reset(); });
    // The replacement text is not connected, as it has no part in what is found.
    for (auto *box : { matchCaseBox, wholeWordBox, regularExpressionBox, wrapAroundBox })
        connect(box, &QCheckBox::toggled, this, [this] { wrapOffered.reset(); });

    auto *options = new QHBoxLayout;
    for (auto *box : { matchCaseBox, wholeWordBox, regularExpressionBox, wrapAroundBox })
        options->addWidget(box);
    options->addStretch();
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setVerticalSpacing(2);
    layout->addWidget(findLabel, 0, 0);
    layout->addWidget(findTextEdit, 0, 1);
    layout->addWidget(findNextButton, 0, 2);
    layout->addWidget(findPreviousButton, 0, 3);
    layout->addWidget(closeButton, 0, 4, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(replaceLabel, 1, 0);
    layout->addWidget(replaceTextEdit, 1, 1);
    layout->addWidget(replaceButton, 1, 2);
    layout->addWidget(replaceAllButton, 1, 3);
    layout->addLayout(options, 2, 1, 1, 4);
    layout->setColumnStretch(1, 1);
    // Tab goes from field to field first, then to the buttons and the options.
    QWidget *previous = findTextEdit;
    for (QWidget *next : std::initializer_list<QWidget *> {
             replaceTextEdit, findNextButton, findPreviousButton, replaceButton, replaceAllButton,
             matchCaseBox, wholeWordBox, regularExpressionBox, wrapAroundBox, closeButton }) {
        // Each call places next right after previous, so the pairs have to be linked in list
        // order.
        setTabOrder(previous, next);
        previous = next;
    }
    // The empty field has sent no textChanged yet, so the buttons are disabled directly; the bar
    // stays hidden until open().
    updateButtons();
    hide();
}

// Also serves a bar that is already open: it switches between the two shapes and may take a new
// search text from the selection. Without an active page nothing changes.
void SearchBar::open(Mode mode)
{
    Memo *memo = activeMemo();
    if (!memo)
        return;
    const bool replacing = mode == Mode::Replace;
    for (QWidget *widget : std::initializer_list<QWidget *> { replaceLabel, replaceTextEdit,
                                                              replaceButton, replaceAllButton })
        widget->setVisible(replacing);
    const qsizetype length = memo->selectionLength();
    // The cheap length test comes first. With \d+ as the search and its match 42 selected, the
    // field keeps \d+; with an unrelated word selected, the word replaces it.
    if (length > 0 && length <= SeedLength && !selectionIsMatch(*memo)) {
        const QString selected = memo->selectedText();
        if (!selected.contains(u'\r') && !selected.contains(u'\n'))
            findTextEdit->setText(selected);
    }
    show();
    // Sent after the rows and the bar have their new visibility, so that a receiver sees the new
    // shape; the focus follows last, since a hidden field cannot take it.
    Q_EMIT shapeChanged();
    findTextEdit->selectAll();
    findTextEdit->setFocus(Qt::ShortcutFocusReason);
}

void SearchBar::closeBar()
{
    // The focus moves before hide(), because Qt would otherwise hand it from the hidden field to
    // the next widget in the tab order.
    if (Memo *memo = activeMemo())
        memo->setFocus(Qt::OtherFocusReason);
    hide();
    Q_EMIT shapeChanged();
}

// The selection is what the bar found, so opening the bar again keeps the search (a regular
// expression's match is seldom the expression).
bool SearchBar::selectionIsMatch(const Memo &memo) const
{
    const SearchOptions search = options();
    if (search.pattern.isEmpty() || !patternError(search).isEmpty())
        return false;
    const qsizetype start = memo.selectionStart();
    const qsizetype length = memo.selectionLength();
    // The search is confined to the selection and its match has to cover it exactly: for the
    // pattern cat with cats selected, the match has length 3 against 4 and the selection counts as
    // new text.
    const std::optional<Memo::Match> match
        = memo.find(search.pattern, findFlags(search), start, start + length);
    return match && match->start == start && match->length == length;
}

SearchOptions SearchBar::options() const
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

// The fields keep their text while the bar is hidden, so a search can be repeated without showing
// it; with nothing to look for, the bar opens to ask.
void SearchBar::findAgain(SearchDirection direction)
{
    if (findTextEdit->text().isEmpty())
        open(Mode::Find);
    else
        findMatch(direction);
}

void SearchBar::findMatch(SearchDirection direction)
{
    Memo *memo = activeMemo();
    if (!memo || findTextEdit->text().isEmpty())
        return;
    SearchOptions search = options();
    // The offer counts for one direction on one page. With wrapping off, a forward search that
    // runs out on one page wraps on the next forward call there, but not after a switch to another
    // page. Here wrapOfferedIn is only compared, not followed.
    if (wrapOffered == direction && wrapOfferedIn == memo)
        search.wrapAround = true;
    const SearchOutcome outcome = findNext(*memo, search, direction);
    // A search with wrapping on never reports endReached, so the offer is used up after one round.
    wrapOffered = outcome.endReached ? std::optional(direction) : std::nullopt;
    wrapOfferedIn = memo;
    // An empty note is sent too, so that a receiver can clear the one before.
    Q_EMIT noted(outcome.note);
}

void SearchBar::replaceMatch()
{
    if (Memo *memo = activeMemo(); memo && !findTextEdit->text().isEmpty())
        Q_EMIT noted(replaceNext(*memo, options()).note);
}

void SearchBar::replaceAllMatches()
{
    Memo *memo = activeMemo();
    if (!memo || findTextEdit->text().isEmpty())
        return;
    // Fixed before the run, since the callback lets events through and the fields may be edited
    // meanwhile.
    const SearchOptions search = options();
    if (const QString error = patternError(search); !error.isEmpty()) {
        Q_EMIT noted(error);
        return;
    }
    // Pending messages are handled between steps to keep the window responding, so other code may
    // have run by the time the count is back.
    const qsizetype count
        = memo->replaceAll(search.pattern, memoReplacement(search), findFlags(search),
                           [](qsizetype) { Platform::dispatchPendingMessages(); });
    Q_EMIT noted(replacedNote(count));
}

void SearchBar::updateButtons()
{
    // A disabled button only stops clicks; the keys reach findMatch directly, which tests the text
    // itself.
    const bool any = !findTextEdit->text().isEmpty();
    for (auto *button : { findNextButton, findPreviousButton, replaceButton, replaceAllButton })
        button->setEnabled(any);
}

// Return finds the next match, Shift+Return the previous one, and the focus stays in the
// bar; Esc closes it.
void SearchBar::keyPressEvent(QKeyEvent *event)
{
    // Only keys the focused child lets pass arrive here. Keypad Enter carries KeypadModifier,
    // which is masked out so that both Enter keys count alike.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier)
        closeBar();
    else if (enter && modifiers == Qt::NoModifier)
        findMatch(SearchDirection::Forward);
    else if (enter && modifiers == Qt::ShiftModifier)
        findMatch(SearchDirection::Backward);
    else
        QFrame::keyPressEvent(event);
}
