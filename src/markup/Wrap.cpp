#include "markup/Wrap.h"

#include "pages/EditingForm.h"
#include "platform/Memo.h"

#include <QAction>
#include <QMenu>

namespace {

// The separator and the four file items always hold the last places of the popup.
constexpr qsizetype FixedItems = 5;
// At most this many command items show at the top of the popup.
constexpr qsizetype RecentItems = 5;

} // namespace

void WrapSelection(TEditingForm &page, const QString &OpenTag, const QString &CloseTag)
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

qsizetype FindMenuItem(const TEditingForm &page, const QString &ItemName)
{
    // The four file items are never searched; the separator before them is.
    const QList<QAction *> items = page.PopupMenu->actions();
    const qsizetype last = items.size() - FixedItems + 1;
    for (qsizetype position = 0; position < last; ++position) {
        if (items.at(position)->objectName() == ItemName)
            return position;
    }
    return -1;
}

void PromoteMenuItem(TEditingForm &page, const QString &ItemName)
{
    QMenu &menu = *page.PopupMenu;
    const qsizetype firstFixed = menu.actions().size() - FixedItems;
    const qsizetype position = FindMenuItem(page, ItemName);
    // Only command items take part in the recently used list: a name that matches none, or
    // the separator's, leaves the popup as it is.
    if (position < 0 || position >= firstFixed)
        return;

    QAction *item = menu.actions().at(position);
    if (item->isVisible())
        return;
    item->setVisible(true);
    menu.removeAction(item);
    menu.insertAction(menu.actions().value(0), item);

    // The visible command items form one run at the top, so the item pushed to this place is
    // the oldest of six.
    if (RecentItems < firstFixed) {
        QAction *pushedOut = menu.actions().at(RecentItems);
        if (pushedOut->isVisible())
            pushedOut->setVisible(false);
    }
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
