// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/Search.h"

#include <QFrame>
#include <QPointer>
#include <functional>
#include <optional>

class Memo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Find and Replace in one bar under the pages, open beside them while the user goes on
// working: every search and replacement acts on whichever page is active at that moment.
// The replace row shows only for Replace. It keeps what was typed and ticked for the run, so
// Find Next and Find Previous go on with the same search while it is closed.
class SearchBar : public QFrame
{
    Q_OBJECT
public:
    enum class Mode { Find, Replace };

    // activeMemo gives the memo of the active page, or null when no page is open.
    SearchBar(std::function<Memo *()> activeMemo, QWidget *parent);

    // Shows the bar with the find field focused; the text to look for starts as the selected
    // text when that is a short piece of one line and not the match the bar found last.
    void open(Mode mode);
    // Hides the bar and gives the focus back to the active page.
    void closeBar();
    // Goes on with the bar's search on the active page; with nothing to find yet it opens.
    void findAgain(SearchDirection direction);
    SearchOptions options() const;

    QLineEdit *findTextEdit = nullptr;
    QLineEdit *replaceTextEdit = nullptr;
    QCheckBox *matchCaseBox = nullptr;
    QCheckBox *wholeWordBox = nullptr;
    QCheckBox *regularExpressionBox = nullptr;
    QCheckBox *wrapAroundBox = nullptr;
    QPushButton *findNextButton = nullptr;
    QPushButton *findPreviousButton = nullptr;
    QPushButton *replaceButton = nullptr;
    QPushButton *replaceAllButton = nullptr;
    QToolButton *closeButton = nullptr;

Q_SIGNALS:
    // A note for the status line after each search or replacement: what was found, replaced
    // or not found, empty for a plain match.
    void noted(const QString &note);
    // The bar was shown, hidden or got its replace row, so the frame lays itself out again.
    void shapeChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void findMatch(SearchDirection direction);
    void replaceMatch();
    void replaceAllMatches();
    void updateButtons();
    bool selectionIsMatch(const Memo &memo) const;

    std::function<Memo *()> activeMemo;
    QLabel *replaceLabel = nullptr;
    // After "no more matches" one way, the next search that way in the same page goes round.
    std::optional<SearchDirection> wrapOffered;
    QPointer<Memo> wrapOfferedIn;
};
