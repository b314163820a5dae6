// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagefile/TextFileFormat.h"
#include "pages/PageCommand.h"

#include <QHash>
#include <QWidget>

class Memo;
class PageHost;
class QAction;
class QMenu;
class QMdiSubWindow;
class QTimer;
namespace Recovery {
class PageRecovery;
}

// A page: one open document in its own child window of the frame. Its client area is the
// memo; it tells the frame what changed (caret, modified state, selection, its closing),
// offers the popup of recently used commands, reminds the user to save after the settings'
// focused minutes of editing and asks about unsaved changes before it closes.
class PageWindow : public QWidget
{
    Q_OBJECT
public:
    // Makes the page as a visible child window of the host's page area, with a popup item
    // for each command of the host's table.
    explicit PageWindow(PageHost &host);
    ~PageWindow() override;

    PageHost &host() const { return pageHost; }
    QMdiSubWindow *subWindow() const { return window; }
    QString caption() const;
    void setCaption(const QString &caption);

    Memo *memo = nullptr;
    QMenu *popupMenu = nullptr;
    QTimer *saveTimer = nullptr;
    QString fileName;
    int minutesSinceSave = 0;
    // How the page's file is written back, and its state on disk when last read or written.
    TextFileFormat fileFormat;
    // The page's recovery file while it is modified.
    Recovery::PageRecovery *recovery = nullptr;

    // Runs a command of the table on this page, as its popup item or its button does.
    void runCommand(const PageCommand &command, Qt::MouseButton button = Qt::LeftButton);
    // The popup item of a command of the table.
    QAction *popupItem(const PageCommand &command) const { return popupItems.value(&command); }

    void refreshStatus();
    qsizetype currentLine() const;

    // Closes the page through its ordinary close: the close query may refuse. Returns true
    // when the page has closed.
    bool closePage();

    // The close query: asks about unsaved changes. Returns true when the page may close.
    bool mayClose();

    // False once the page has closed; it is freed when the event loop next runs.
    bool isOpen() const { return !hasClosed; }

Q_SIGNALS:
    // The caret's line and column (both from 1) and the modified state, after every change,
    // key release and mouse release.
    void statusChanged(qsizetype line, qsizetype column, bool modified);
    // A key or mouse release, after which the selection may have changed.
    void selectionMayHaveChanged();
    // The page has closed (no longer counted among the host's pages).
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPopupMenu();
    void handleTextChange();
    void reportCaretAndSelection();
    void countEditingMinute();
    void markClosed();
    void showSaveReminder();

    PageHost &pageHost;
    QMdiSubWindow *window = nullptr;
    QHash<const PageCommand *, QAction *> popupItems;
    bool reminderUp = false;
    bool reminderDue = false;
    int commandsRunning = 0;
    bool hasClosed = false;
};
