// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PendingMessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace Platform {

void dispatchPendingMessages()
{
    static QElapsedTimer sinceLast;
    constexpr qint64 IntervalMs = 8;
    if (sinceLast.isValid() && sinceLast.elapsed() < IntervalMs)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Restarted after the dispatch, so the 8 ms count from its end and a slow dispatch is not
    // followed at once by another.
    sinceLast.start();
}

} // namespace Platform
