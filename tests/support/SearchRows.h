// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/Search.h"

#include <QString>

// The search options of a table row, from its flags: c match case, w whole word, r regular
// expression, n no wrapping. Find's tests and Find in Files' tests read their rows alike.
inline SearchOptions optionsFor(const QString &pattern, const QString &flags,
                                const QString &replacement = QString())
{
    SearchOptions options;
    options.pattern = pattern;
    options.replacement = replacement;
    options.matchCase = flags.contains(u'c');
    options.wholeWord = flags.contains(u'w');
    options.regularExpression = flags.contains(u'r');
    options.wrapAround = !flags.contains(u'n');
    return options;
}
