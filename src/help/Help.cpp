// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/Help.h"

#include "help/HelpService.h"

#include <QWidget>

// Keeps one HelpService as a direct child of each frame: a later call only gives that service a
// new path, and a request that finds no service on its way up is dropped without a sign.
void setHelpFile(const QString &path, QWidget *frame)
{
    if (auto *service = frame->findChild<HelpService *>(QString(), Qt::FindDirectChildrenOnly))
        service->setHelpFile(path);
    else
        new HelpService(path, frame);
}

void requestHelp(const QWidget *from, HelpCommand command, int context)
{
    if (HelpService *service = HelpService::of(from))
        service->request(command, context);
}

void requestHelp(const QWidget *from, HelpCommand command, const QString &key)
{
    if (HelpService *service = HelpService::of(from))
        service->request(command, key);
}
