// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Modal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <deque>

namespace Modal {
namespace {

struct TestState
{
    bool active = false;
    std::deque<Responder> responders;
    QList<MessageRecord> messages;
    int unanswered = 0;
};

TestState &state()
{
    static TestState s;
    return s;
}

QString captionOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QCoreApplication::translate("Modal", "Warning");
    case MessageKind::Error:
        return QCoreApplication::translate("Modal", "Error");
    case MessageKind::Information:
        return QCoreApplication::translate("Modal", "Information");
    case MessageKind::Confirmation:
        return QCoreApplication::translate("Modal", "Confirm");
    }
    return {};
}

QStyle::StandardPixmap standardPictureOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageKind::Error:
        return QStyle::SP_MessageBoxCritical;
    case MessageKind::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageKind::Confirmation:
        return QStyle::SP_MessageBoxQuestion;
    }
    return QStyle::SP_MessageBoxInformation;
}

// A file name keeps to one line: no line is broken after a hyphen in it (a word joiner
// after each, which is not shown).
QString unbrokenAtHyphens(QString text)
{
    return text.replace(u'-', QStringLiteral("-\u2060"));
}

// Finds the button of a dialog that a user would press to accept or reject it. Buttons of a
// dialog it owns (its file dialog, say) are not its own.
QAbstractButton *buttonFor(QDialog *dialog, bool accepting)
{
    const auto role = accepting ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole;
    // Only the dialog's own buttons count, not those of a dialog it owns (a file dialog).
    for (auto *box : dialog->findChildren<QDialogButtonBox *>()) {
        if (box->window() != dialog)
            continue;
        for (auto *button : box->buttons()) {
            if (box->buttonRole(button) == role)
                return button;
        }
    }
    const QString name = accepting ? QStringLiteral("OK") : QStringLiteral("Cancel");
    for (auto *button : dialog->findChildren<QPushButton *>()) {
        if (button->window() == dialog
            && button->text().remove(QLatin1Char('&')).compare(name, Qt::CaseInsensitive) == 0)
            return button;
    }
    return nullptr;
}

QList<QPointer<QWidget>> &besideWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The window a message box belongs to: the dialog that asks, or the program's active window.
// A window beside the dialogs never owns one, as a box modal to it would leave the frame
// usable.
QWidget *owner()
{
    if (QWidget *dialog = QApplication::activeModalWidget())
        return dialog;
    QWidget *active = QApplication::activeWindow();
    return besideWindows().contains(active) ? nullptr : active;
}

// The completion list of a dialog's field (the file dialog's file name, when Return picks a
// name and accepts at once) is a window of its own and can outlive the dialog: it would take
// the next click and the keys meant for the window beneath, so it closes with its dialog.
void closeCompletionsOf(const QDialog *dialog)
{
    for (QCompleter *completer : dialog->findChildren<QCompleter *>()) {
        if (QWidget *list = completer->popup(); list && list->isVisible())
            list->hide();
    }
}

// The control that had the focus before the dialog opened gets it back, so its window takes
// keys and clicks again as soon as it is active.
void restoreFocus(const QPointer<QWidget> &focused)
{
    if (focused && focused->isVisible() && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
}

// Shows the dialog for real, or, under test, to the next responder.
int run(QDialog *dialog)
{
    auto &s = state();
    // Modal to the window it belongs to, the frame, and not to the whole program: the help
    // viewer is a window of its own and stays usable beside the dialog, which its Help
    // button needs. A dialog that belongs to no window blocks every window.
    dialog->setWindowModality(dialog->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    if (!s.active)
        return dialog->exec();

    // Shown for real (offscreen), so show and activate events reach the dialog as they
    // would for a user, but decided by the responder instead of a nested loop.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (s.responders.empty()) {
        ++s.unanswered;
        qWarning("Modal: no responder for dialog %s", qPrintable(dialog->objectName()));
    } else {
        Responder responder = std::move(s.responders.front());
        s.responders.pop_front();
        responder(dialog);
    }
    if (dialog->isVisible())
        dialog->reject();
    return dialog->result();
}

} // namespace

int exec(QDialog *dialog)
{
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const QPointer<QWidget> active = QApplication::activeWindow();
    const int result = run(dialog);
    closeCompletionsOf(dialog);
    if (state().active && active && active->isVisible())
        QApplication::setActiveWindow(active);
    restoreFocus(focused);
    return result;
}

void keepBesideDialogs(QWidget *window)
{
    besideWindows().removeAll(nullptr);
    besideWindows().append(window);
}

QMessageBox::StandardButton message(MessageKind kind, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    const QList<ButtonCaption> &captions)
{
    auto &s = state();
    if (s.active)
        s.messages.append({ kind, text, buttons });

    QWidget *parent = owner();
    QMessageBox box(QMessageBox::NoIcon, captionOf(kind), unbrokenAtHyphens(text), buttons, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    // The style's own picture, drawn for the density of the screen the box comes up on.
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const qreal ratio = parent ? parent->devicePixelRatioF() : qApp->devicePixelRatio();
    box.setIconPixmap(box.style()
                          ->standardIcon(standardPictureOf(kind), nullptr, &box)
                          .pixmap(QSize(side, side), ratio));
    for (const ButtonCaption &caption : captions) {
        if (auto *button = box.button(caption.button))
            button->setText(caption.caption);
    }
    if (buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    exec(&box);
    auto *clicked = box.clickedButton();
    if (clicked)
        return box.standardButton(clicked);
    return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::NoButton;
}

void respond(Responder responder)
{
    auto &s = state();
    s.active = true;
    s.responders.push_back(std::move(responder));
}

Responder answer(QMessageBox::StandardButton button)
{
    return [button](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        Q_ASSERT_X(box, "Modal::answer", "the shown dialog is not a message box");
        if (auto *b = box ? box->button(button) : nullptr)
            b->click();
    };
}

Responder accept()
{
    return [](QDialog *dialog) {
        if (auto *button = buttonFor(dialog, true))
            button->click();
        else
            dialog->accept();
    };
}

Responder reject()
{
    return [](QDialog *dialog) {
        if (auto *button = buttonFor(dialog, false))
            button->click();
        else
            dialog->reject();
    };
}

qsizetype pendingResponders()
{
    return qsizetype(state().responders.size());
}

int unansweredDialogs()
{
    return state().unanswered;
}

const QList<MessageRecord> &messages()
{
    return state().messages;
}

void resetForTest()
{
    auto &s = state();
    s.active = true;
    s.responders.clear();
    s.messages.clear();
    s.unanswered = 0;
}

} // namespace Modal
