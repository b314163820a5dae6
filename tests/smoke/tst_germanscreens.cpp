// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palettes.h"
#include "TestMain.h"

#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/Translations.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The texts of a window that its control cuts off: a label or a button too small for its
// text, a group box narrower than its title alone; by the control's place among the
// window's children, which is the same in every language.
QMap<int, QString> clippedTexts(const QWidget &window)
{
    QMap<int, QString> clipped;
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (int place = 0; place < widgets.size(); ++place) {
        const QWidget *widget = widgets.at(place);
        if (!widget->isVisibleTo(&window))
            continue;
        QString text;
        int needed = 0;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            text = label->text();
            // A label that wraps its lines needs the height of them all.
            if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
                needed = widget->width() + 1;
            else if (!label->wordWrap())
                needed = label->sizeHint().width();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            text = button->text();
            needed = button->sizeHint().width();
        } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
            text = group->title();
            needed = group->fontMetrics().horizontalAdvance(text);
        }
        if (!text.trimmed().isEmpty() && needed > widget->width())
            clipped.insert(place,
                           QStringLiteral("%1 \"%2\" (%3 of %4 pixels)")
                               .arg(widget->objectName(), text)
                               .arg(widget->width())
                               .arg(needed));
    }
    return clipped;
}

// Every dialog the frame makes, by object name, with what it cuts off.
QHash<QString, QMap<int, QString>> clippedInDialogs(const MainWindow &frame)
{
    QHash<QString, QMap<int, QString>> clipped;
    for (QDialog *dialog : frame.findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        dialog->show();
        QCoreApplication::processEvents();
        clipped.insert(dialog->objectName(), clippedTexts(*dialog));
        dialog->hide();
    }
    return clipped;
}

void addPalettes()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void save(const QImage &image, const QString &name)
{
    QString dir = qEnvironmentVariable("KRO_SCREENSHOTS");
    if (dir.isEmpty())
        dir = QDir::current().filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    QVERIFY(image.save(QDir(dir).filePath(name + QStringLiteral(".png"))));
}

} // namespace

// The program in German under a real X server: its German texts are longer than the English
// ones and must still fit the menus and the dialogs, in a light and a dark palette.
class GermanScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the English cuts off (a dialog's size fixed for the font of its day) the German
    // may too; nothing else.
    void dialogsFitTheirTexts_data() { addPalettes(); }
    void dialogsFitTheirTexts()
    {
        QFETCH(bool, dark);
        const Palettes::Scope scope(dark ? Palettes::dark() : Palettes::light());
        QHash<QString, QMap<int, QString>> english;
        {
            const MainWindow frame(commandTable());
            english = clippedInDialogs(frame);
        }
        const Translations translations(QLocale(QLocale::German, QLocale::Germany));
        MainWindow frame(commandTable());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QString prefix = dark ? QStringLiteral("german-dark-") : QStringLiteral("german-");
        for (QDialog *dialog : frame.findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            save(dialog->grab().toImage(), prefix + dialog->objectName());
            const QMap<int, QString> englishClipped = english.value(dialog->objectName());
            QMap<int, QString> clipped = clippedTexts(*dialog);
            for (const int place : englishClipped.keys())
                clipped.remove(place);
            QVERIFY2(clipped.isEmpty(),
                     qPrintable(dialog->objectName() + QStringLiteral(": ")
                                + clipped.values().join(QStringLiteral(", "))));
            dialog->hide();
        }
    }

    void menus_data() { addPalettes(); }
    void menus()
    {
        QFETCH(bool, dark);
        const Palettes::Scope scope(dark ? Palettes::dark() : Palettes::light());
        const Translations translations(QLocale(QLocale::German, QLocale::Germany));
        MainWindow frame(commandTable());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QString prefix = dark ? QStringLiteral("german-dark-") : QStringLiteral("german-");
        save(frame.grab().toImage(), prefix + QStringLiteral("frame"));
        for (QAction *action : frame.menuBar()->actions()) {
            QMenu *menu = action->menu();
            menu->popup(frame.mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            save(menu->grab().toImage(), prefix + menu->objectName());
            menu->close();
        }
    }
};

KRO_TEST(GermanScreensTest)
#include "tst_germanscreens.moc"
