// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "pages/NewPageDialog.h"
#include "platform/Modal.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QLocale German(QLocale::German, QLocale::Germany);

// Every item of a menu and of its submenus, by the menu it is in.
void collectMenus(QMenu *menu, QList<QMenu *> &menus)
{
    menus.append(menu);
    for (QAction *action : menu->actions()) {
        if (action->menu())
            collectMenus(action->menu(), menus);
    }
}

QList<QMenu *> menusOf(const MainWindow &frame)
{
    QList<QMenu *> menus;
    for (QAction *action : frame.menuBar()->actions())
        collectMenus(action->menu(), menus);
    return menus;
}

// The item texts of a frame by object name, the frame's own menus and the page commands'
// buttons alike.
QHash<QString, QString> itemTexts(const MainWindow &frame)
{
    QHash<QString, QString> texts;
    for (QMenu *menu : menusOf(frame)) {
        texts.insert(menu->objectName(), menu->title());
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator() && !action->menu() && !action->objectName().isEmpty())
                texts.insert(action->objectName(), action->text());
        }
    }
    return texts;
}

// What of a text a translation must keep: its placeholders (%1, %n) and whether it marks a
// key (a single "&" before a letter).
QString kept(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    static const QRegularExpression keyMark(QStringLiteral("(?<!&)&(?=[^&\\s#])"));
    QStringList marks;
    for (const auto &match : placeholder.globalMatch(text))
        marks.append(match.captured());
    marks.sort();
    if (text.contains(keyMark))
        marks.append(QStringLiteral("&"));
    return marks.join(u' ');
}

} // namespace

// The program's texts under the user's language: German where a translation is shipped, its
// own English wherever English comes first or nothing fits.
class TranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("C") << QLocale::c() << QString();
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QString();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QString();
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << QString();
        QTest::newRow("de_DE") << German << QStringLiteral("de");
        QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria)
                               << QStringLiteral("de");
        QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland)
                               << QStringLiteral("de");
    }
    void languageFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, language);
        const Translations translations(locale);
        QCOMPARE(translations.language().left(2), language);
        // Nothing is translated but where a translation was taken.
        QCOMPARE(QCoreApplication::translate("MainWindow", "&File") == u"&File",
                 language.isEmpty());
    }

    // The language the program takes at start, from LANGUAGE and LANG as the user's session
    // sets them: the runs of this test under a German and an English environment say which
    // translation they expect (tests/CMakeLists.txt); a plain run has nothing to expect.
    void systemLanguageFromTheEnvironment()
    {
        if (!qEnvironmentVariableIsSet("KRO_EXPECTED_LANGUAGE"))
            QSKIP("run by the tests that set LANG and LANGUAGE");
        const Translations translations(QLocale::system());
        QCOMPARE(translations.language(), qEnvironmentVariable("KRO_EXPECTED_LANGUAGE"));
        const MainWindow frame(commandTable());
        const QString file = frame.findChild<QMenu *>(QStringLiteral("fileMenu"))->title();
        QCOMPARE(file == u"&File", translations.language().isEmpty());
    }

    void germanFrameTranslatesEveryMenuItem()
    {
        QHash<QString, QString> english;
        {
            const MainWindow frame(commandTable());
            english = itemTexts(frame);
        }
        const Translations translations(German);
        const MainWindow frame(commandTable());
        const QHash<QString, QString> german = itemTexts(frame);
        QCOMPARE(german.keys().size(), english.keys().size());
        QCOMPARE(german.value(QStringLiteral("fileMenu")), QStringLiteral("&Datei"));
        QCOMPARE(german.value(QStringLiteral("editMenu")), QStringLiteral("&Bearbeiten"));
        for (auto it = german.cbegin(); it != german.cend(); ++it) {
            QVERIFY2(it.value() != english.value(it.key()), qPrintable(it.key()));
            // An item marked for a key or asking more before it acts is so in German too.
            QCOMPARE(it.value().contains(u'&'), english.value(it.key()).contains(u'&'));
            QCOMPARE(it.value().endsWith(u'\u2026'),
                     english.value(it.key()).endsWith(QStringLiteral("...")));
        }
        // The popup's commands and the toolbar's hints come from the command table.
        const PageCommand *command = commandTable().first();
        QVERIFY(QCoreApplication::translate("PageCommand", command->caption)
                != QLatin1String(command->caption));
    }

    // Within a menu, each marked letter opens one item only.
    void germanAcceleratorsAreUniqueInEachMenu()
    {
        const Translations translations(German);
        const MainWindow frame(commandTable());
        QList<QMenu *> menus = menusOf(frame);
        menus.prepend(nullptr); // the menu bar itself
        for (QMenu *menu : menus) {
            const QList<QAction *> actions = menu ? menu->actions() : frame.menuBar()->actions();
            QHash<QChar, QString> taken;
            for (const QAction *action : actions) {
                const QString text = action->text();
                const qsizetype at = text.indexOf(u'&');
                if (at < 0 || at + 1 >= text.size())
                    continue;
                const QChar key = text.at(at + 1).toLower();
                QVERIFY2(!taken.contains(key),
                         qPrintable(QStringLiteral("%1 and %2").arg(taken.value(key), text)));
                taken.insert(key, text);
            }
        }
    }

    void germanDialogAndMessage()
    {
        const Translations translations(German);
        MainWindow frame(commandTable());
        auto &dialog = frame.dialogs().get<NewPageDialog>();
        QString title;
        Modal::respond([&](QDialog *) {
            title = dialog.windowTitle();
            dialog.titleEdit->clear();
            dialog.okButton->click();
            dialog.cancelButton->click();
        });
        Modal::respond(Modal::answer(QMessageBox::Ok));
        frame.newFile();
        QCOMPARE(title, QStringLiteral("Neue Seite"));
        QCOMPARE(dialog.cancelButton->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(Modal::messages().size(), 1);
        QCOMPARE(Modal::messages().first().text,
                 QStringLiteral("Bitte geben Sie einen Titel für Ihr Dokument an"));
        QCOMPARE(Modal::unansweredDialogs(), 0);
    }

    // Qt's standard buttons speak German too when the system has Qt's translation.
    void germanStandardButtons()
    {
        const Translations translations(German);
        if (!translations.hasToolkitTranslation())
            QSKIP("Qt's German translation is not installed (qt6-translations-l10n)");
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        // Whether the caption carries a key mark is the platform theme's choice.
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
                 QStringLiteral("Abbrechen"));
    }

    // A translation that lost a placeholder would show "%1" or drop a file name; one that lost
    // its key mark leaves an item without a key.
    void translationsKeepPlaceholdersAndKeyMarks()
    {
        const QStringList files = QStringLiteral(KRO_TRANSLATIONS).split(u';');
        QVERIFY(!files.isEmpty());
        for (const QString &path : files) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QXmlStreamReader ts(&file);
            QString source;
            bool plural = false;
            int translations = 0;
            while (!ts.atEnd()) {
                if (ts.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (ts.name() == u"message") {
                    plural = ts.attributes().value(QStringLiteral("numerus")) == u"yes";
                } else if (ts.name() == u"source") {
                    source = ts.readElementText();
                } else if (ts.name() == (plural ? u"numerusform" : u"translation")) {
                    ++translations;
                    QCOMPARE(kept(ts.readElementText()), kept(source));
                }
            }
            QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
            QVERIFY(translations > 0);
        }
    }

    void cleanup() { Modal::resetForTest(); }
};

KRO_TEST(TranslationsTest)
#include "tst_translations.moc"
