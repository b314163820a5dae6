// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "platform/FileNames.h"

#include <QTest>

// File names as bytes: every name comes back byte for byte, and shows readably.
class FileNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A byte that is not part of valid UTF-8 is shown as its Windows-1252 character, but has to
    // encode back to itself.
    void namesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("/web/page.htm") << QStringLiteral("/web/page.htm");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xf0\x9f\x98\x80")
                               << QStringLiteral("caf\u00e9 \U0001F600");
        QTest::newRow("Latin-1 byte")
            << QByteArray("caf\xe9.htm") << QStringLiteral("caf\u00e9.htm");
        QTest::newRow("Windows-1252 byte")
            << QByteArray("\x93quoted\x94") << QStringLiteral("\u201cquoted\u201d");
        // C3 opens a two-byte sequence that never ends, so it is kept as a single byte.
        QTest::newRow("cut-off sequence") << QByteArray("a\xc3") << QStringLiteral("a\u00c3");
        // Lenient decoding would turn these two bytes into "/", a path separator.
        QTest::newRow("overlong form") << QByteArray("\xc0\xaf") << QStringLiteral("\u00c0\u00af");
        // These three bytes spell U+DCE9, a lone surrogate, which valid UTF-8 excludes; each is
        // kept on its own.
        QTest::newRow("encoded surrogate")
            << QByteArray("\xed\xb3\xa9") << QStringLiteral("\u00ed\u00b3\u00a9");
        QTest::newRow("valid beside invalid")
            << QByteArray("\xc3\xa9\xe9") << QStringLiteral("\u00e9\u00e9");
    }
    void namesKeepTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString name = FileNames::decode(bytes);
        QCOMPARE(FileNames::encode(name), bytes);
        QCOMPARE(FileNames::readable(name), shown);
        // fromUtf8 puts U+FFFD in place of invalid bytes, so the round trip differs just when the
        // name is not valid UTF-8.
        QCOMPARE(FileNames::hasRawBytes(name), QString::fromUtf8(bytes).toUtf8() != bytes);
    }

    // A text's own characters are never taken for kept bytes: a pair of surrogates is one
    // character.
    void textIsEncodedAsUtf8()
    {
        const QString text = QStringLiteral("\U0001F600\u00e9");
        QCOMPARE(FileNames::encode(text), text.toUtf8());
        QVERIFY(!FileNames::hasRawBytes(text));
    }
};

KRO_TEST(FileNamesTest)
#include "tst_filenames.moc"
