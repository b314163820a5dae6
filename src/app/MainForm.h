#pragma once

#include <QMainWindow>

class BevelLine;
class EditingItems;
class Panel;
class QFileDialog;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class SpeedButton;
class TEditingForm;

// The frame: menus, the toolbar with its fold-out panel of further buttons, the status line
// and the area in which the pages live. It owns no document state; it routes every command
// to the active page and keeps its controls enabled to match the pages and the selection.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The active child window when it is a page, otherwise null.
    TEditingForm *activePage() const;
    // The open pages in the frame's order (the order in which they were made).
    QList<TEditingForm *> pages() const;
    int pageCount() const;
    QMdiArea *mdiArea() const { return clientArea; }

    void FileButsStatus(bool enable);
    void MainButsStatus(bool enable);
    void UpdateEditMenus();
    void ShowHint(const QString &hint);

    // File commands; the page ones act on the active page and do nothing without one.
    void FileNew();
    void FileOpen();
    // The Save commands return false when they were cancelled or the write failed, so the
    // close query and an exit in progress can stop.
    bool FileSave();
    bool FileSaveAs();
    void FileSaveAllItemClick();
    void FileSaveCopyAsItemClick();
    void CloseButClick();
    void FilePrint();
    void FilePrintSetup();
    void FileExit();

    void EditCut();
    void EditCopy();
    void EditPaste();
    void WindowTile();
    void WindowCascade();
    void WindowArrange();
    void HelpContents();
    void HelpSearch();
    void HelpHowToUse();
    void HelpAbout();
    void ExtraMenuButClick();

    // Controls that other units reach by name.
    Panel *SpeedBar = nullptr;
    Panel *StatusLine = nullptr;
    Panel *ModifiedPanel = nullptr;
    Panel *CursorPosPanel = nullptr;
    Panel *Panel1 = nullptr;
    Panel *Panel3 = nullptr;
    SpeedButton *ExtraMenuBut = nullptr;
    // Undo, redo, find, replace, go to line and colouring, after Cut, Copy and Paste.
    EditingItems *editingItems = nullptr;

    // The common dialogs and the printer are made at their first use, as they are slow to
    // make, and then kept for the run with everything they remember.
    QFileDialog *OpenDialog();
    QFileDialog *SaveDialog();
    QPrinter *printer();

    bool FirstPaintDone = false;
    QStringList commandLineFiles;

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

    void FormCreate();
    void FormPaint();
    bool FormCloseQuery();
    void FormResize();
    void SpeedBarResize();
    void createMenus();
    void createSpeedBar();
    void createExtraPanel();
    void createStatusLine();
    SpeedButton *addButton(QWidget *parent, const char *name, int x, int y, const QString &hint);
    void routeClick(SpeedButton *button, const char *item);
    void routeMouseUp(SpeedButton *button, const char *item);
    void updateWindowMenu();
    QWidget *controlNamed(const char *name) const;

    ControlGroup fileGroup;
    ControlGroup pageGroup;
    ControlGroup selectionGroup;
    ControlGroup pasteItem;
    QMdiArea *clientArea = nullptr;
    QFileDialog *openDialog = nullptr;
    QFileDialog *saveDialog = nullptr;
    QPrinter *formPrinter = nullptr;
    QMenu *windowMenu = nullptr;
    QList<QAction *> windowListActions;
    bool closingAll = false;
    bool firstPaintRunning = false;
};

extern TMainForm *MainForm;
