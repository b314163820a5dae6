// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/HtmlCheck.h"

#include <QObject>

// What the last check of one page found, kept with the page (its child) for as long as the
// page is open: the report and, for each listed message, the index of its mark in the page's
// memo (-1 for a message about the whole page).
class PageCheck : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    HtmlCheck::Report report;
    QList<qsizetype> markOf;
    // Counts the checks started, so that only the newest one's report is taken.
    quint64 generation = 0;
    bool running = false;
};
