#pragma once

#include <QString>

class TEditingForm;

// The primitives through which every markup command edits a page and keeps its popup menu
// as a short list of recently used commands.

// Puts OpenTag before and CloseTag (unless empty) after the selection and selects the same
// text again; with an empty selection the caret ends right after OpenTag.
void WrapSelection(TEditingForm &page, const QString &OpenTag, const QString &CloseTag);

// Position of the command item named ItemName in the page's popup menu, or -1.
qsizetype FindMenuItem(const TEditingForm &page, const QString &ItemName);

// Shows the item on top of the popup unless it is already showing; at most five command
// items show at a time.
void PromoteMenuItem(TEditingForm &page, const QString &ItemName);

// The text made safe to stand between double quotes in an attribute value.
QString EscapeAttribute(const QString &Text);
