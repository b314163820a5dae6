// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class FindInFilesDialog;
class FindInFilesDock;
class LinkCheckDock;
class MainWindow;
class QDockWidget;
class QAction;
class QFileDialog;
class QMenu;

// The Tools menu's items for a folder of pages, and the docks that show what they find.
class SiteItems : public QObject
{
    Q_OBJECT
public:
    explicit SiteItems(MainWindow &frame);

    QAction *checkLinksItem = nullptr;
    QAction *findInFilesItem = nullptr;
    QAction *replaceInFilesItem = nullptr;
    LinkCheckDock *linkCheckDock = nullptr;
    FindInFilesDock *findInFilesDock = nullptr;
    FindInFilesDialog *findInFilesDialog = nullptr;

    // The folder the tools start in: the active page's, else the one chosen last.
    QString defaultFolder() const;

private:
    void checkLinks();
    void findInFiles(bool replace);
    void showDock(QDockWidget &dock);
    // Asks for a folder; empty when the user cancelled.
    QString chooseFolder(const QString &caption);

    MainWindow &frame;
    QFileDialog *folderDialog = nullptr;
    QString lastFolder;
};

// The frame's Tools menu, made between Edit and Window when no one has made it yet.
QMenu *toolsMenu(MainWindow &frame);
