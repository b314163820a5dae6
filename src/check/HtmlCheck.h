// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A page's markup checked by libtidy, which only reports: nothing it would write is used.
namespace HtmlCheck {

enum class Kind { Error, Warning, Info };

struct Message
{
    // From 1; line 0 for a message about the whole page.
    int line = 0;
    int column = 0;
    Kind kind = Kind::Error;
    QString text;
};

struct Report
{
    QList<Message> messages;
    // Counted over every message, listed or not.
    qsizetype errors = 0;
    qsizetype warnings = 0;
    // Messages beyond the limit, counted but not listed.
    qsizetype notListed = 0;
};

// At most this many messages are listed.
constexpr qsizetype ListLimit = 10000;

// Checks document text (UTF-8, any line ends) as the HTML version its DOCTYPE declares; a
// page without one is checked as HTML 4.01 Transitional, the markup KRO's commands write.
// Safe to call on any thread.
Report check(const QByteArray &documentUtf8, qsizetype limit = ListLimit);

} // namespace HtmlCheck
