// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QMimeData;

// The local files a drag from a file manager carries, in its order; empty for a drag of
// text or of remote addresses only.
QStringList droppedFiles(const QMimeData *data);
