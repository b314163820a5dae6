// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

// The program's texts and Qt's own in the user's language, installed into the application
// while this lives. The languages are tried in the user's order of preference; the first that
// is English, or that the program has a translation for, wins, so a user who puts English
// first keeps the program's own texts. Qt's translation for that language is taken from the
// system when it is there; without it, Qt's standard buttons stay English.
class Translations
{
public:
    explicit Translations(const QLocale &locale);
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language of the translation taken, as its file names it ("de_DE"); empty for the
    // program's own English.
    QString language() const { return chosen; }
    bool hasToolkitTranslation() const { return !toolkit.isEmpty(); }

private:
    QTranslator program;
    QTranslator toolkit;
    QString chosen;
};
