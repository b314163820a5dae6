// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "app/AboutDialog.h"

#include <QLabel>
#include <QTest>

// The about box keeps its product name and version, says the licence, and shows every line
// whole inside its panel.
class AboutDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saysTheLicenceOnWholeLines()
    {
        AboutDialog &about = testDialog<AboutDialog>();
        about.show();
        // Label geometry is compared below, and it is settled only once the dialog has been shown
        // and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&about));

        const auto *licence = about.findChild<QLabel *>(QStringLiteral("licence"));
        QVERIFY(licence);
        QVERIFY(licence->text().contains(QLatin1String("GNU GPL")));
        QVERIFY(licence->text().contains(QLatin1String("version 3 or later")));

        const QStringList kept { QStringLiteral("Kromark"),
                                 QStringLiteral("V 1.1 b4, September 12, 1995") };
        const QList<QLabel *> labels = about.findChildren<QLabel *>();
        // Three labels in all, the two kept lines and the licence, so an extra label fails here
        // even if it repeats a kept text.
        QCOMPARE(labels.size(), kept.size() + 1);
        for (const QLabel *label : labels) {
            if (label != licence)
                QVERIFY2(kept.contains(label->text()), qPrintable(label->text()));
            const QWidget *panel = label->parentWidget();
            // A label's geometry is in its parent's coordinates, as the parent's contentsRect is,
            // so the two compare without mapping.
            QVERIFY2(panel->contentsRect().contains(label->geometry()), qPrintable(label->text()));
            // The height of wrapped text depends on the width it was given, so it is asked for at
            // that width; an unwrapped label must also fit its hint sideways.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            QVERIFY2(needed <= label->height(), qPrintable(label->text()));
            if (!label->wordWrap())
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        }
        about.close();
    }
};

KRO_TEST(AboutDialogTest)
#include "tst_aboutdialog.moc"
