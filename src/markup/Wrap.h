// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/RecentCommands.h"

#include <QString>

class PageWindow;

// The primitives through which the markup commands edit a page.

// Puts openTag before and closeTag (unless empty) after the selection and selects the same
// text again; with an empty selection the caret ends right after openTag.
void wrapSelection(PageWindow &page, const QString &openTag, const QString &closeTag);

// The text made safe to stand between double quotes in an attribute value.
QString escapeAttribute(const QString &text);
