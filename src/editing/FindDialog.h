// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/Search.h"

#include <QDialog>
#include <optional>

class Memo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Find and Replace in one form: the replace row and buttons show only for Replace. It acts
// on the page's memo while it is open and keeps what was typed and ticked for the run, so
// Find Next and Find Previous go on with the same search after it closes.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Find, Replace };

    explicit FindDialog(QWidget *parent = nullptr);

    // Prepares the form for a search in memo; the text to look for starts as the selected
    // text when that is a short piece of one line.
    void prepare(Mode mode, Memo &memo);
    SearchOptions options() const;
    // Finds the next match in memo with the form's options; after "no more matches" that
    // way, the next search that way goes round the end of the page.
    SearchOutcome search(Memo &memo, SearchDirection direction);

    QLineEdit *findTextEdit = nullptr;
    QLineEdit *replaceTextEdit = nullptr;
    QCheckBox *matchCaseBox = nullptr;
    QCheckBox *wholeWordBox = nullptr;
    QCheckBox *regularExpressionBox = nullptr;
    QCheckBox *wrapAroundBox = nullptr;
    QPushButton *findNextButton = nullptr;
    QPushButton *replaceButton = nullptr;
    QPushButton *replaceAllButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QLabel *noteLabel = nullptr;

Q_SIGNALS:
    // A note for the status line after each search or replacement: what was found, replaced
    // or not found, empty for a plain match.
    void noted(const QString &note);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void findMatch(SearchDirection direction);
    void findNextMatch();
    void replaceMatch();
    void replaceAllMatches();
    void updateSearchButtons();
    void note(const QString &text);

    Mode mode = Mode::Find;
    Memo *memo = nullptr;
    QLabel *replaceLabel = nullptr;
    std::optional<SearchDirection> wrapOffered;
};
