// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inserts/SelectionListDialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class PageWindow;
struct PageCommand;

// The Definition List dialog: the selected lines of a page as terms and definition lines
// that the user converts, adds, deletes and edits through a term box and a definition box.
// The boxes keep their text, and the default button its choice, from one showing to the
// next.
class DefinitionListDialog : public SelectionListDialog
{
    Q_OBJECT
public:
    explicit DefinitionListDialog(QWidget *parent = nullptr);

    QLabel *termLabel = nullptr;
    QLineEdit *termEdit = nullptr;
    QLabel *definitionLabel = nullptr;
    QPlainTextEdit *definitionEdit = nullptr;
    QPushButton *makeTermButton = nullptr;
    QPushButton *makeDefinitionButton = nullptr;

    void makeTerm();
    void makeDefinition();
    void addItem();
    void deleteLine();
    void editItem();

protected:
    void loadSelection(PageWindow &page) override;
    void clearFields() override;

private:
    // The entry's term line for line p: the nearest line at or above it that is not a
    // definition line, or -1 when every line up to the top is one.
    qsizetype termLineFor(qsizetype p) const;
    // OK leaves out the empty lines at the end.
    void dropTrailingEmptyLines();
};

// Turns the selected lines of page into a definition list through the Definition List
// dialog.
void createDefinitionList(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
