// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

// Goes through the locale's languages in order, loading the program's texts first and Qt's only
// for the language where that worked. chosen is set only after that load, so it stays empty when
// English comes first or nothing matches.
Translations::Translations(const QLocale &locale)
{
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            return;
        if (program.load(language, QStringLiteral("kro"), QStringLiteral("_"),
                         QStringLiteral(":/translations"))) {
            chosen = program.language();
            QCoreApplication::installTranslator(&program);
            if (toolkit.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(&toolkit);
            return;
        }
    }
}
