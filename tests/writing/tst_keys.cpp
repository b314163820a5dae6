// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"
#include "TypingFixture.h"

#include <QAction>
#include <QKeyEvent>
#include <QTest>

// The keys of the tag help reach their items: no other item of the frame has them, and the
// edit control does not claim them for a command of its own.
class KeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { PageFixture::closeAllPages(); }

    // Collects the shortcuts of all the actions below the frame in one table, keyed by key
    // sequence. The first action seen with a key becomes its owner, and a second one fails the
    // test with both object names in the message.
    void everyKeyOnce()
    {
        QHash<QKeySequence, QString> owners;
        for (const QAction *item : testFrame().findChildren<QAction *>()) {
            for (const QKeySequence &key : item->shortcuts()) {
                QVERIFY2(!owners.contains(key),
                         qPrintable(key.toString() + " on " + owners.value(key) + " and "
                                    + item->objectName()));
                owners.insert(key, item->objectName());
            }
        }
    }

    void notTakenByTheControl_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("go to matching tag")
            << "goToMatchingTagItem" << QKeySequence(Qt::CTRL | Qt::Key_M);
        QTest::newRow("select element")
            << "selectElementItem" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M);
        QTest::newRow("page outline")
            << "pageOutlineItem" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    }
    void notTakenByTheControl()
    {
        QFETCH(QString, item);
        QFETCH(QKeySequence, key);
        // Ties the row to its item first: a key that the item no longer has would otherwise pass
        // the check below without proving anything.
        QCOMPARE(PageFixture::frameControl<QAction>(qPrintable(item))->shortcut(), key);
        PageWindow *page = PageFixture::newPage(QStringLiteral("x"));
        QWidget *control = page->memo->focusProxy();
        // Qt sends a ShortcutOverride to the focused widget before it looks for a shortcut. A
        // widget that accepts it gets the key as an ordinary key press, and the action is not
        // triggered.
        QKeyEvent override(QEvent::ShortcutOverride, key[0].key(), key[0].keyboardModifiers());
        // The control's answer is read from the accepted flag, so the flag has to start cleared.
        override.ignore();
        QCoreApplication::sendEvent(control, &override);
        QVERIFY(!override.isAccepted());
    }
};

KRO_TEST(KeysTest)
#include "tst_keys.moc"
