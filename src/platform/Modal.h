// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <utility>

class QDialog;
class QWidget;

// The one way a modal dialog, message box or common dialog is shown. The program shows the
// real thing; a test queues responders that act on each shown dialog as a user would, and
// reads back every message box that was asked.
namespace Modal {

enum class MessageKind { Warning, Error, Information, Confirmation };

// Runs dialog modally and returns its result code (QDialog::Accepted, Rejected or the value
// given to done()). The dialog holds the window it belongs to and that window's family; one
// that belongs to none holds every window.
int exec(QDialog *dialog);

// A window of its own that stays usable while a dialog is up (the help viewer): it must
// have no parent, and it never owns a message box.
void keepBesideDialogs(QWidget *window);

// A caption of its own for one of a message box's buttons.
struct ButtonCaption
{
    QMessageBox::StandardButton button;
    QString caption;
};

// Asks a message box and returns the button chosen; closing the box without a choice gives
// QMessageBox::Cancel when Cancel is offered, otherwise QMessageBox::NoButton. captions
// relabel buttons whose standard text would not say what they do.
QMessageBox::StandardButton message(MessageKind kind, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    const QList<ButtonCaption> &captions = {});

// Test side.
using Responder = std::function<void(QDialog *)>;

struct MessageRecord
{
    MessageKind kind;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Once a responder is queued the seam stays in test mode: every later dialog takes the
// next responder, and a dialog shown with none left is rejected and counted as unanswered.
void respond(Responder responder);
// A responder for a message box that clicks the given button.
Responder answer(QMessageBox::StandardButton button);
// A responder that accepts or rejects the dialog through its own buttons, as a user would.
Responder accept();
Responder reject();

qsizetype pendingResponders();
int unansweredDialogs();
const QList<MessageRecord> &messages();
void resetForTest();

} // namespace Modal
