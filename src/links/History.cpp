// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/History.h"

#include "platform/Ascii.h"

#include <QComboBox>
#include <QSignalBlocker>

qsizetype findInHistory(const QStringList &history, const QString &text)
{
    for (qsizetype i = 0; i < history.size(); ++i) {
        if (equalIgnoringAsciiCase(history.at(i), text))
            return i;
    }
    return -1;
}

QStringList withAppended(const QStringList &history, const QString &text)
{
    QStringList result = history;
    // A match in another case counts as present and keeps its old spelling: "top" added to a list
    // with "Top" changes nothing.
    if (findInHistory(history, text) < 0)
        result.append(text);
    return result;
}

QStringList withPromoted(const QStringList &history, const QString &text)
{
    QStringList result = history;
    // With a, b, c in the list, "C" gives c, a, b in the stored spelling, "d" gives a, b, c, d,
    // and "a" changes nothing.
    const qsizetype found = findInHistory(history, text);
    if (found < 0)
        result.append(text);
    else if (found > 0)
        result.move(found, 0);
    return result;
}

QComboBox *makeHistoryCombo(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    return combo;
}

void setHistory(QComboBox &combo, const QStringList &history)
{
    // Refilling would otherwise emit editTextChanged, on which the link editor recomposes its full
    // address and overwrites what the user typed there.
    const QSignalBlocker blocker(combo);
    const QString shown = combo.currentText();
    combo.clear();
    combo.addItems(history);
    // Filling an empty combo box makes its first entry current and shows it, so the selection is
    // dropped before the saved text goes back.
    combo.setCurrentIndex(-1);
    combo.setEditText(shown);
}

QStringList history(const QComboBox &combo)
{
    QStringList entries;
    entries.reserve(combo.count());
    for (int i = 0; i < combo.count(); ++i)
        entries.append(combo.itemText(i));
    return entries;
}
