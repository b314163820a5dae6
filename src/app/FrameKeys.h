// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>

// The keys of the frame's file commands and of going from page to page: the desktop's own
// standard keys, and where the desktop's scheme has none (Windows has no Quit key), the ones
// every editor on a Linux desktop uses.
namespace FrameKeys {

QList<QKeySequence> newPage();
QList<QKeySequence> open();
QList<QKeySequence> save();
QList<QKeySequence> saveAs();
QList<QKeySequence> print();
QList<QKeySequence> close();
QList<QKeySequence> quit();
QList<QKeySequence> nextPage();
QList<QKeySequence> previousPage();

} // namespace FrameKeys
