#include "app/MainWindow.h"

#include "app/FrameDialogs.h"

#include "app/AboutDialog.h"
#include "app/EditingItems.h"
#include "app/FileDrops.h"
#include "app/Glyphs.h"
#include "app/MoreWindowsDialog.h"
#include "app/WindowArrangement.h"
#include "help/Help.h"
#include "pages/FileCommands.h"
#include "pages/NewPageDialog.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"
#include "platform/Modal.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QStatusTipEvent>

namespace {

constexpr int SpeedBarMinWidth = 629;
constexpr int SpeedBarHeight = 33;
constexpr int StatusLineHeight = 22;
constexpr int StatusPanelWidth = 58;
constexpr int ExtraPanelTop = 32;

const QString MoreButtonsHint = QStringLiteral("Display More Buttons");
const QString FewerButtonsHint = QStringLiteral("Display Fewer Buttons");

} // namespace

MainWindow::MainWindow(const CommandTable &commands, QWidget *parent)
    : QMainWindow(parent), table(commands)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("KRO - Kromark"));
    QFont frameFont(QStringLiteral("Sans Serif"), 8);
    frameFont.setStyleHint(QFont::SansSerif);
    frameFont.setBold(true);
    setFont(frameFont);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->installEventFilter(this);
    setCentralWidget(client);

    clientArea = new QMdiArea(client);
    clientArea->setObjectName(QStringLiteral("MdiArea"));
    clientArea->setBackground(palette().brush(QPalette::Dark));
    clientArea->setActivationOrder(QMdiArea::CreationOrder);

    auto *blackLine = new Panel(client);
    blackLine->setObjectName(QStringLiteral("Panel2"));
    blackLine->setBevelOuter(Panel::Bevel::None);
    blackLine->setColor(Qt::black);

    createSpeedBar();
    createStatusLine();
    createExtraPanel();
    createMenus();

    // The file group: enabled while a page is open.
    fileGroup
        = resolveGroup({ "SaveBut", "CloseBut", "SaveAllBut", "FileSaveItem", "FileSaveAsItem",
                         "FileSaveCopyAsItem", "FilePrintItem", "WindowMenu", "EditMenuMenu" });
    // The page group, enabled while a page is open, and the selection group, enabled while
    // the active page has a selection, also take the command buttons of their rows.
    pageGroup = resolveGroup({ "ExtraMenuBut" });
    selectionGroup = resolveGroup({ "EditCutItem", "EditCopyItem" });
    createCommandButtons();
    pasteItem = resolveGroup({ "EditPasteItem" });

    FormCreate();

    // The client area is 629 by 417 pixels at start, under the menu bar.
    resize(629, 417 + menuBar()->sizeHint().height());
    dialogSet = std::make_unique<FrameDialogs>(this);
}

MainWindow::~MainWindow()
{
    delete formPrinter;
}

DialogSet &MainWindow::dialogs()
{
    return *dialogSet;
}

void MainWindow::FormCreate()
{
    FirstPaintDone = false;
    acceptFileDrops(*this);
}

QFileDialog *MainWindow::openFileDialog()
{
    if (!openDialog) {
        openDialog = new QFileDialog(this);
        openDialog->setObjectName(QStringLiteral("OpenDialog"));
        FileCommands::prepareOpenDialog(*openDialog);
    }
    return openDialog;
}

QFileDialog *MainWindow::saveFileDialog()
{
    if (!saveDialog) {
        saveDialog = new QFileDialog(this);
        saveDialog->setObjectName(QStringLiteral("SaveDialog"));
        FileCommands::prepareSaveDialog(*saveDialog);
    }
    return saveDialog;
}

QPrinter *MainWindow::printer()
{
    if (!formPrinter)
        formPrinter = new QPrinter(QPrinter::HighResolution);
    return formPrinter;
}

SpeedButton *MainWindow::addButton(QWidget *parent, const char *name, int x, int y,
                                   const QString &hint, const QIcon &glyph)
{
    auto *button = new SpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->move(x, y);
    button->setIcon(glyph);
    button->setHint(hint);
    return button;
}

// A command's button runs it on the active page, and does nothing without a page. The
// mouse-up buttons act on the release of any mouse button pressed on them and hand that button
// on: the left applies the last choices at once, the others ask first.
void MainWindow::route(SpeedButton *button, const PageCommand &command)
{
    if (command.trigger == Trigger::MouseUp) {
        connect(button, &SpeedButton::mouseUp, this, [this, &command](Qt::MouseButton released) {
            if (auto *page = activePage())
                page->runCommand(command, released);
        });
    } else {
        connect(button, &QToolButton::clicked, this, [this, &command] {
            if (auto *page = activePage())
                page->runCommand(command);
        });
    }
}

// The command buttons: on the toolbar at their x, or in the extra panel's two columns by
// eight rows, left column first in each row. Toolbar buttons start disabled; of the extra
// panel's, those that start enabled cannot be reached until a page exists, as the panel is
// hidden and its button disabled.
void MainWindow::createCommandButtons()
{
    for (const PageCommand *command : table) {
        const QString hint = QString::fromLatin1(command->hint);
        const QIcon glyph = glyphIcon(command->glyph);
        SpeedButton *button;
        if (command->bar == ButtonBar::SpeedBar) {
            button = addButton(SpeedBar, command->button, command->place, 4, hint, glyph);
            button->setEnabled(false);
        } else {
            const int x = command->place % 2 == 0 ? 4 : 28;
            const int y = 4 + (command->place / 2) * 24;
            button = addButton(Panel1, command->button, x, y, hint, glyph);
            button->setEnabled(command->startsEnabled);
        }
        route(button, *command);
        (command->group == EnableGroup::Page ? pageGroup : selectionGroup).buttons.append(button);
    }
}

void MainWindow::createSpeedBar()
{
    SpeedBar = new Panel(centralWidget());
    SpeedBar->setObjectName(QStringLiteral("SpeedBar"));
    SpeedBar->setBevelInner(Panel::Bevel::Lowered);
    SpeedBar->installEventFilter(this);

    // The frame's own buttons; the command buttons come from the table.
    struct Button
    {
        const char *name;
        int x;
        const char *hint;
    };
    static const Button buttons[] = {
        { "NewBut", 4, "Create New Page" },           { "OpenBut", 28, "Open Existing Page" },
        { "SaveBut", 52, "Save Current Page" },       { "CloseBut", 76, "Close Current Page" },
        { "SaveAllBut", 100, "Save all Open Files" }, { "HelpBut", 568, "" },
    };
    for (const auto &b : buttons) {
        auto *button = addButton(SpeedBar, b.name, b.x, 4, QString::fromLatin1(b.hint),
                                 glyphFor(QString::fromLatin1(b.name)));
        button->setEnabled(!qstrcmp(b.name, "NewBut") || !qstrcmp(b.name, "OpenBut")
                           || !qstrcmp(b.name, "HelpBut"));
    }

    auto *separator = new BevelLine(SpeedBar);
    separator->setObjectName(QStringLiteral("Bevel1"));
    separator->setGeometry(129, 4, 4, 25);

    auto *help = SpeedBar->findChild<SpeedButton *>(QStringLiteral("HelpBut"));
    help->setAccessibleName(QStringLiteral("Help"));
    auto clicked = [this](const char *name, void (MainWindow::*handler)()) {
        auto *button = SpeedBar->findChild<SpeedButton *>(QString::fromLatin1(name));
        connect(button, &QToolButton::clicked, this, handler);
    };
    clicked("NewBut", &MainWindow::newFile);
    clicked("OpenBut", &MainWindow::openFile);
    connect(SpeedBar->findChild<SpeedButton *>(QStringLiteral("SaveBut")), &QToolButton::clicked,
            this, [this] { saveFile(); });
    clicked("CloseBut", &MainWindow::closeActivePage);
    clicked("SaveAllBut", &MainWindow::saveAllFiles);
    clicked("HelpBut", &MainWindow::HelpContents);

    auto *panel4 = new Panel(SpeedBar);
    panel4->setObjectName(QStringLiteral("Panel4"));
    panel4->setBevelOuter(Panel::Bevel::None);
    ExtraMenuBut = addButton(panel4, "ExtraMenuBut", 2, 4, MoreButtonsHint,
                             glyphFor(QStringLiteral("ExtraMenuBut")));
    ExtraMenuBut->setGroupIndex(1);
    ExtraMenuBut->setAllowAllUp(true);
    connect(ExtraMenuBut, &QToolButton::clicked, this, &MainWindow::ExtraMenuButClick);
    ExtraMenuBut->setEnabled(false);
}

void MainWindow::createExtraPanel()
{
    Panel3 = new Panel(centralWidget());
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setBevelOuter(Panel::Bevel::None);
    Panel3->setColor(Qt::black);
    Panel3->resize(60, 203);

    Panel1 = new Panel(centralWidget());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevelInner(Panel::Bevel::Lowered);
    Panel1->resize(57, 201);

    Panel3->hide();
    Panel1->hide();
}

void MainWindow::createStatusLine()
{
    StatusLine = new Panel(centralWidget());
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setBevelInner(Panel::Bevel::Lowered);
    StatusLine->setCaptionAlignment(Qt::AlignLeft);
    QFont regular = font();
    regular.setBold(false);
    StatusLine->setFont(regular);
    QPalette p = StatusLine->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    StatusLine->setPalette(p);
    StatusLine->setAccessibleLabel(QStringLiteral("Status line"));

    auto *bevel2 = new BevelLine(StatusLine);
    bevel2->setObjectName(QStringLiteral("Bevel2"));
    ModifiedPanel = new Panel(StatusLine);
    ModifiedPanel->setObjectName(QStringLiteral("ModifiedPanel"));
    auto *bevel3 = new BevelLine(StatusLine);
    bevel3->setObjectName(QStringLiteral("Bevel3"));
    CursorPosPanel = new Panel(StatusLine);
    CursorPosPanel->setObjectName(QStringLiteral("CursorPosPanel"));
    ModifiedPanel->setAccessibleLabel(QStringLiteral("Not modified"));
    CursorPosPanel->setAccessibleLabel(QStringLiteral("Caret position"));
    for (auto *panel : { ModifiedPanel, CursorPosPanel }) {
        panel->setBevelOuter(Panel::Bevel::None);
        panel->setFont(regular);
        panel->setPalette(p);
    }
}

void MainWindow::createMenus()
{
    auto addItem = [](QMenu *menu, const char *name, const char *caption, const char *hint) {
        auto *item = menu->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        item->setStatusTip(QString::fromLatin1(hint));
        return item;
    };
    auto addMenu = [this](const char *name, const char *caption) {
        auto *menu = menuBar()->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    menuBar()->setObjectName(QStringLiteral("MainMenu"));

    auto *file = addMenu("FileMenu", "&File");
    connect(addItem(file, "FileNewItem", "&New", "Create a new file"), &QAction::triggered, this,
            &MainWindow::newFile);
    connect(addItem(file, "FileOpenItem", "&Open...", "Open an existing file"), &QAction::triggered,
            this, &MainWindow::openFile);
    connect(addItem(file, "FileSaveItem", "&Save", "Save current file"), &QAction::triggered, this,
            [this] { saveFile(); });
    connect(addItem(file, "FileSaveAsItem", "Save &As...", "Save current file under a new name"),
            &QAction::triggered, this, [this] { saveFileAs(); });
    // Save All Files does what the toolbar's Save All does.
    connect(addItem(file, "SaveAllFiles1", "Save All Files", ""), &QAction::triggered, this,
            &MainWindow::saveAllFiles);
    connect(addItem(file, "FileSaveCopyAsItem", "Save &Copy As...", ""), &QAction::triggered, this,
            &MainWindow::saveCopyAs);
    connect(addItem(file, "Close1", "Close", ""), &QAction::triggered, this,
            &MainWindow::closeActivePage);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    connect(addItem(file, "FilePrintItem", "&Print", "Print current file"), &QAction::triggered,
            this, &MainWindow::printPages);
    connect(addItem(file, "FilePrintSetupItem", "P&rint Setup...", "Change printer setup"),
            &QAction::triggered, this, &MainWindow::printSetup);
    file->addSeparator()->setObjectName(QStringLiteral("N4"));
    connect(addItem(file, "FileExitItem", "E&xit", "Exit this application"), &QAction::triggered,
            this, &MainWindow::exitProgram);

    auto *edit = addMenu("EditMenuMenu", "&Edit");
    connect(addItem(edit, "EditCutItem", "Cu&t", "Delete selected item"), &QAction::triggered, this,
            &MainWindow::EditCut);
    connect(addItem(edit, "EditCopyItem", "&Copy", "Copy selected item to clipboard"),
            &QAction::triggered, this, &MainWindow::EditCopy);
    connect(addItem(edit, "EditPasteItem", "&Paste", "Paste contents of clipboard"),
            &QAction::triggered, this, &MainWindow::EditPaste);
    editingItems = new EditingItems(*this, *edit);
    edit->menuAction()->setEnabled(false);

    windowMenu = addMenu("WindowMenu", "&Window");
    connect(addItem(windowMenu, "WindowTileItem", "&Tile", "Tile all windows"), &QAction::triggered,
            this, &MainWindow::WindowTile);
    connect(addItem(windowMenu, "WindowCascadeItem", "&Cascade", "Cascade all windows"),
            &QAction::triggered, this, &MainWindow::WindowCascade);
    connect(addItem(windowMenu, "WindowArrangeItem", "&Arrange All", "Arrange minimized windows"),
            &QAction::triggered, this, &MainWindow::WindowArrange);
    windowMenu->menuAction()->setEnabled(false);
    connect(windowMenu, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);

    auto *help = addMenu("HelpMenu", "&Help");
    connect(addItem(help, "HelpContentsItem", "&Contents", "Display the help contents screen"),
            &QAction::triggered, this, &MainWindow::HelpContents);
    connect(
        addItem(help, "HelpSearchItem", "&Search for Help On...", "Search help file for a topic"),
        &QAction::triggered, this, &MainWindow::HelpSearch);
    connect(addItem(help, "HelpHowToUseItem", "&How to Use Help", "Help on using the help system"),
            &QAction::triggered, this, &MainWindow::HelpHowToUse);
    help->addSeparator()->setObjectName(QStringLiteral("N3"));
    connect(addItem(help, "HelpAboutItem", "&About...", "Show program information"),
            &QAction::triggered, this, &MainWindow::HelpAbout);
}

// The window list below the Window menu's own items: the pages that fit, numbered 1 to 9,
// the active one checked, then "More Windows..." when there are more.
void MainWindow::updateWindowMenu()
{
    for (auto *action : windowListActions)
        windowMenu->removeAction(action);
    qDeleteAll(windowListActions);
    windowListActions.clear();
    const auto open = pages();
    if (open.isEmpty())
        return;
    windowListActions.append(windowMenu->addSeparator());
    const QList<int> listed
        = WindowArrangement::listedInMenu(int(open.size()), int(open.indexOf(activePage())));
    for (qsizetype i = 0; i < listed.size(); ++i) {
        PageWindow *page = open.at(listed.at(i));
        QString caption = page->caption();
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto *entry = windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
        entry->setCheckable(true);
        entry->setChecked(page == activePage());
        QMdiSubWindow *window = page->subWindow();
        connect(entry, &QAction::triggered, this, [this, window] { showPage(window); });
        windowListActions.append(entry);
    }
    if (listed.size() < open.size()) {
        auto *more = windowMenu->addAction(QStringLiteral("&More Windows..."));
        more->setObjectName(QStringLiteral("WindowMoreItem"));
        connect(more, &QAction::triggered, this, &MainWindow::WindowMore);
        windowListActions.append(more);
    }
}

// Every open page in one list, for the pages the Window menu has no room for.
void MainWindow::WindowMore()
{
    const auto open = pages();
    QStringList captions;
    for (const auto *page : open)
        captions << page->caption();
    MoreWindowsDlg->setWindows(captions, int(open.indexOf(activePage())));
    if (Modal::exec(MoreWindowsDlg) != QDialog::Accepted)
        return;
    const int chosen = MoreWindowsDlg->WindowList->currentRow();
    if (chosen >= 0 && chosen < open.size())
        showPage(open.at(chosen)->subWindow());
}

// A page chosen from the window list comes to the front, restored when it was minimised.
void MainWindow::showPage(QMdiSubWindow *window)
{
    if (window->isMinimized())
        window->showNormal();
    clientArea->setActiveSubWindow(window);
}

// Menu items are actions, buttons are widgets: the groups name both. They are looked up
// once, as the groups are set at every key release in a page.
MainWindow::ControlGroup MainWindow::resolveGroup(std::initializer_list<const char *> names) const
{
    ControlGroup group;
    for (const char *name : names) {
        const QString key = QString::fromLatin1(name);
        if (auto *button = findChild<SpeedButton *>(key))
            group.buttons.append(button);
        else if (auto *menu = findChild<QMenu *>(key))
            group.items.append(menu->menuAction());
        else if (auto *item = findChild<QAction *>(key))
            group.items.append(item);
        else
            qFatal("no control named %s", name);
    }
    return group;
}

void MainWindow::ControlGroup::setEnabled(bool enable) const
{
    for (auto *button : buttons)
        button->setEnabled(enable);
    for (auto *item : items)
        item->setEnabled(enable);
}

void MainWindow::setFileCommandsEnabled(bool enable)
{
    fileGroup.setEnabled(enable);
}

void MainWindow::setPageCommandsEnabled(bool enable)
{
    pageGroup.setEnabled(enable);
    updateEditMenus();
}

void MainWindow::updateEditMenus()
{
    PageWindow *page = activePage();
    if (!page)
        return;
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    pasteItem.setEnabled(pageCount() > 0 && clipboard && clipboard->hasText());
    selectionGroup.setEnabled(page->memo->selectionLength() != 0);
}

void MainWindow::ShowHint(const QString &hint)
{
    StatusLine->setCaption(hint);
}

void MainWindow::showStatus(const QString &text)
{
    StatusLine->setCaption(text);
}

QIcon MainWindow::pageIcon() const
{
    return glyphFor(QStringLiteral("NewBut"));
}

PageWindow *MainWindow::newPage()
{
    auto *page = new PageWindow(*this);
    WindowArrangement::place(*clientArea, *page->subWindow());
    connect(page, &PageWindow::statusChanged, this, &MainWindow::PageStatusChanged);
    connect(page, &PageWindow::selectionMayHaveChanged, this, &MainWindow::updateEditMenus);
    connect(page, &PageWindow::closed, this, &MainWindow::PageClosed);
    return page;
}

// Every page reports to the one status line; the active page reports last, as it is the one
// being edited.
void MainWindow::PageStatusChanged(qsizetype line, qsizetype column, bool modified)
{
    CursorPosPanel->setCaption(QStringLiteral("%1:%2").arg(line).arg(column));
    ModifiedPanel->setCaption(modified ? QStringLiteral("Modified") : QString());
}

// When the last page has closed, the controls that need a page go off and the panels clear.
void MainWindow::PageClosed()
{
    if (!pages().isEmpty())
        return;
    setPageCommandsEnabled(false);
    setFileCommandsEnabled(false);
    updateEditMenus();
    Panel1->hide();
    Panel3->hide();
    CursorPosPanel->setCaption(QString());
    ModifiedPanel->setCaption(QString());
}

PageWindow *MainWindow::activePage() const
{
    QMdiSubWindow *window = clientArea->activeSubWindow();
    auto *page = window ? qobject_cast<PageWindow *>(window->widget()) : nullptr;
    return page && page->isOpen() ? page : nullptr;
}

QList<PageWindow *> MainWindow::pages() const
{
    QList<PageWindow *> open;
    for (auto *window : clientArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *page = qobject_cast<PageWindow *>(window->widget()); page && page->isOpen())
            open.append(page);
    }
    return open;
}

int MainWindow::pageCount() const
{
    return int(pages().size());
}

void MainWindow::newFile()
{
    NewPage::newFile(*this);
}

void MainWindow::openFile()
{
    FileCommands::openFile(*this);
}

bool MainWindow::saveFile()
{
    return FileCommands::saveFile(*this);
}

bool MainWindow::saveFileAs()
{
    return FileCommands::saveFileAs(*this);
}

void MainWindow::saveAllFiles()
{
    FileCommands::saveAllFiles(*this);
}

void MainWindow::saveCopyAs()
{
    FileCommands::saveCopyAs(*this);
}

void MainWindow::closeActivePage()
{
    if (auto *page = activePage()) {
        page->memo->setSelectionLength(0);
        page->closePage();
    }
}

void MainWindow::printPages()
{
    FileCommands::printPages(*this);
}

void MainWindow::printSetup()
{
    FileCommands::printSetup(*this);
}

void MainWindow::exitProgram()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every page is asked first; the first Cancel stops the exit with every window open.
    for (auto *page : pages()) {
        clientArea->setActiveSubWindow(page->subWindow());
        if (!page->mayClose()) {
            event->ignore();
            return;
        }
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // Other top-level windows (the help viewer) must not keep the program running.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool MainWindow::FormCloseQuery()
{
    // The pages were asked already and are no longer modified, so no question comes twice.
    for (auto *page : pages())
        page->closePage();
    return true;
}

void MainWindow::EditCut()
{
    if (auto *page = activePage())
        page->memo->cut();
}

void MainWindow::EditCopy()
{
    if (auto *page = activePage())
        page->memo->copy();
}

void MainWindow::EditPaste()
{
    if (auto *page = activePage())
        page->memo->paste();
}

void MainWindow::WindowTile()
{
    WindowArrangement::tile(*clientArea);
}

void MainWindow::WindowCascade()
{
    WindowArrangement::cascade(*clientArea);
}

// Lines the minimised pages up along the bottom of the client area, left to right.
void MainWindow::WindowArrange()
{
    int x = 0;
    int y = clientArea->viewport()->height();
    for (auto *window : clientArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > clientArea->viewport()->width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y - size.height());
        x += size.width();
    }
}

void MainWindow::HelpContents()
{
    requestHelp(HelpCommand::Contents);
}

void MainWindow::HelpSearch()
{
    requestHelp(HelpCommand::PartialKey, QString());
}

void MainWindow::HelpHowToUse()
{
    requestHelp(HelpCommand::HelpOnHelp);
}

void MainWindow::HelpAbout()
{
    Modal::exec(AboutBoxr);
}

void MainWindow::ExtraMenuButClick()
{
    if (Panel1->isHidden()) {
        Panel3->show();
        Panel1->show();
        Panel3->raise();
        Panel1->raise();
        ExtraMenuBut->setDown(true);
        ExtraMenuBut->setHint(FewerButtonsHint);
    } else {
        Panel1->hide();
        Panel3->hide();
        ExtraMenuBut->setDown(false);
        ExtraMenuBut->setHint(MoreButtonsHint);
    }
}

bool MainWindow::event(QEvent *event)
{
    // Hints of the controls and menu items go to the status line; no hint windows pop up.
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    firstPaint();
}

// The command-line files are opened once, after the first paint has finished: pages
// made inside a paint would be painted half-built.
void MainWindow::firstPaint()
{
    if (FirstPaintDone || firstPaintRunning)
        return;
    firstPaintRunning = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FileCommands::firstPaint(*this, commandLineFiles);
            FirstPaintDone = true;
        },
        Qt::QueuedConnection);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == centralWidget())
            FormResize();
        else if (watched == SpeedBar)
            SpeedBarResize();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Lays the client regions out: toolbar, black line, page area and status line from top to
// bottom, with the extra panel flush with the right edge.
void MainWindow::FormResize()
{
    QWidget *client = centralWidget();
    const int width = client->width();
    const int height = client->height();
    SpeedBar->setGeometry(0, 0, width, SpeedBarHeight);
    findChild<Panel *>(QStringLiteral("Panel2"))->setGeometry(0, SpeedBarHeight, width, 2);
    const int pagesTop = SpeedBarHeight + 2;
    clientArea->setGeometry(0, pagesTop, width, qMax(0, height - pagesTop - StatusLineHeight));
    StatusLine->setGeometry(0, height - StatusLineHeight, width, StatusLineHeight);

    const int right = StatusLine->width() - 2;
    CursorPosPanel->setGeometry(right - StatusPanelWidth, 2, StatusPanelWidth,
                                StatusLineHeight - 4);
    auto *bevel3 = StatusLine->findChild<BevelLine *>(QStringLiteral("Bevel3"));
    bevel3->setGeometry(CursorPosPanel->x() - 2, 2, 2, StatusLineHeight - 4);
    ModifiedPanel->setGeometry(bevel3->x() - StatusPanelWidth, 2, StatusPanelWidth,
                               StatusLineHeight - 4);
    auto *bevel2 = StatusLine->findChild<BevelLine *>(QStringLiteral("Bevel2"));
    bevel2->setGeometry(ModifiedPanel->x() - 2, 2, 2, StatusLineHeight - 4);

    Panel1->move(width - Panel1->width(), ExtraPanelTop);
    Panel3->move(width - Panel3->width(), ExtraPanelTop);
}

// The toolbar never gets narrower than its buttons; in a narrow frame its right end lies
// beyond the frame's edge.
void MainWindow::SpeedBarResize()
{
    if (SpeedBar->width() < SpeedBarMinWidth) {
        SpeedBar->resize(SpeedBarMinWidth, SpeedBar->height());
        return;
    }
    auto *panel4 = SpeedBar->findChild<Panel *>(QStringLiteral("Panel4"));
    panel4->setGeometry(SpeedBar->width() - 30 - 2, 2, 30, SpeedBar->height() - 4);
}
