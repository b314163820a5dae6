// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class PageWindow;

// While a long operation lets pending messages through, the page, its window and the frame
// refuse to close: a close request among those messages must wait until it is done.
class CloseHold : public QObject
{
public:
    explicit CloseHold(PageWindow &page);
    ~CloseHold() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QObject> held[3];
};
