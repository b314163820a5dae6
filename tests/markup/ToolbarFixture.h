// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestMain.h"
#include "app/MainWindow.h"
#include "platform/Modal.h"
#include "platform/SpeedButton.h"

#include <QTest>
#include <functional>

// Presses and releases a mouse button over a toolbar button, as a user would: the frame is
// shown with its fold-out panel, and the button is enabled for the open page and the active
// page's selection, as opening a page and selecting in it leave the toolbar.
inline void releaseOverButton(const char *name, Qt::MouseButton mouseButton)
{
    testFrame().show();
    auto *button = testFrame().findChild<SpeedButton *>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    if (!button->isVisibleTo(&testFrame()))
        testFrame().toggleExtraPanel();
    testFrame().setPageCommandsEnabled(true);
    QVERIFY2(button->isEnabled(), name);
    QTest::mouseClick(button, mouseButton);
}

// Queues an answer for the next dialog of type Dialog: act sets its controls through them,
// then OK or Cancel is clicked.
enum class Close { Ok, Cancel };

template<class Dialog> void answerNext(std::function<void(Dialog &)> act, Close close)
{
    Modal::respond([act, close](QDialog *shown) {
        auto *dialog = qobject_cast<Dialog *>(shown);
        QVERIFY(dialog);
        if (act)
            act(*dialog);
        (close == Close::Ok ? Modal::accept() : Modal::reject())(shown);
    });
}

// Counts the dialogs shown from here on that no answer was queued for.
class UnansweredDialogs
{
public:
    int count() const { return Modal::unansweredDialogs() - before; }

private:
    int before = Modal::unansweredDialogs();
};
