// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestMain.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// Pages made by a test and closed again, unmodified, so that no page or queued answer
// leaks from one test into the next.
namespace PageFixture {

inline PageWindow *newPage(const QString &text = QString())
{
    auto *page = testFrame().newPage();
    testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
    testFrame().setPageCommandsEnabled(true);
    testFrame().setFileCommandsEnabled(true);
    if (!text.isNull()) {
        page->memo->setMemoText(text);
        page->memo->setModified(false);
    }
    return page;
}

inline void closeAllPages()
{
    for (auto *page : testFrame().pages()) {
        page->memo->setModified(false);
        page->closePage();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Modal::resetForTest();
}

// The command of the program's table whose popup item, or else whose button, is named so.
inline const PageCommand &command(const char *name)
{
    for (const PageCommand *row : commandTable()) {
        if ((row->item && !qstrcmp(row->item, name)) || !qstrcmp(row->button, name))
            return *row;
    }
    qFatal("no command %s", name);
}

// The popup items of the program's table, in the popup's order.
inline QStringList commandItems()
{
    QStringList names;
    for (const PageCommand *row : commandTable()) {
        if (row->item)
            names << QString::fromLatin1(row->item);
    }
    return names;
}

// A control of the frame by its name.
template<typename Control = QWidget> Control *frameControl(const char *name)
{
    auto *control = testFrame().findChild<Control *>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

} // namespace PageFixture
