#pragma once

#include "app/MainForm.h"
#include "pages/EditingForm.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

// Pages made by a test and closed again, unmodified, so that no page or queued answer
// leaks from one test into the next.
namespace PageFixture {

inline TEditingForm *newPage(const QString &text = QString())
{
    auto *page = new TEditingForm(*MainForm);
    MainForm->mdiArea()->setActiveSubWindow(page->subWindow());
    MainForm->MainButsStatus(true);
    MainForm->FileButsStatus(true);
    if (!text.isNull()) {
        page->SourcePage->setMemoText(text);
        page->SourcePage->SetModified(false);
    }
    return page;
}

inline void closeAllPages()
{
    for (auto *page : MainForm->pages()) {
        page->SourcePage->SetModified(false);
        page->closePage();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Modal::resetForTest();
}

} // namespace PageFixture
