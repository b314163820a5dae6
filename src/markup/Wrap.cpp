// SPDX-License-Identifier: GPL-3.0-or-later
#include "markup/Wrap.h"

#include "pages/PageWindow.h"
#include "platform/Memo.h"

void wrapSelection(PageWindow &page, const QString &openTag, const QString &closeTag)
{
    // Every position comes from S and N as read here: the page's change handling runs between
    // the steps and must not shift them.
    Memo &memo = *page.memo;
    const qsizetype start = memo.selectionStart();
    const qsizetype length = memo.selectionLength();

    memo.setSelectionLength(0);
    memo.replaceSelectedText(openTag);
    if (!closeTag.isEmpty()) {
        memo.setSelectionStart(start + length + openTag.size());
        memo.setSelectionLength(0);
        memo.replaceSelectedText(closeTag);
    }
    memo.setSelectionStart(start + openTag.size());
    memo.setSelectionLength(length);
}

QString escapeAttribute(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'"')
            result += QLatin1String("&quot;");
        else if (c == u'&')
            result += QLatin1String("&amp;");
        else
            result += c;
    }
    return result;
}
