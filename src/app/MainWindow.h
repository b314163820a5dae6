// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/PageHost.h"
#include "platform/PageSettings.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class BevelLine;
class EditingItems;
class FrameDialogs;
class Panel;
class QFileDialog;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class SearchBar;
class SpeedButton;
class PageWindow;

// The frame: menus, the toolbar with its fold-out panel of further buttons, the status line
// and the area in which the pages live. It owns no document state: it builds its buttons from
// the command table, routes every command to the active page, shows what the pages report and
// keeps its controls enabled to match the pages and the selection.
class MainWindow : public QMainWindow, public PageHost
{
    Q_OBJECT
public:
    explicit MainWindow(const CommandTable &commands, QWidget *parent = nullptr);
    ~MainWindow() override;

    // PageHost
    QMdiArea *mdiArea() const override { return pageArea; }
    // Holds the docked tool windows around the page area, between the toolbar and the
    // search bar and status line, so that a dock never narrows the toolbar.
    QMainWindow &dockHost() const { return *pageDocks; }
    QWidget *frameWindow() override { return this; }
    QWidget *printArea() override { return centralWidget(); }
    const CommandTable &commands() const override { return table; }
    DialogSet &dialogs() override;
    PageSettings &settings() override { return pageSettings; }
    PageFileWatch &fileWatch() override;
    QIcon pageIcon() const override;
    PageWindow *activePage() const override;
    QList<PageWindow *> pages() const override;
    void setFileCommandsEnabled(bool enable) override;
    void setPageCommandsEnabled(bool enable) override;
    void updateEditMenus() override;
    void showStatus(const QString &text) override;
    QFileDialog *openFileDialog() override;
    QFileDialog *saveFileDialog() override;
    QPrinter *printer() override;

    int pageCount() const;
    SearchBar *searchBar() const { return findBar; }
    // Opens a page for each of these that names an existing file, at the first paint.
    void setCommandLineFiles(const QStringList &files) { commandLineFiles = files; }
    PageWindow *newPage() override;

    // File commands; the page ones act on the active page and do nothing without one.
    void newFile();
    void openFile() override;
    // The Save commands return false when they were cancelled or the write failed, so the
    // close query and an exit in progress can stop.
    bool saveFile() override;
    bool saveFileAs() override;
    void saveAllFiles();
    void saveCopyAs();
    void closeActivePage() override;
    void printPages();
    void printSetup();
    void exitProgram();

    void cut();
    void copy();
    void paste();
    void tileWindows();
    void cascadeWindows();
    void arrangeMinimisedWindows();
    void chooseWindow();
    void showHelpContents();
    void searchHelp();
    void showHelpOnHelp();
    void showAbout();
    void toggleExtraPanel();

Q_SIGNALS:
    // The frame has been painted once and the command-line files are open.
    void firstPainted();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ControlGroup
    {
        QList<QWidget *> buttons;
        QList<QAction *> items;
        void setEnabled(bool enable) const;
    };
    ControlGroup resolveGroup(std::initializer_list<const char *> names) const;

    void firstPaint();
    void closeAllPages();
    void layoutClientArea();
    void layoutToolbar();
    void createMenus();
    void createToolbar();
    void createExtraPanel();
    void createStatusLine();
    void createCommandButtons();
    SpeedButton *addButton(QWidget *parent, const char *name, int x, int y, const QString &hint,
                           const QIcon &glyph);
    void route(SpeedButton *button, const PageCommand &command);
    QFileDialog *fileDialog(QFileDialog *&dialog, const QString &name,
                            void (*prepare)(QFileDialog &));
    void showPageStatus(qsizetype line, qsizetype column, bool modified);
    void pageClosed();
    void updateWindowMenu();
    void showPage(QMdiSubWindow *window);

    const CommandTable &table;
    PageSettings pageSettings;
    std::unique_ptr<FrameDialogs> dialogSet;
    PageFileWatch *pageFileWatch = nullptr;
    Panel *toolbar = nullptr;
    Panel *statusLine = nullptr;
    // Find and Replace, between the pages and the status line while it is open.
    SearchBar *findBar = nullptr;
    Panel *modifiedPanel = nullptr;
    Panel *caretPositionPanel = nullptr;
    Panel *extraPanel = nullptr;
    Panel *extraPanelEdge = nullptr;
    Panel *toolbarLine = nullptr;
    Panel *extraPanelButtonHolder = nullptr;
    BevelLine *modifiedSeparator = nullptr;
    BevelLine *caretPositionSeparator = nullptr;
    Panel *encodingPanel = nullptr;
    BevelLine *encodingSeparator = nullptr;
    SpeedButton *extraPanelButton = nullptr;
    // Undo, redo, find, replace, go to line and colouring, after Cut, Copy and Paste.
    EditingItems *editingItems = nullptr;
    ControlGroup fileGroup;
    ControlGroup pageGroup;
    ControlGroup selectionGroup;
    ControlGroup pasteItem;
    // What the clipboard held when last asked; empty once it may have changed.
    std::optional<bool> clipboardHoldsText;
    QMdiArea *pageArea = nullptr;
    QMainWindow *pageDocks = nullptr;
    QFileDialog *openDialog = nullptr;
    QFileDialog *saveDialog = nullptr;
    QPrinter *pagePrinter = nullptr;
    QMenu *windowMenu = nullptr;
    QList<QAction *> windowListActions;
    QStringList commandLineFiles;
    bool firstPaintDone = false;
    bool firstPaintRunning = false;
};
