// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/PageCommand.h"

#include <QIcon>
#include <QList>
#include <QString>

class DialogSet;
struct PageSettings;
class PageFileWatch;
class QFileDialog;
class QMdiArea;
class QPrinter;
class QWidget;
class PageWindow;

// What pages and the file commands need of the window they live in: the frame implements it.
// They ask through it and never reach into the frame's controls.
class PageHost
{
public:
    virtual ~PageHost() = default;

    // The area whose child windows the pages are; the window that dialogs belong to; and what
    // Print prints: toolbar, pages and status line, without the menu bar.
    virtual QMdiArea *mdiArea() const = 0;
    virtual QWidget *frameWindow() = 0;
    virtual QWidget *printArea() = 0;
    // The commands every page offers in its popup, and the picture of a page window.
    virtual const CommandTable &commands() const = 0;
    virtual QIcon pageIcon() const = 0;
    // The dialogs the frame made at start-up, each found by its type.
    virtual DialogSet &dialogs() = 0;
    // The settings the pages share: pages and their memos read them when they need them.
    virtual PageSettings &settings() = 0;
    // Watches the pages' files for changes by other programs.
    virtual PageFileWatch &fileWatch() = 0;

    // The active child window when it is a page, otherwise null.
    virtual PageWindow *activePage() const = 0;
    // The open pages in the order in which they were made.
    virtual QList<PageWindow *> pages() const = 0;
    // Makes a page as a visible child window, listened to by the host.
    virtual PageWindow *newPage() = 0;

    // The button-state groups: the file group, the page group, and the edit items with the
    // selection group.
    virtual void setFileCommandsEnabled(bool enable) = 0;
    virtual void setPageCommandsEnabled(bool enable) = 0;
    virtual void updateEditMenus() = 0;
    // The text of the status line ("Loading File...", or empty).
    virtual void showStatus(const QString &text) = 0;

    // The frame's Save commands; false when cancelled or the write failed.
    virtual bool saveFile() = 0;
    virtual bool saveFileAs() = 0;
    virtual void openFile() = 0;
    virtual void closeActivePage() = 0;

    // The common dialogs and the printer are made at their first use, as they are slow to
    // make, and then kept for the run with everything they remember.
    virtual QFileDialog *openFileDialog() = 0;
    virtual QFileDialog *saveFileDialog() = 0;
    virtual QPrinter *printer() = 0;
};
