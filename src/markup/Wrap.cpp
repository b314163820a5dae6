#include "markup/Wrap.h"

#include "pages/PageWindow.h"
#include "platform/Memo.h"

void WrapSelection(PageWindow &page, const QString &OpenTag, const QString &CloseTag)
{
    // Every position comes from S and N as read here: the page's change handling runs between
    // the steps and must not shift them.
    Memo &memo = *page.SourcePage;
    const qsizetype start = memo.SelStart();
    const qsizetype length = memo.SelLength();

    memo.setSelLength(0);
    memo.setSelText(OpenTag);
    if (!CloseTag.isEmpty()) {
        memo.setSelStart(start + length + OpenTag.size());
        memo.setSelLength(0);
        memo.setSelText(CloseTag);
    }
    memo.setSelStart(start + OpenTag.size());
    memo.setSelLength(length);
}

QString EscapeAttribute(const QString &Text)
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
