#pragma once

#include "pages/RecentCommands.h"

#include <QString>

class PageWindow;

// The primitives through which the markup commands edit a page.

// Puts OpenTag before and CloseTag (unless empty) after the selection and selects the same
// text again; with an empty selection the caret ends right after OpenTag.
void wrapSelection(PageWindow &page, const QString &OpenTag, const QString &CloseTag);

// The text made safe to stand between double quotes in an attribute value.
QString escapeAttribute(const QString &Text);
