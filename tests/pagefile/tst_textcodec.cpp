// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "pagefile/TextCodec.h"

#include <QString>
#include <QTest>

// Checks that text survives the way from file bytes to the editor's document and back.
// TextCodec::decode turns the bytes into UTF-8 with CR LF line ends and notes in a TextFormat what
// the file used; TextCodec::encode needs that same TextFormat to restore the bytes. The tables
// give raw bytes and expected results, and the tests run both calls on them. Further tests cover
// characters that Windows-1252 lacks and the names by which encodings are stored. The metatype
// declarations let both enums serve as table columns.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LineEnding)

class TextCodecTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void windows1252Characters();
    void unencodableCharacters();
    void savedTextReadsBackTheSame_data();
    void savedTextReadsBackTheSame();
    void encodingNames_data();
    void encodingNames();
    void unknownEncodingNames_data();
    void unknownEncodingNames();
};

// What the page shows and saves: decoded, stored with CR LF as the memo stores it, encoded
// back. An unchanged page saves byte for byte, except that a missing final line end is added.
void TextCodecTest::roundTrip_data()
{
    // file is what is read, saved what encode must write, and text the document in between, which
    // has CR LF whatever the file used.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<LineEnding>("ending");
    QTest::addColumn<QString>("text");

    const auto utf8 = TextEncoding::Utf8;
    const auto cp1252 = TextEncoding::Windows1252;
    QTest::newRow("CR LF") << QByteArray("<P>\r\nb\r\n") << QByteArray("<P>\r\nb\r\n") << utf8
                           << LineEnding::CrLf << QStringLiteral("<P>\r\nb\r\n");
    QTest::newRow("LF stays LF") << QByteArray("a\nb\n") << QByteArray("a\nb\n") << utf8
                                 << LineEnding::Lf << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("CR stays CR") << QByteArray("a\rb\r") << QByteArray("a\rb\r") << utf8
                                 << LineEnding::Cr << QStringLiteral("a\r\nb\r\n");
    // The format reports LF, yet the CR LF and the lone CR come back in their places. The document
    // no longer shows the difference, so the format has to carry it.
    QTest::newRow("mixed each keep their own")
        << QByteArray("a\nb\r\nc\rd\n") << QByteArray("a\nb\r\nc\rd\n") << utf8 << LineEnding::Lf
        << QStringLiteral("a\r\nb\r\nc\r\nd\r\n");
    // The added line end follows the file's own kind, here a single LF.
    QTest::newRow("final line end added") << QByteArray("a\nb") << QByteArray("a\nb\n") << utf8
                                          << LineEnding::Lf << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("CR LF, last line unended")
        << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n") << utf8 << LineEnding::CrLf
        << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("CR LF, then a lone CR")
        << QByteArray("a\r\nb\rc\r\n") << QByteArray("a\r\nb\rc\r\n") << utf8 << LineEnding::CrLf
        << QStringLiteral("a\r\nb\r\nc\r\n");
    QTest::newRow("CR LF, last end a lone LF")
        << QByteArray("a\r\nb\n") << QByteArray("a\r\nb\n") << utf8 << LineEnding::CrLf
        << QStringLiteral("a\r\nb\r\n");
    // With no line end to go by, CR LF is assumed and also added.
    QTest::newRow("no line end at all") << QByteArray("abc") << QByteArray("abc\r\n") << utf8
                                        << LineEnding::CrLf << QStringLiteral("abc\r\n");
    QTest::newRow("long line whole")
        << QByteArray(300, 'x') + "\r\ny\r\n"
        << QByteArray(300, 'x') + "\r\ny\r\n"
        << utf8 << LineEnding::CrLf << QString(300, u'x') + QStringLiteral("\r\ny\r\n");
    // Sequences of two, three and four bytes; the last character takes two units in a QString.
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\n")
                           << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\n") << utf8
                           << LineEnding::Lf << QStringLiteral("caf\u00e9 \u20ac \U0001F600\r\n");
    QTest::newRow("UTF-8 mark kept")
        << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n") << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n") << utf8
        << LineEnding::CrLf << QStringLiteral("\u00e9\r\n");
    // Only the first mark belongs to the format. The second decodes to U+FEFF and has to stay in
    // the text, or saving would lose three bytes.
    QTest::newRow("two marks: the second is text")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n") << utf8 << LineEnding::CrLf
        << QStringLiteral("\ufeffx\r\n");
    // The byte E9 followed by a space is not valid UTF-8, so the whole file is read as
    // Windows-1252, where 80 is the euro sign and 93 and 94 are curly quotes.
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80 \x93q\x94\r\n")
                                  << QByteArray("caf\xe9 \x80 \x93q\x94\r\n") << cp1252
                                  << LineEnding::CrLf
                                  << QStringLiteral("caf\u00e9 \u20ac \u201cq\u201d\r\n");
    // Windows-1252 assigns no characters to these five bytes. Each becomes the control character
    // of the same number, so it can be written back unchanged.
    QTest::newRow("undefined 1252 bytes")
        << QByteArray("\x81\x8d\x8f\x90\x9d\n") << QByteArray("\x81\x8d\x8f\x90\x9d\n") << cp1252
        << LineEnding::Lf << QStringLiteral("\u0081\u008d\u008f\u0090\u009d\r\n");
    // C0 AF would be a slash in two bytes where one is enough, which UTF-8 forbids.
    QTest::newRow("overlong UTF-8 is 1252")
        << QByteArray("\xc0\xaf\n") << QByteArray("\xc0\xaf\n") << cp1252 << LineEnding::Lf
        << QStringLiteral("\u00c0\u00af\r\n");
    // ED A0 80 would stand for U+D800, half of a surrogate pair, which UTF-8 does not allow
    // either.
    QTest::newRow("surrogate in UTF-8 is 1252")
        << QByteArray("\xed\xa0\x80\n") << QByteArray("\xed\xa0\x80\n") << cp1252 << LineEnding::Lf
        << QStringLiteral("\u00ed\u00a0\u20ac\r\n");
    QTest::newRow("cut-off UTF-8 is 1252")
        << QByteArray("a\xe2\x82") << QByteArray("a\xe2\x82\r\n") << cp1252 << LineEnding::CrLf
        << QStringLiteral("a\u00e2\u201a\r\n");
    // The length is given because the literal would otherwise end at its NUL.
    QTest::newRow("NUL survives") << QByteArray("a\0b\r\n", 5) << QByteArray("a\0b\r\n", 5) << utf8
                                  << LineEnding::CrLf << QString::fromUtf16(u"a\0b\r\n", 5);
    // The literal is split because the b would otherwise count as a further hex digit of \x1a.
    QTest::newRow("inner Ctrl-Z kept")
        << QByteArray("a\x1a"
                      "b\r\n")
        << QByteArray("a\x1a"
                      "b\r\n")
        << utf8 << LineEnding::CrLf << QStringLiteral("a\u001ab\r\n");
    // Ctrl-Z at the very end is an old end-of-file sign. It is neither shown nor written back, so
    // saved is shorter than file.
    QTest::newRow("final Ctrl-Z run dropped")
        << QByteArray("a\r\n\x1a\x1a") << QByteArray("a\r\n") << utf8 << LineEnding::CrLf
        << QStringLiteral("a\r\n");
    // Two bytes of mark and three units of two bytes make 8. The mark decides the encoding and
    // does not appear in the text.
    QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe"
                                             "a\0\xe9\0\n\0",
                                             8)
                               << QByteArray("\xff\xfe"
                                             "a\0\xe9\0\n\0",
                                             8)
                               << TextEncoding::Utf16LittleEndian << LineEnding::Lf
                               << QStringLiteral("a\u00e9\r\n");
    QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\0a\0\r\0\n", 8)
                               << QByteArray("\xfe\xff\0a\0\r\0\n", 8)
                               << TextEncoding::Utf16BigEndian << LineEnding::CrLf
                               << QStringLiteral("a\r\n");
    // An empty file stays empty: the missing line end is added only where there is text.
    QTest::newRow("empty") << QByteArray() << QByteArray() << utf8 << LineEnding::CrLf << QString();
    QTest::newRow("only Ctrl-Z") << QByteArray("\x1a") << QByteArray() << utf8 << LineEnding::CrLf
                                 << QString();
}

void TextCodecTest::roundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QFETCH(TextEncoding, encoding);
    QFETCH(LineEnding, ending);
    QFETCH(QString, text);

    TextFormat format;
    const QByteArray document = TextCodec::decode(file, format);
    QCOMPARE(format.encoding, encoding);
    QCOMPARE(format.lineEnding, ending);
    QCOMPARE(document, text.toUtf8());
    // The same format object goes into encode, since the document alone no longer tells the
    // encoding, the mark or the line ends.
    QCOMPARE(TextCodec::encode(document, format), saved);
}

void TextCodecTest::windows1252Characters()
{
    TextFormat format;
    QByteArray all;
    // The run starts with 80, which cannot begin a UTF-8 character, so these 128 bytes are certain
    // to be read as Windows-1252.
    for (int byte = 0x80; byte < 0x100; ++byte)
        all += char(byte);
    const QString text = QString::fromUtf8(TextCodec::decode(all, format));
    QCOMPARE(format.encoding, TextEncoding::Windows1252);
    // Each byte gives one QChar and the added CR LF two more, 130 in all.
    QCOMPARE(text.size(), all.size() + 2);
    QCOMPARE(text.at(0), QChar(0x20ac));
    // 9F is the last byte of the block where Windows-1252 departs from Latin-1; from A0 on, byte
    // and character number agree.
    QCOMPARE(text.at(0x9f - 0x80), QChar(0x0178));
    QCOMPARE(text.at(0xa0 - 0x80), QChar(0xa0));
    QCOMPARE(TextCodec::encode(text.toUtf8(), format), all + "\r\n");
}

void TextCodecTest::unencodableCharacters()
{
    TextFormat format;
    format.encoding = TextEncoding::Windows1252;
    // U+0101 becomes the reference 257, and the surrogate pair of U+1F600 becomes the single
    // reference 128512. U+0080 needs one too, as the byte 80 would read back as the euro sign.
    // Only U+00E9 has a byte of its own.
    const QString text = QStringLiteral("\u0101\U0001F600\u0080\u00e9\r\n");
    QCOMPARE(TextCodec::encode(text.toUtf8(), format), QByteArray("&#257;&#128512;&#128;\xe9\r\n"));
}

// Whatever a file holds, the text saved from it reads back as the same text, and saving
// that again writes the same bytes. A file with a UTF-16 mark stays UTF-16 with all its
// code units, a lone surrogate and a final odd byte included.
void TextCodecTest::savedTextReadsBackTheSame_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    // The unit 0A61 contains the byte 0A but is no line end. The odd byte 62 is filled up with a
    // zero to make a whole unit, and then CR LF is added, giving 10 bytes.
    QTest::newRow("odd length after the mark")
        << QByteArray("\xff\xfe\x61\x0a\x62") << QByteArray("\xff\xfe\x61\x0a\x62\0\r\0\n\0", 10);
    // After the mark come the units 2D3D, 00D8, 0DDE and 0A00 and a single 00, which is filled up
    // to 0000. None of them is a line end, so CR LF follows and the 11 bytes become 16.
    QTest::newRow("odd length with a pair")
        << QByteArray("\xff\xfe\x3d\x2d\xd8\x00\xde\x0d\x00\x0a\x00", 11)
        << QByteArray("\xff\xfe\x3d\x2d\xd8\x00\xde\x0d\x00\x0a\x00\x00\r\0\n\0", 16);
    QTest::newRow("lone high surrogate")
        << QByteArray("\xff\xfe\x00\xd8\x41\x00\x0d\x00\x0a\x00", 10)
        << QByteArray("\xff\xfe\x00\xd8\x41\x00\x0d\x00\x0a\x00", 10);
    QTest::newRow("lone low surrogate, big-endian")
        << QByteArray("\xfe\xff\xdc\x00\x00\x0a", 6) << QByteArray("\xfe\xff\xdc\x00\x00\x0a", 6);
    // A low surrogate before a high one forms no pair, so both must be kept as lone units and in
    // this order.
    QTest::newRow("pair reversed") << QByteArray("\xff\xfe\x00\xdc\x00\xd8", 6)
                                   << QByteArray("\xff\xfe\x00\xdc\x00\xd8\r\0\n\0", 10);
    QTest::newRow("mark alone") << QByteArray("\xff\xfe") << QByteArray("\xff\xfe");
    // FF FD is not a byte order mark. The empty second column means that the file's own bytes are
    // expected.
    QTest::newRow("1252 lookalike mark") << QByteArray("\xff\xfd\x0a") << QByteArray();
    QTest::newRow("cut-off UTF-8 before Ctrl-Z")
        << QByteArray("\xe2\x82\x1a") << QByteArray("\xe2\x82\r\n");
}

void TextCodecTest::savedTextReadsBackTheSame()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    TextFormat format;
    const QByteArray document = TextCodec::decode(file, format);
    const QByteArray written = TextCodec::encode(document, format);
    // An empty saved column stands for an unchanged file, so a row whose result really is empty
    // cannot be expressed here.
    QCOMPARE(written, saved.isEmpty() ? file : saved);
    // A fresh format makes the second reading depend on the written bytes alone, as it would when
    // the file is opened again.
    TextFormat again;
    QCOMPARE(TextCodec::decode(written, again), document);
    QCOMPARE(again.encoding, format.encoding);
    QCOMPARE(TextCodec::encode(document, again), written);
}

// The names files keep for the encodings: written out here, so that a renamed or reordered
// encoding cannot change what a stored file means.
void TextCodecTest::encodingNames_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("UTF-8") << TextEncoding::Utf8 << QByteArray("utf-8");
    QTest::newRow("UTF-16 LE") << TextEncoding::Utf16LittleEndian << QByteArray("utf-16le");
    QTest::newRow("UTF-16 BE") << TextEncoding::Utf16BigEndian << QByteArray("utf-16be");
    QTest::newRow("Windows-1252") << TextEncoding::Windows1252 << QByteArray("windows-1252");
}

void TextCodecTest::encodingNames()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, name);
    TextFormat format;
    format.encoding = encoding;
    QCOMPARE(TextCodec::encodingName(format), name);
    TextFormat named;
    // The format starts with an encoding other than the expected one, so a call that succeeds
    // without setting anything is caught.
    named.encoding
        = encoding == TextEncoding::Utf8 ? TextEncoding::Windows1252 : TextEncoding::Utf8;
    QVERIFY(TextCodec::encodingNamed(name, named));
    QCOMPARE(named.encoding, encoding);
    // These four encodings are told by the enum alone, so no charset name may be left beside it.
    QVERIFY(named.charset.isEmpty());
}

void TextCodecTest::unknownEncodingNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no such charset") << QByteArray("iso-8859-99");
    QTest::newRow("a number") << QByteArray("1");
    QTest::newRow("a name cut short") << QByteArray("utf-16");
    // A comparison that stops at the NUL would take these six bytes for utf-8.
    QTest::newRow("with a NUL") << QByteArray("utf-8\0", 6);
    // Charsets in which markup would not read as itself.
    QTest::newRow("UTF-7") << QByteArray("utf-7");
    QTest::newRow("EBCDIC") << QByteArray("ibm037");
}

void TextCodecTest::unknownEncodingNames()
{
    QFETCH(QByteArray, name);
    TextFormat format;
    // No row names this encoding, so finding it unchanged after the refusal shows that a rejected
    // name leaves the encoding alone.
    format.encoding = TextEncoding::Utf16BigEndian;
    QVERIFY(!TextCodec::encodingNamed(name, format));
    QCOMPARE(format.encoding, TextEncoding::Utf16BigEndian);
}

KRO_TEST(TextCodecTest)
#include "tst_textcodec.moc"
