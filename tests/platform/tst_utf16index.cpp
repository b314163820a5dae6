// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "platform/Utf16Index.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Checks an index that converts between byte offsets in UTF-8 text and positions in UTF-16 code
// units. The expected values come from decoding the text and walking it from the start, adding up
// the bytes of each character. The edit test gives the same change to the index and to a plain
// byte array, then compares the two again. Text that is not well-formed has a test of its own,
// which takes the index's own decode as the reference.
void compareWithReference(const Utf16Index &index, const QByteArray &document)
{
    // The document must be well-formed here: fromUtf8 turns a bad byte into U+FFFD, which the
    // count below would take for three bytes.
    const QString text = QString::fromUtf8(document);
    qint64 byte = 0;
    // The end of the text is a position too, so unit runs up to text.size(); the break below keeps
    // text.at() inside the string.
    for (qsizetype unit = 0; unit <= text.size(); ++unit) {
        QCOMPARE(index.byteFromUtf16(unit), byte);
        QCOMPARE(index.utf16FromByte(byte), unit);
        if (unit == text.size())
            break;
        const char32_t c = text.at(unit).isHighSurrogate()
            ? QChar::surrogateToUcs4(text.at(unit), text.at(unit + 1))
            : char32_t(text.at(unit).unicode());
        // For example é (U+00E9) takes 2 bytes, € (U+20AC) 3 and 😀 (U+1F600) 4.
        const qint64 length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (length == 4) {
            // In "a😀" units 2 and 3 both give byte 5, while byte 5 gives back unit 3; so the
            // middle is checked in one direction only.
            ++unit; // the middle of the pair maps to its end
            byte += length;
            QCOMPARE(index.byteFromUtf16(unit), byte);
        } else {
            byte += length;
        }
    }
}

// The count is of pieces, not characters: "<P>" adds three at once. Pieces are joined whole, so
// the result is well-formed UTF-8.
QByteArray randomText(QRandomGenerator &random, int characters)
{
    static const QString pieces[] = { QStringLiteral("a"),    QStringLiteral("<P>"),
                                      QStringLiteral("\r\n"), QStringLiteral("é"),
                                      QStringLiteral("€"),    QStringLiteral("😀"),
                                      QStringLiteral(" "),    QStringLiteral("z") };
    QString text;
    for (int i = 0; i < characters; ++i)
        text += pieces[random.bounded(int(std::size(pieces)))];
    return text.toUtf8();
}

} // namespace

// The memo's UTF-16 positions: checked against counting from the start after building and
// after every one of many random edits.
class Utf16IndexTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtIndexMatchesCounting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("<HTML>\r\n</HTML>\r\n");
        QTest::newRow("two-byte") << QStringLiteral("café\r\nnaïve");
        QTest::newRow("three-byte") << QStringLiteral("€ 5\r\n€€");
        QTest::newRow("surrogate pairs") << QStringLiteral("a😀b😀\r\n😀");
        // The first three characters take 9 bytes but 4 units; from there on, byte and unit stay 5
        // apart.
        QTest::newRow("all at the start") << QStringLiteral("é€😀abc");
    }
    void builtIndexMatchesCounting()
    {
        QFETCH(QString, text);
        Utf16Index index;
        QVERIFY(index.build(text.toUtf8()));
        compareWithReference(index, text.toUtf8());
    }

    void editsKeepTheIndexRight()
    {
        // The fixed seed repeats the same edits on each run, so a failing step can be reached
        // again.
        QRandomGenerator random(20261222);
        QByteArray document = randomText(random, 200);
        Utf16Index index;
        QVERIFY(index.build(document));
        for (int step = 0; step < 400; ++step) {
            // Edits fall on character boundaries, as the control's do.
            const QString text = QString::fromUtf8(document);
            // bounded() leaves out its upper limit; the + 1 lets an edit fall at the very end.
            const qsizetype at = random.bounded(int(text.size()) + 1);
            const qsizetype boundary
                = at < text.size() && text.at(at).isLowSurrogate() ? at + 1 : at;
            // The offset comes from encoding the text before it, not from the index under test.
            const qint64 byte = text.first(boundary).toUtf8().size();
            if (random.bounded(2) == 0 || document.size() < 20) {
                const QByteArray inserted = randomText(random, random.bounded(1, 12));
                QVERIFY(index.inserted(byte, inserted));
                document.insert(byte, inserted);
            } else {
                const QString rest = text.sliced(boundary);
                // Takes 1 to 9 units, or fewer near the end; at the very end this is 0, so an
                // empty deletion is tried as well.
                qsizetype units = qMin<qsizetype>(rest.size(), random.bounded(1, 10));
                // A cut between the halves of a pair takes in the second half too.
                if (units < rest.size() && rest.at(units).isLowSurrogate())
                    ++units;
                const qint64 length = rest.first(units).toUtf8().size();
                index.deleted(byte, length);
                document.remove(byte, length);
            }
            compareWithReference(index, document);
            // A failed QCOMPARE returns only from compareWithReference, so the loop has to look
            // for the failure itself.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after step %1").arg(step)));
        }
    }

    // A lone surrogate kept from a UTF-16 file is three bytes and one code unit; a caret
    // the control puts between those bytes stands at the unit's start.
    void positionInsideKeptSurrogate()
    {
        Utf16Index index;
        // The literal is split because "b" is a hex digit and would otherwise join the \x80
        // escape. The surrogate fills bytes 1 to 3, and "b" is byte 4.
        QVERIFY(index.build("a\xed\xa0\x80"
                            "b"));
        QCOMPARE(index.utf16FromByte(1), 1);
        QCOMPARE(index.utf16FromByte(2), 1);
        QCOMPARE(index.utf16FromByte(3), 1);
        QCOMPARE(index.utf16FromByte(4), 2);
        QCOMPARE(index.byteFromUtf16(2), 4);
    }

    // Bytes that are not well-formed UTF-8 count as the decoder reads them: a lead byte with
    // all its trail bytes is one character, any other byte one on its own.
    void malformedBytesCountAsDecoded_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("lead without its trail byte") << QByteArray("\xc3"
                                                                   "A\xe2\x82z");
        QTest::newRow("lead cut short by the end") << QByteArray("ab\xf0\x9f\x98");
        QTest::newRow("stray trail bytes") << QByteArray("\x80\xbf"
                                                         "a\xa0");
        QTest::newRow("leads that start nothing") << QByteArray("\xc0\x80\xc1\xbf\xf5\x80");
        QTest::newRow("a kept surrogate cut by a byte") << QByteArray("\xed\xa0"
                                                                      "a\xed\xb0\x80");
    }
    void malformedBytesCountAsDecoded()
    {
        QFETCH(QByteArray, document);
        Utf16Index index;
        QVERIFY(index.build(document));
        const qsizetype units = Utf16Index::decode(document).size();
        QCOMPARE(index.utf16FromByte(document.size()), units);
        // The bytes before each unit must decode to exactly that many units. The middle of a
        // surrogate pair could not meet this, so the rows hold no complete four-byte character.
        for (qsizetype unit = 0; unit <= units; ++unit) {
            const qint64 byte = index.byteFromUtf16(unit);
            QCOMPARE(Utf16Index::decode(document.left(byte)).size(), unit);
            QCOMPARE(index.utf16FromByte(byte), unit);
        }
    }

    void tooManyCharactersOutsideAsciiAreRefused()
    {
        Utf16Index index;
        const QByteArray dense = QString(int(Utf16Index::MaximumEntries) + 1, u'é').toUtf8();
        QVERIFY(!index.build(dense));
        // An index that refused a text can be built again, and then has to refuse the same text as
        // an insertion.
        QVERIFY(index.build("ascii"));
        QVERIFY(!index.inserted(0, dense));
    }
};

KRO_TEST(Utf16IndexTest)
#include "tst_utf16index.moc"
