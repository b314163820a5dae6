// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include "app/AboutDialog.h"
#include "app/CheckItems.h"
#include "app/EditingItems.h"
#include "app/EncodingItems.h"
#include "app/FileDrops.h"
#include "app/FrameDialogs.h"
#include "app/FrameGlyphs.h"
#include "app/FrameKeys.h"
#include "app/MoreWindowsDialog.h"
#include "app/SiteItems.h"
#include "app/WindowArrangement.h"
#include "app/WritingItems.h"
#include "editing/SearchBar.h"
#include "help/Help.h"
#include "pages/FileCommands.h"
#include "pages/NewPageDialog.h"
#include "pages/PageFileWatch.h"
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

constexpr int ToolbarMinWidth = 629;
constexpr int ToolbarHeight = 33;
constexpr int StatusLineHeight = 22;
constexpr int StatusPanelWidth = 58;
// Wide enough for "Windows-1252" and "ISO-2022-JP".
constexpr int EncodingPanelWidth = 96;
constexpr int ExtraPanelTop = 32;
// The extra panel's buttons lie in two columns, a cell apart, inside a margin.
constexpr int ExtraCellStep = 24;
constexpr int ExtraPanelMargin = 4;
constexpr int ButtonSize = 25;

const char *const MoreButtonsHint = QT_TRANSLATE_NOOP("MainWindow", "Display More Buttons");
const char *const FewerButtonsHint = QT_TRANSLATE_NOOP("MainWindow", "Display Fewer Buttons");

} // namespace

MainWindow::MainWindow(const CommandTable &commands, QWidget *parent)
    : QMainWindow(parent), table(commands)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("KRO - Kromark"));
    QFont frameFont(QStringLiteral("Sans Serif"), 8);
    frameFont.setStyleHint(QFont::SansSerif);
    frameFont.setBold(true);
    setFont(frameFont);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->installEventFilter(this);
    setCentralWidget(client);

    pageDocks = new QMainWindow(client);
    pageDocks->setObjectName(QStringLiteral("pageDocks"));
    pageDocks->setWindowFlags(Qt::Widget);
    pageArea = new QMdiArea(pageDocks);
    pageDocks->setCentralWidget(pageArea);
    pageArea->setObjectName(QStringLiteral("pageArea"));
    pageArea->setBackground(palette().brush(QPalette::Dark));
    pageArea->setActivationOrder(QMdiArea::CreationOrder);

    toolbarLine = new Panel(client);
    toolbarLine->setObjectName(QStringLiteral("toolbarLine"));
    toolbarLine->setBevelOuter(Panel::Bevel::None);
    toolbarLine->setColor(Qt::black);

    createToolbar();
    findBar = new SearchBar(
        [this] {
            PageWindow *page = activePage();
            return page ? page->memo : nullptr;
        },
        client);
    connect(findBar, &SearchBar::shapeChanged, this, &MainWindow::layoutClientArea);
    createStatusLine();
    createExtraPanel();
    createMenus();
    new WritingItems(*this);

    // The file group: enabled while a page is open.
    fileGroup
        = resolveGroup({ "saveButton", "closeButton", "saveAllButton", "saveItem", "saveAsItem",
                         "saveCopyAsItem", "printItem", "windowMenu", "editMenu" });
    // The page group, enabled while a page is open, and the selection group, enabled while
    // the active page has a selection, also take the command buttons of their rows.
    pageGroup = resolveGroup({ "extraPanelButton" });
    selectionGroup = resolveGroup({ "cutItem", "copyItem" });
    createCommandButtons();
    pasteItem = resolveGroup({ "pasteItem" });
    // Asking the clipboard what it holds is a round trip to the display server, too slow for
    // every key release: it is asked again once it has changed, or once the program is back
    // in front (for a display server that does not tell of changes).
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { clipboardHoldsText.reset(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this] { clipboardHoldsText.reset(); });

    acceptFileDrops(*this);

    // The client area is 629 by 417 pixels at start, under the menu bar.
    resize(629, 417 + menuBar()->sizeHint().height());
    dialogSet = std::make_unique<FrameDialogs>(this);
    new SiteItems(*this);
}

MainWindow::~MainWindow()
{
    delete pagePrinter;
}

// Made with the first page file, so a start without one costs nothing for it.
PageFileWatch &MainWindow::fileWatch()
{
    if (!pageFileWatch)
        pageFileWatch = new PageFileWatch(*this, this);
    return *pageFileWatch;
}

DialogSet &MainWindow::dialogs()
{
    return *dialogSet;
}

// The Open and Save dialogs are made at their first use and keep their folder for the run.
QFileDialog *MainWindow::fileDialog(QFileDialog *&dialog, const QString &name,
                                    void (*prepare)(QFileDialog &))
{
    if (!dialog) {
        dialog = new QFileDialog(this);
        dialog->setObjectName(name);
        prepare(*dialog);
    }
    return dialog;
}

QFileDialog *MainWindow::openFileDialog()
{
    return fileDialog(openDialog, QStringLiteral("openDialog"), FileCommands::prepareOpenDialog);
}

QFileDialog *MainWindow::saveFileDialog()
{
    return fileDialog(saveDialog, QStringLiteral("saveDialog"), FileCommands::prepareSaveDialog);
}

QPrinter *MainWindow::printer()
{
    if (!pagePrinter)
        pagePrinter = new QPrinter(QPrinter::HighResolution);
    return pagePrinter;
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
        const QString hint = QCoreApplication::translate("PageCommand", command->hint);
        const QIcon glyph = glyphIcon(command->glyph);
        SpeedButton *button;
        if (command->bar == ButtonBar::SpeedBar) {
            button = addButton(toolbar, command->button, command->place, 4, hint, glyph);
            button->setEnabled(false);
        } else {
            const int x = ExtraPanelMargin + (command->place % 2) * ExtraCellStep;
            const int y = ExtraPanelMargin + (command->place / 2) * ExtraCellStep;
            button = addButton(extraPanel, command->button, x, y, hint, glyph);
            button->setEnabled(command->startsEnabled);
        }
        route(button, *command);
        (command->group == EnableGroup::Page ? pageGroup : selectionGroup).buttons.append(button);
    }
}

void MainWindow::createToolbar()
{
    toolbar = new Panel(centralWidget());
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setBevelInner(Panel::Bevel::Lowered);
    toolbar->installEventFilter(this);

    // The frame's own buttons; the command buttons come from the table.
    struct Button
    {
        const char *name;
        int x;
        const char *hint;
    };
    static const Button buttons[] = {
        { "newButton", 4, QT_TR_NOOP("Create New Page") },
        { "openButton", 28, QT_TR_NOOP("Open Existing Page") },
        { "saveButton", 52, QT_TR_NOOP("Save Current Page") },
        { "closeButton", 76, QT_TR_NOOP("Close Current Page") },
        { "saveAllButton", 100, QT_TR_NOOP("Save all Open Files") },
        { "helpButton", 568, "" },
    };
    for (const auto &b : buttons) {
        auto *button = addButton(toolbar, b.name, b.x, 4, tr(b.hint),
                                 frameGlyph(QString::fromLatin1(b.name)));
        button->setEnabled(!qstrcmp(b.name, "newButton") || !qstrcmp(b.name, "openButton")
                           || !qstrcmp(b.name, "helpButton"));
    }

    auto *fileButtonsSeparator = new BevelLine(toolbar);
    fileButtonsSeparator->setObjectName(QStringLiteral("fileButtonsSeparator"));
    fileButtonsSeparator->setGeometry(129, 4, 4, 25);

    auto *help = toolbar->findChild<SpeedButton *>(QStringLiteral("helpButton"));
    help->setAccessibleName(tr("Help"));
    auto clicked = [this](const char *name, void (MainWindow::*handler)()) {
        auto *button = toolbar->findChild<SpeedButton *>(QString::fromLatin1(name));
        connect(button, &QToolButton::clicked, this, handler);
    };
    clicked("newButton", &MainWindow::newFile);
    clicked("openButton", &MainWindow::openFile);
    connect(toolbar->findChild<SpeedButton *>(QStringLiteral("saveButton")), &QToolButton::clicked,
            this, [this] { saveFile(); });
    clicked("closeButton", &MainWindow::closeActivePage);
    clicked("saveAllButton", &MainWindow::saveAllFiles);
    clicked("helpButton", &MainWindow::showHelpContents);

    extraPanelButtonHolder = new Panel(toolbar);
    extraPanelButtonHolder->setObjectName(QStringLiteral("extraPanelButtonHolder"));
    extraPanelButtonHolder->setBevelOuter(Panel::Bevel::None);
    extraPanelButton
        = addButton(extraPanelButtonHolder, "extraPanelButton", 2, 4, tr(MoreButtonsHint),
                    frameGlyph(QStringLiteral("extraPanelButton")));
    extraPanelButton->setGroupIndex(1);
    extraPanelButton->setAllowAllUp(true);
    connect(extraPanelButton, &QToolButton::clicked, this, &MainWindow::toggleExtraPanel);
    extraPanelButton->setEnabled(false);
}

// The panel is as tall as the rows the table's extra-panel commands fill.
void MainWindow::createExtraPanel()
{
    int cells = 0;
    for (const PageCommand *command : table) {
        if (command->bar == ButtonBar::ExtraPanel)
            cells = qMax(cells, command->place + 1);
    }
    const int rows = (cells + 1) / 2;
    const int height = (rows - 1) * ExtraCellStep + ButtonSize + 2 * ExtraPanelMargin;

    extraPanelEdge = new Panel(centralWidget());
    extraPanelEdge->setObjectName(QStringLiteral("extraPanelEdge"));
    extraPanelEdge->setBevelOuter(Panel::Bevel::None);
    extraPanelEdge->setColor(Qt::black);
    extraPanelEdge->resize(60, height + 2);

    extraPanel = new Panel(centralWidget());
    extraPanel->setObjectName(QStringLiteral("extraPanel"));
    extraPanel->setBevelInner(Panel::Bevel::Lowered);
    extraPanel->resize(57, height);

    extraPanelEdge->hide();
    extraPanel->hide();
}

void MainWindow::createStatusLine()
{
    statusLine = new Panel(centralWidget());
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusLine->setBevelInner(Panel::Bevel::Lowered);
    statusLine->setCaptionAlignment(Qt::AlignLeft);
    QFont regular = font();
    regular.setBold(false);
    statusLine->setFont(regular);
    statusLine->setAccessibleLabel(tr("Status line"));

    modifiedSeparator = new BevelLine(statusLine);
    modifiedSeparator->setObjectName(QStringLiteral("modifiedSeparator"));
    modifiedPanel = new Panel(statusLine);
    modifiedPanel->setObjectName(QStringLiteral("modifiedPanel"));
    caretPositionSeparator = new BevelLine(statusLine);
    caretPositionSeparator->setObjectName(QStringLiteral("caretPositionSeparator"));
    caretPositionPanel = new Panel(statusLine);
    caretPositionPanel->setObjectName(QStringLiteral("caretPositionPanel"));
    encodingSeparator = new BevelLine(statusLine);
    encodingSeparator->setObjectName(QStringLiteral("encodingSeparator"));
    encodingPanel = new Panel(statusLine);
    encodingPanel->setObjectName(QStringLiteral("encodingPanel"));
    encodingPanel->setAccessibleLabel(tr("Encoding"));
    modifiedPanel->setAccessibleLabel(tr("Not modified"));
    caretPositionPanel->setAccessibleLabel(tr("Caret position"));
    for (auto *panel : { modifiedPanel, caretPositionPanel, encodingPanel }) {
        panel->setBevelOuter(Panel::Bevel::None);
        panel->setFont(regular);
    }
}

void MainWindow::createMenus()
{
    auto addItem = [](QMenu *menu, const char *name, const QString &caption, const QString &hint,
                      const QList<QKeySequence> &keys = {}) {
        auto *item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setStatusTip(hint);
        item->setShortcuts(keys);
        return item;
    };
    auto addMenu = [this](const char *name, const QString &caption) {
        auto *menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    menuBar()->setObjectName(QStringLiteral("menuBar"));

    auto *file = addMenu("fileMenu", tr("&File"));
    connect(addItem(file, "newItem", tr("&New"), tr("Create a new file"), FrameKeys::newPage()),
            &QAction::triggered, this, &MainWindow::newFile);
    connect(
        addItem(file, "openItem", tr("&Open..."), tr("Open an existing file"), FrameKeys::open()),
        &QAction::triggered, this, &MainWindow::openFile);
    connect(addItem(file, "saveItem", tr("&Save"), tr("Save current file"), FrameKeys::save()),
            &QAction::triggered, this, [this] { saveFile(); });
    connect(addItem(file, "saveAsItem", tr("Save &As..."), tr("Save current file under a new name"),
                    FrameKeys::saveAs()),
            &QAction::triggered, this, [this] { saveFileAs(); });
    // Save All Files does what the toolbar's Save All does.
    connect(addItem(file, "saveAllItem", tr("Save All Files"), QString()), &QAction::triggered,
            this, &MainWindow::saveAllFiles);
    connect(addItem(file, "saveCopyAsItem", tr("Save &Copy As..."), QString()), &QAction::triggered,
            this, &MainWindow::saveCopyAs);
    connect(addItem(file, "closeItem", tr("Close"), QString(), FrameKeys::close()),
            &QAction::triggered, this, &MainWindow::closeActivePage);
    file->addSeparator()->setObjectName(QStringLiteral("printSeparator"));
    connect(addItem(file, "printItem", tr("&Print"), tr("Print current file"), FrameKeys::print()),
            &QAction::triggered, this, &MainWindow::printPages);
    connect(addItem(file, "printSetupItem", tr("P&rint Setup..."), tr("Change printer setup")),
            &QAction::triggered, this, &MainWindow::printSetup);
    file->addSeparator()->setObjectName(QStringLiteral("exitSeparator"));
    connect(addItem(file, "exitItem", tr("E&xit"), tr("Exit this application"), FrameKeys::quit()),
            &QAction::triggered, this, &MainWindow::exitProgram);
    new EncodingItems(*this, *file);

    auto *edit = addMenu("editMenu", tr("&Edit"));
    connect(addItem(edit, "cutItem", tr("Cu&t"), tr("Delete selected item")), &QAction::triggered,
            this, &MainWindow::cut);
    connect(addItem(edit, "copyItem", tr("&Copy"), tr("Copy selected item to clipboard")),
            &QAction::triggered, this, &MainWindow::copy);
    connect(addItem(edit, "pasteItem", tr("&Paste"), tr("Paste contents of clipboard")),
            &QAction::triggered, this, &MainWindow::paste);
    editingItems = new EditingItems(*this, *edit);
    edit->menuAction()->setEnabled(false);

    windowMenu = addMenu("windowMenu", tr("&Window"));
    connect(addItem(windowMenu, "tileItem", tr("&Tile"), tr("Tile all windows")),
            &QAction::triggered, this, &MainWindow::tileWindows);
    connect(addItem(windowMenu, "cascadeItem", tr("&Cascade"), tr("Cascade all windows")),
            &QAction::triggered, this, &MainWindow::cascadeWindows);
    connect(addItem(windowMenu, "arrangeItem", tr("&Arrange All"), tr("Arrange minimized windows")),
            &QAction::triggered, this, &MainWindow::arrangeMinimisedWindows);
    windowMenu->menuAction()->setEnabled(false);
    connect(windowMenu, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);
    // Going from page to page has keys and no item: the Window menu lists the pages.
    auto addPageKeys = [this](const char *name, const QString &text,
                              const QList<QKeySequence> &keys, void (QMdiArea::*step)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, pageArea, step);
    };
    addPageKeys("nextPageKeys", tr("Next Page"), FrameKeys::nextPage(),
                &QMdiArea::activateNextSubWindow);
    addPageKeys("previousPageKeys", tr("Previous Page"), FrameKeys::previousPage(),
                &QMdiArea::activatePreviousSubWindow);

    new CheckItems(*this);

    auto *help = addMenu("helpMenu", tr("&Help"));
    connect(addItem(help, "contentsItem", tr("&Contents"), tr("Display the help contents screen")),
            &QAction::triggered, this, &MainWindow::showHelpContents);
    connect(addItem(help, "searchItem", tr("&Search for Help On..."),
                    tr("Search help file for a topic")),
            &QAction::triggered, this, &MainWindow::searchHelp);
    connect(addItem(help, "helpOnHelpItem", tr("&How to Use Help"),
                    tr("Help on using the help system")),
            &QAction::triggered, this, &MainWindow::showHelpOnHelp);
    help->addSeparator()->setObjectName(QStringLiteral("aboutSeparator"));
    connect(addItem(help, "aboutItem", tr("&About..."), tr("Show program information")),
            &QAction::triggered, this, &MainWindow::showAbout);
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
        auto *more = windowMenu->addAction(tr("&More Windows..."));
        more->setObjectName(QStringLiteral("moreWindowsItem"));
        connect(more, &QAction::triggered, this, &MainWindow::chooseWindow);
        windowListActions.append(more);
    }
}

// Every open page in one list, for the pages the Window menu has no room for.
void MainWindow::chooseWindow()
{
    const auto open = pages();
    QStringList captions;
    for (const auto *page : open)
        captions << page->caption();
    auto &dialog = dialogSet->get<MoreWindowsDialog>();
    dialog.setWindows(captions, int(open.indexOf(activePage())));
    if (Modal::exec(&dialog) != QDialog::Accepted)
        return;
    const int chosen = dialog.windowList->currentRow();
    if (chosen >= 0 && chosen < open.size())
        showPage(open.at(chosen)->subWindow());
}

// A page chosen from the window list comes to the front, restored when it was minimised.
void MainWindow::showPage(QMdiSubWindow *window)
{
    if (window->isMinimized())
        window->showNormal();
    pageArea->setActiveSubWindow(window);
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
    if (!clipboardHoldsText) {
        const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
        clipboardHoldsText = clipboard && clipboard->hasText();
    }
    pasteItem.setEnabled(pageCount() > 0 && *clipboardHoldsText);
    selectionGroup.setEnabled(page->memo->selectionLength() != 0);
}

void MainWindow::showStatus(const QString &text)
{
    statusLine->setCaption(text);
}

QIcon MainWindow::pageIcon() const
{
    return frameGlyph(QStringLiteral("newButton"));
}

PageWindow *MainWindow::newPage()
{
    auto *page = new PageWindow(*this);
    WindowArrangement::place(*pageArea, *page->subWindow());
    connect(page, &PageWindow::statusChanged, this, &MainWindow::showPageStatus);
    connect(page, &PageWindow::selectionMayHaveChanged, this, &MainWindow::updateEditMenus);
    connect(page, &PageWindow::closed, this, &MainWindow::pageClosed);
    return page;
}

// Every page reports to the one status line; the active page reports last, as it is the one
// being edited.
void MainWindow::showPageStatus(qsizetype line, qsizetype column, bool modified)
{
    caretPositionPanel->setCaption(QStringLiteral("%1:%2").arg(line).arg(column));
    modifiedPanel->setCaption(modified ? tr("Modified") : QString());
    if (auto *page = qobject_cast<PageWindow *>(sender()))
        encodingPanel->setCaption(TextCodec::displayName(page->fileFormat));
}

// When the last page has closed, the controls that need a page go off and the panels clear.
void MainWindow::pageClosed()
{
    if (!pages().isEmpty())
        return;
    setPageCommandsEnabled(false);
    setFileCommandsEnabled(false);
    updateEditMenus();
    extraPanel->hide();
    extraPanelEdge->hide();
    caretPositionPanel->setCaption(QString());
    modifiedPanel->setCaption(QString());
    encodingPanel->setCaption(QString());
}

PageWindow *MainWindow::activePage() const
{
    QMdiSubWindow *window = pageArea->activeSubWindow();
    auto *page = window ? qobject_cast<PageWindow *>(window->widget()) : nullptr;
    return page && page->isOpen() ? page : nullptr;
}

QList<PageWindow *> MainWindow::pages() const
{
    QList<PageWindow *> open;
    for (auto *window : pageArea->subWindowList(QMdiArea::CreationOrder)) {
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
        pageArea->setActiveSubWindow(page->subWindow());
        if (!page->mayClose()) {
            event->ignore();
            return;
        }
    }
    closeAllPages();
    event->accept();
    // Other top-level windows (the help viewer) must not keep the program running.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// The pages were asked already and are no longer modified, so no question comes twice.
void MainWindow::closeAllPages()
{
    for (auto *page : pages())
        page->closePage();
}

void MainWindow::cut()
{
    if (auto *page = activePage())
        page->memo->cut();
}

void MainWindow::copy()
{
    if (auto *page = activePage())
        page->memo->copy();
}

void MainWindow::paste()
{
    if (auto *page = activePage())
        page->memo->paste();
}

void MainWindow::tileWindows()
{
    WindowArrangement::tile(*pageArea);
}

void MainWindow::cascadeWindows()
{
    WindowArrangement::cascade(*pageArea);
}

// Lines the minimised pages up along the bottom of the client area, left to right.
void MainWindow::arrangeMinimisedWindows()
{
    int x = 0;
    int y = pageArea->viewport()->height();
    for (auto *window : pageArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > pageArea->viewport()->width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y - size.height());
        x += size.width();
    }
}

void MainWindow::showHelpContents()
{
    requestHelp(this, HelpCommand::Contents);
}

void MainWindow::searchHelp()
{
    requestHelp(this, HelpCommand::PartialKey, QString());
}

void MainWindow::showHelpOnHelp()
{
    requestHelp(this, HelpCommand::HelpOnHelp);
}

void MainWindow::showAbout()
{
    Modal::exec(&dialogSet->get<AboutDialog>());
}

void MainWindow::toggleExtraPanel()
{
    if (extraPanel->isHidden()) {
        extraPanelEdge->show();
        extraPanel->show();
        extraPanelEdge->raise();
        extraPanel->raise();
        extraPanelButton->setDown(true);
        extraPanelButton->setHint(tr(FewerButtonsHint));
    } else {
        extraPanel->hide();
        extraPanelEdge->hide();
        extraPanelButton->setDown(false);
        extraPanelButton->setHint(tr(MoreButtonsHint));
    }
}

bool MainWindow::event(QEvent *event)
{
    // The page area's background is the palette's dark shade, whatever the palette becomes.
    if (event->type() == QEvent::PaletteChange)
        pageArea->setBackground(palette().brush(QPalette::Dark));
    // Hints of the controls and menu items go to the status line; no hint windows pop up.
    if (event->type() == QEvent::StatusTip) {
        showStatus(static_cast<QStatusTipEvent *>(event)->tip());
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
    if (firstPaintDone || firstPaintRunning)
        return;
    firstPaintRunning = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FileCommands::firstPaint(*this, commandLineFiles);
            firstPaintDone = true;
            Q_EMIT firstPainted();
        },
        Qt::QueuedConnection);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layoutClientArea();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == centralWidget())
            layoutClientArea();
        else if (watched == toolbar)
            layoutToolbar();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Lays the client regions out: toolbar, black line, page area with its docks, the search bar
// while it is open and the status line from top to bottom, with the extra panel flush with the
// right edge.
void MainWindow::layoutClientArea()
{
    QWidget *client = centralWidget();
    const int width = client->width();
    const int height = client->height();
    toolbar->setGeometry(0, 0, width, ToolbarHeight);
    toolbarLine->setGeometry(0, ToolbarHeight, width, 2);
    const int pagesTop = ToolbarHeight + 2;
    const int statusTop = height - StatusLineHeight;
    const int barHeight = findBar->isHidden() ? 0 : findBar->sizeHint().height();
    findBar->setGeometry(0, statusTop - barHeight, width, barHeight);
    pageDocks->setGeometry(0, pagesTop, width, qMax(0, statusTop - barHeight - pagesTop));
    statusLine->setGeometry(0, statusTop, width, StatusLineHeight);

    const int right = statusLine->width() - 2;
    caretPositionPanel->setGeometry(right - StatusPanelWidth, 2, StatusPanelWidth,
                                    StatusLineHeight - 4);
    caretPositionSeparator->setGeometry(caretPositionPanel->x() - 2, 2, 2, StatusLineHeight - 4);
    modifiedPanel->setGeometry(caretPositionSeparator->x() - StatusPanelWidth, 2, StatusPanelWidth,
                               StatusLineHeight - 4);
    modifiedSeparator->setGeometry(modifiedPanel->x() - 2, 2, 2, StatusLineHeight - 4);
    encodingPanel->setGeometry(modifiedSeparator->x() - EncodingPanelWidth, 2, EncodingPanelWidth,
                               StatusLineHeight - 4);
    encodingSeparator->setGeometry(encodingPanel->x() - 2, 2, 2, StatusLineHeight - 4);

    extraPanel->move(width - extraPanel->width(), ExtraPanelTop);
    extraPanelEdge->move(width - extraPanelEdge->width(), ExtraPanelTop);
}

// The toolbar never gets narrower than its buttons; in a narrow frame its right end lies
// beyond the frame's edge.
void MainWindow::layoutToolbar()
{
    if (toolbar->width() < ToolbarMinWidth) {
        toolbar->resize(ToolbarMinWidth, toolbar->height());
        return;
    }
    extraPanelButtonHolder->setGeometry(toolbar->width() - 30 - 2, 2, 30, toolbar->height() - 4);
}
