// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileDrops.h"

#include "app/MainWindow.h"
#include "pages/FileCommands.h"
#include "platform/DroppedFiles.h"

#include <QDropEvent>
#include <QPointer>

namespace {

class FileDropFilter : public QObject
{
public:
    explicit FileDropFilter(MainWindow &frame) : QObject(&frame), frame(frame) { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return takeDrag(static_cast<QDropEvent *>(event));
        case QEvent::Drop:
            if (!takeDrag(static_cast<QDropEvent *>(event)))
                return false;
            openLater(droppedFiles(static_cast<QDropEvent *>(event)->mimeData()));
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    // Only a copy is offered back: the file manager must never take a move as done and
    // delete the file it dragged.
    static bool takeDrag(QDropEvent *event)
    {
        if (droppedFiles(event->mimeData()).isEmpty())
            return false;
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return true;
    }

    // The drop is answered first; loading and any message box come after it, so the file
    // manager is not kept waiting.
    void openLater(const QStringList &files)
    {
        QMetaObject::invokeMethod(
            &frame,
            [frame = QPointer<MainWindow>(&frame), files] {
                for (const QString &file : files) {
                    if (!frame)
                        return;
                    FileCommands::openNamedFile(*frame, file);
                }
            },
            Qt::QueuedConnection);
    }

    MainWindow &frame;
};

} // namespace

void acceptFileDrops(MainWindow &frame)
{
    frame.setAcceptDrops(true);
    frame.installEventFilter(new FileDropFilter(frame));
}
