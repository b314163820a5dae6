#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QObject;
class TEditingForm;

// A page operation: the page it acts on, the sender of the event, and the mouse button that
// was released (the popup items and the plain buttons pass the left one).
using PageOperation = void (*)(TEditingForm &page, QObject *sender, Qt::MouseButton button);

// One command item of the page's popup menu. operation is null for a command whose unit is
// not part of the program yet: its item is never shown and its controls do nothing.
struct PageCommand
{
    const char *item;
    const char *caption;
    PageOperation operation;
};

// The 31 command items in their order in the popup menu.
const QList<PageCommand> &pageCommands();
const PageCommand *findPageCommand(const QString &item);

// The command without popup item that the colour button runs.
PageOperation pageColoursOperation();
