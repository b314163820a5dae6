#include "inserts/SelectionListDialog.h"

#include "inserts/SelectionLines.h"
#include "pages/PageWindow.h"
#include "platform/ListBox.h"
#include "platform/Modal.h"

#include <QShowEvent>

int SelectionListDialog::execFor(PageWindow &target)
{
    page = &target;
    const int result = Modal::exec(this);
    page = nullptr;
    return result;
}

void SelectionListDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (page)
                FormShow(*page);
        },
        Qt::QueuedConnection);
}

void SelectionListDialog::fillFromSelection(PageWindow &page, ListBox *list,
                                            const std::function<void(const QString &)> &add)
{
    list->clear();
    splitSelectionLines(page, add);
    if (list->count() > 0) {
        list->setItemIndex(0);
        list->setFocus();
    }
}
