// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EncodingItems.h"

#include "app/MainWindow.h"
#include "pages/EncodingCommands.h"
#include "pages/EncodingDialog.h"
#include "pages/PageWindow.h"

#include <QMenu>

// Items are placed beside existing ones found by object name, so the File menu must be filled
// before this runs. The frame owns this object.
EncodingItems::EncodingItems(MainWindow &frame, QMenu &fileMenu) : QObject(&frame), frame(frame)
{
    QAction *open = fileMenu.findChild<QAction *>(QStringLiteral("openItem"));
    const QList<QAction *> items = fileMenu.actions();
    const qsizetype openAt = items.indexOf(open);
    // Qt inserts before a given action, so the one after Open is needed: with Open at index 1 this
    // is item 2. If Open is missing or last it is null, and insertMenu then appends.
    QAction *afterOpen = openAt >= 0 && openAt + 1 < items.size() ? items.at(openAt + 1) : nullptr;

    auto *reopen = new QMenu(tr("Reopen with &Encoding"), &fileMenu);
    reopen->setObjectName(QStringLiteral("reopenEncodingMenu"));
    // A submenu and the action that shows it in its parent are separate objects, so both get the
    // name and either can be found by it.
    reopen->menuAction()->setObjectName(QStringLiteral("reopenEncodingMenu"));
    reopen->menuAction()->setStatusTip(tr("Read the page's file again in another charset"));
    for (const QString &name : EncodingDialog::commonEncodings()) {
        QAction *item = reopen->addAction(name);
        // The name is captured by value, as the lambda runs long after the loop. this->frame picks
        // the member, not the constructor's parameter.
        connect(item, &QAction::triggered, this,
                [this, name] { EncodingCommands::reopenWithEncoding(this->frame, name); });
    }
    reopen->addSeparator();
    QAction *other = reopen->addAction(tr("Other..."));
    other->setObjectName(QStringLiteral("reopenOtherItem"));
    connect(other, &QAction::triggered, this,
            [this] { EncodingCommands::reopenWithEncoding(this->frame, QString()); });
    fileMenu.insertMenu(afterOpen, reopen);

    QAction *close = fileMenu.findChild<QAction *>(QStringLiteral("closeItem"));
    auto *save = new QAction(tr("Save with E&ncoding..."), &fileMenu);
    save->setObjectName(QStringLiteral("saveEncodingItem"));
    save->setStatusTip(tr("Save current file in another charset"));
    connect(save, &QAction::triggered, this,
            [this] { EncodingCommands::saveWithEncoding(this->frame); });
    // Goes just before Close, or at the end if there is no such item.
    fileMenu.insertAction(close, save);

    // Worked out each time the menu opens, so no page change has to be tracked. Reopening needs a
    // page that has a file name; saving needs just a page.
    connect(&fileMenu, &QMenu::aboutToShow, this, [this, reopen, save] {
        PageWindow *page = this->frame.activePage();
        reopen->menuAction()->setEnabled(page && !page->fileName.isEmpty());
        save->setEnabled(page != nullptr);
    });
}
