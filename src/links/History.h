// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

// The drop-down histories of the anchor names, servers and full addresses. Entries compare
// with the letters A to Z taken without regard to case, every other character exactly.

qsizetype findInHistory(const QStringList &history, const QString &text);

// The anchor names: a text not yet in the list is appended; nothing reorders it.
QStringList withAppended(const QStringList &history, const QString &text);

// The link editor's servers and addresses: a new text enters at the bottom; a text found
// further down than the top moves to the top.
QStringList withPromoted(const QStringList &history, const QString &text);

// An editable combo box whose drop-down list is a history: the list changes only through the
// dialog's own rules (never by Enter in the box), and what the user types is never completed
// from it.
QComboBox *makeHistoryCombo(QWidget *parent, const QString &name);

// Replaces the drop-down list of combo without touching the text it shows and without any
// change signal, so the text about to be used stays as it is.
void setHistory(QComboBox &combo, const QStringList &history);
QStringList history(const QComboBox &combo);
