#include "markup/Wrap.h"

#include "pages/PageWindow.h"
#include "platform/Memo.h"

void wrapSelection(PageWindow &page, const QString &OpenTag, const QString &CloseTag)
{
    // Every position comes from S and N as read here: the page's change handling runs between
    // the steps and must not shift them.
    Memo &memo = *page.memo;
    const qsizetype start = memo.selectionStart();
    const qsizetype length = memo.selectionLength();

    memo.setSelectionLength(0);
    memo.replaceSelectedText(OpenTag);
    if (!CloseTag.isEmpty()) {
        memo.setSelectionStart(start + length + OpenTag.size());
        memo.setSelectionLength(0);
        memo.replaceSelectedText(CloseTag);
    }
    memo.setSelectionStart(start + OpenTag.size());
    memo.setSelectionLength(length);
}

QString escapeAttribute(const QString &Text)
{
    QString result;
    result.reserve(Text.size());
    for (const QChar c : Text) {
        if (c == u'"')
            result += QLatin1String("&quot;");
        else if (c == u'&')
            result += QLatin1String("&amp;");
        else
            result += c;
    }
    return result;
}
