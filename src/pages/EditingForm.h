#pragma once

#include "platform/TextFile.h"

#include <QWidget>

class Memo;
class QMenu;
class QMdiSubWindow;
class QTimer;
class TMainForm;
namespace Recovery {
class PageRecovery;
}

// A page: one open document in its own child window of the frame. Its client area is the
// memo SourcePage; it reports caret and modified state to the frame's status line, offers
// the popup of recently used commands, reminds the user to save after fifteen focused
// minutes of editing and asks about unsaved changes before it closes.
class TEditingForm : public QWidget
{
    Q_OBJECT
public:
    // Makes the page as a visible child window of frame.
    explicit TEditingForm(TMainForm &frame);
    ~TEditingForm() override;

    TMainForm &frame() const { return mainForm; }
    QMdiSubWindow *subWindow() const { return window; }
    QString caption() const;
    void setCaption(const QString &caption);

    Memo *SourcePage = nullptr;
    QMenu *PopupMenu = nullptr;
    QTimer *SaveTimer = nullptr;
    QString FileName;
    int MinutesSinceSave = 0;
    // How the page's file is written back, and its state on disk when last read or written.
    TextFileFormat fileFormat;
    // The page's recovery file while it is modified.
    Recovery::PageRecovery *recovery = nullptr;

    // Runs a command of the popup table on this page, as its popup item does.
    void runCommand(const QString &item, QObject *sender, Qt::MouseButton button = Qt::LeftButton);

    void RefreshStatus();
    qsizetype CurrentLine() const;

    // Closes the page through its ordinary close: the close query may refuse. Returns true
    // when the page has closed.
    bool closePage();

    // The close query: asks about unsaved changes. Returns true when the page may close.
    bool FormCloseQuery();

    // False once the page has closed; it is freed when the event loop next runs.
    bool isOpen() const { return !closed; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPopupMenu();
    void SourcePageChange();
    void SourcePageKeyUp();
    void SourcePageMouseUp();
    void SaveTimerTimer();
    void FormClose();
    void showSaveReminder();

    TMainForm &mainForm;
    QMdiSubWindow *window = nullptr;
    bool reminderUp = false;
    bool reminderDue = false;
    int commandsRunning = 0;
    bool closed = false;
    friend class TMainForm;
};
