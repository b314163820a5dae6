// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/PageWindow.h"

#include "pages/PageHost.h"
#include "pages/Recovery.h"
#include "pages/SaveReminderDialog.h"
#include "platform/DialogSet.h"
#include "platform/FileNames.h"
#include "platform/Memo.h"
#include "platform/Modal.h"
#include "platform/PageSettings.h"
#include "platform/Panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int MinuteMs = 60000;
} // namespace

PageWindow::PageWindow(PageHost &host) : pageHost(host)
{
    setObjectName(QStringLiteral("pageWindow"));

    auto *notebook = new QStackedWidget(this);
    notebook->setObjectName(QStringLiteral("sheets"));
    auto *sheet = new QWidget(notebook);
    sheet->setObjectName(QStringLiteral("sourceSheet"));
    sheet->setAccessibleName(QStringLiteral("SourcePage"));
    notebook->addWidget(sheet);

    auto *memoFrame = new Panel(sheet);
    memoFrame->setObjectName(QStringLiteral("memoFrame"));
    memoFrame->setBorderWidth(2);
    memoFrame->setBevelOuter(Panel::Bevel::Raised);
    memoFrame->setBevelInner(Panel::Bevel::Lowered);

    memo = new Memo(host.settings(), memoFrame);
    memo->setObjectName(QStringLiteral("memo"));
    memo->setAccessibleName(tr("Page source"));

    auto fill = [](QWidget *parent, QWidget *child, int margin) {
        auto *layout = new QVBoxLayout(parent);
        layout->setContentsMargins(margin, margin, margin, margin);
        layout->setSpacing(0);
        layout->addWidget(child);
    };
    fill(this, notebook, 0);
    fill(sheet, memoFrame, 0);
    fill(memoFrame, memo, 4);

    popupMenu = new QMenu(this);
    popupMenu->setObjectName(QStringLiteral("popupMenu"));
    // The separator above the fixed items shows even while no command item is visible;
    // Qt would otherwise drop it as the menu's first entry.
    popupMenu->setSeparatorsCollapsible(false);
    buildPopupMenu();
    memo->setPopupMenu(popupMenu);

    recovery = new Recovery::PageRecovery(*this);

    saveTimer = new QTimer(this);
    saveTimer->setObjectName(QStringLiteral("saveTimer"));
    saveTimer->setInterval(MinuteMs);

    connect(memo, &Memo::changed, this, &PageWindow::handleTextChange);
    connect(memo, &Memo::keyUp, this, &PageWindow::reportCaretAndSelection);
    connect(memo, &Memo::mouseUp, this, &PageWindow::reportCaretAndSelection);
    connect(saveTimer, &QTimer::timeout, this, &PageWindow::countEditingMinute);

    // The page is a child window of the frame, never saved yet.
    minutesSinceSave = 0;
    fileName.clear();
    window = host.mdiArea()->addSubWindow(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A page window shows the page picture, not the toolkit's logo.
    window->setWindowIcon(host.pageIcon());
    // The frame's File Close has the close key; the window's own menu keeps its item but
    // not the key, which would make the key ambiguous and do nothing.
    if (QMenu *windowMenu = window->systemMenu()) {
        for (QAction *item : windowMenu->actions()) {
            if (item->shortcuts().contains(QKeySequence(QKeySequence::Close)))
                item->setShortcuts(QList<QKeySequence> {});
        }
    }
    window->resize(518, 359);
    setCaption(tr("New Page"));
    window->show();
    memo->setFocus();
}

PageWindow::~PageWindow() = default;

QString PageWindow::caption() const
{
    return window->windowTitle();
}

void PageWindow::setCaption(const QString &caption)
{
    window->setWindowTitle(caption);
    setWindowTitle(caption);
}

void PageWindow::buildPopupMenu()
{
    for (const PageCommand *command : pageHost.commands()) {
        if (!command->item)
            continue;
        auto *item
            = popupMenu->addAction(QCoreApplication::translate("PageCommand", command->caption));
        item->setObjectName(QString::fromLatin1(command->item));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, command] { runCommand(*command); });
        popupItems.insert(command, item);
    }
    popupMenu->addSeparator()->setObjectName(QStringLiteral("fixedItemsSeparator"));
    // The fixed items start the frame's file commands on the active page, this one.
    auto addFixed = [this](const char *name, const QString &caption, auto command) {
        auto *item = popupMenu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [this, command] { (pageHost.*command)(); });
    };
    addFixed("savePageItem", tr("Save Page"), &PageHost::saveFile);
    addFixed("closePageItem", tr("Close Page"), &PageHost::closeActivePage);
    addFixed("openNewItem", tr("Open New"), &PageHost::openFile);
    addFixed("saveAsItem", tr("Save As..."), &PageHost::saveFileAs);
}

void PageWindow::runCommand(const PageCommand &command, Qt::MouseButton button)
{
    if (!command.operation)
        return;
    // A command edits in several steps computed from one selection; a reminder due on one
    // of them waits until the command is done, so keystrokes caught in it cannot land
    // between an opening and a closing tag.
    ++commandsRunning;
    // Whatever the command inserts and reselects is one undo step, so one undo puts back
    // the page and the selection from before it; so does running out of memory on the way.
    memo->editWhole([&] { command.operation(*this, command, button); });
    if (--commandsRunning == 0 && reminderDue) {
        reminderDue = false;
        showSaveReminder();
    }
}

qsizetype PageWindow::currentLine() const
{
    return memo->lineFromChar(memo->selectionStart());
}

void PageWindow::refreshStatus()
{
    const qsizetype line = currentLine();
    const qsizetype lineStart = memo->lineIndex(line);
    const qsizetype column = memo->selectionStart() - lineStart + memo->selectionLength();
    Q_EMIT statusChanged(line + 1, column + 1, memo->isModified());
}

void PageWindow::reportCaretAndSelection()
{
    refreshStatus();
    Q_EMIT selectionMayHaveChanged();
}

void PageWindow::countEditingMinute()
{
    // Only minutes in which the user is working in this page count: not those in which a
    // dialog, another window or another program has the focus.
    if (memo->hasFocus() && QApplication::activeWindow() == window->window())
        ++minutesSinceSave;
}

void PageWindow::handleTextChange()
{
    refreshStatus();
    recovery->changed();
    if (!saveTimer->isActive() && memo->isModified()) {
        saveTimer->start();
        return;
    }
    if (minutesSinceSave < pageHost.settings().saveReminderMinutes || reminderUp)
        return;
    if (commandsRunning > 0) {
        reminderDue = true;
        return;
    }
    showSaveReminder();
}

void PageWindow::showSaveReminder()
{
    reminderUp = true;
    auto &reminder = pageHost.dialogs().get<SaveReminderDialog>();
    reminder.setMinutes(pageHost.settings().saveReminderMinutes);
    const int answer = Modal::exec(&reminder);
    if (answer == SaveReminderDialog::Yes)
        pageHost.saveFile();
    minutesSinceSave = 0;
    reminderUp = false;

    // What was typed while the reminder was up goes in after the selection, as if typed
    // there; a selection stays selected and grows by the caught text.
    const qsizetype start = memo->selectionStart();
    const qsizetype length = memo->selectionLength();
    const QString caught = reminder.takeCaughtText();
    memo->setSelectionStart(start + length);
    memo->replaceSelectedText(caught);
    if (length > 0) {
        memo->setSelectionStart(start);
        memo->setSelectionLength(length + caught.size());
    } else {
        memo->setSelectionStart(start + caught.size());
    }
}

bool PageWindow::mayClose()
{
    bool mayClose = true;
    if (memo->isModified()) {
        const auto answer = Modal::message(
            Modal::MessageKind::Confirmation,
            tr("Do you wish to save changes to document \"%1?").arg(FileNames::readable(fileName)),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes) {
            // Saved through the frame's Save, which asks for a name when the page has none;
            // a cancelled or failed save keeps the page open and modified.
            pageHost.mdiArea()->setActiveSubWindow(window);
            mayClose = pageHost.saveFile() && !memo->isModified();
        } else if (answer == QMessageBox::No) {
            memo->setModified(false);
        } else {
            mayClose = false;
        }
    }
    if (mayClose && pageHost.pages().size() == 1)
        pageHost.setPageCommandsEnabled(false);
    return mayClose;
}

void PageWindow::markClosed()
{
    memo->setSelectionLength(0);
    hasClosed = true;
    Q_EMIT closed();
}

void PageWindow::closeEvent(QCloseEvent *event)
{
    if (hasClosed || !mayClose()) {
        event->ignore();
        return;
    }
    markClosed();
    event->accept();
}

bool PageWindow::closePage()
{
    if (hasClosed)
        return true;
    window->close();
    return hasClosed;
}
