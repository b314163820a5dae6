// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "pagefile/CharsetDeclaration.h"
#include "pagefile/TextCodec.h"

#include <QProcess>
#include <QString>
#include <QTest>

// The bytes iconv makes of UTF-8 text in a charset: the fixtures come from outside the
// code under test.
static QByteArray iconvBytes(const QByteArray &utf8, const char *charset)
{
    // Returns an empty array when iconv cannot be started or reports an error, for example for a
    // charset it does not know, so callers that depend on the bytes check for that.
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"),
                { QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                  QString::fromLatin1(charset) });
    if (!iconv.waitForStarted())
        return {};
    iconv.write(utf8);
    // Ends iconv's input. Without it iconv would go on waiting for more text and not exit.
    iconv.closeWriteChannel();
    iconv.waitForFinished();
    return iconv.exitCode() == 0 ? iconv.readAllStandardOutput() : QByteArray();
}

// Checks how a page's charset is found, used for reading and kept for saving.
// CharsetDeclaration::find() locates the declared name; TextCodec::decode() turns file bytes into
// a UTF-8 document with CRLF line ends and fills a TextFormat, which encode() needs to rebuild the
// file. encodingNamed() and decodeIn() do the same for a charset chosen by name instead of by the
// page. The tests share no state: each creates its own TextFormat.
class CharsetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void declaration_data();
    void declaration();
    void declaredCharsetRoundTrip_data();
    void declaredCharsetRoundTrip();
    void unfitDeclaration_data();
    void unfitDeclaration();
    void asciiPageTakesItsDeclaration();
    void charactersTheCharsetLacks();
    void decodeInChosenEncoding();
    void charsetNamesForRecovery();
};

// Each row gives a page, the name expected from it exactly as spelled there, and the byte offset
// of that name. An empty name with offset -1 means no declaration is found.
void CharsetTest::declaration_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<qsizetype>("start");

    const QByteArray http = "<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                            "charset=Shift_JIS\">";
    QTest::newRow("http-equiv") << http << QByteArray("Shift_JIS") << http.indexOf("Shift");
    // The attributes may come in either order, and spaces around the equals sign after charset are
    // allowed.
    const QByteArray lower = "<meta content='text/html;charset = koi8-r' http-equiv=content-type>";
    QTest::newRow("content first, single quotes")
        << lower << QByteArray("koi8-r") << lower.indexOf("koi8");
    // The inner quotes belong neither to the name nor to its offset.
    const QByteArray quoted = "<meta http-equiv=\"content-type\" content='text/html; "
                              "charset=\"EUC-KR\"'>";
    QTest::newRow("quoted inside content")
        << quoted << QByteArray("EUC-KR") << quoted.indexOf("EUC");
    // A content attribute declares a charset only together with http-equiv.
    QTest::newRow("content without http-equiv")
        << QByteArray("<meta content=\"text/html; charset=big5\">") << QByteArray()
        << qsizetype(-1);
    const QByteArray charset = "<head>\n<META CHARSET=iso-8859-2>";
    QTest::newRow("meta charset, unquoted")
        << charset << QByteArray("iso-8859-2") << charset.indexOf("iso");
    // A slash separates the tag name from its attribute just as a space does.
    const QByteArray slash = "<meta/charset=\"gb18030\"/>";
    QTest::newRow("meta charset after a slash")
        << slash << QByteArray("gb18030") << slash.indexOf("gb");
    const QByteArray xml = "<?xml version=\"1.0\" encoding='EUC-JP'?>\n<html>";
    QTest::newRow("xml declaration") << xml << QByteArray("EUC-JP") << xml.indexOf("EUC");
    // One leading space is enough to disqualify an XML declaration, which counts only at the very
    // first byte.
    QTest::newRow("xml declaration not at the start")
        << QByteArray(" <?xml version=\"1.0\" encoding=\"EUC-JP\"?>") << QByteArray()
        << qsizetype(-1);
    // The big5 in the comment comes first, so a plain search for a meta tag would return it.
    const QByteArray comment = "<!-- <meta charset=big5> --><meta charset=\"windows-1251\">";
    QTest::newRow("comment skipped")
        << comment << QByteArray("windows-1251") << comment.indexOf("windows");
    // The first meta tag here is text inside a quoted attribute value, so whole tags with their
    // quoting have to be followed.
    const QByteArray attribute = "<body title=\"<meta charset=big5>\"><meta charset=koi8-r>";
    QTest::newRow("other tag's attribute skipped")
        << attribute << QByteArray("koi8-r") << attribute.indexOf("koi8");
    // The tag name must match in full, not merely begin with meta.
    QTest::newRow("metadata is not meta")
        << QByteArray("<metadata charset=big5>") << QByteArray() << qsizetype(-1);
    // The spaces fill the searched range exactly, so the tag starts at offset 1024, just outside
    // it.
    QTest::newRow("beyond the first 1024 bytes")
        << QByteArray(1024, ' ') + "<meta charset=big5>" << QByteArray() << qsizetype(-1);
    // The tag starts at 1000, its name at 1014, and the page ends after 1019 bytes, still inside
    // the range.
    const QByteArray edge = QByteArray(1000, ' ') + "<meta charset=big5>";
    QTest::newRow("within the first 1024 bytes")
        << edge << QByteArray("big5") << edge.indexOf("big5");
    QTest::newRow("none") << QByteArray("<HTML><HEAD><TITLE>x</TITLE>") << QByteArray()
                          << qsizetype(-1);
}

void CharsetTest::declaration()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, name);
    QFETCH(qsizetype, start);
    const CharsetDeclaration::Found found = CharsetDeclaration::find(page);
    QCOMPARE(found.name, name);
    QCOMPARE(found.start, start);
}

// A page in each charset, made by iconv with its declaration: read in that charset, saved
// unchanged byte for byte, and after an edit saved as iconv makes the edited page, so every
// untouched line keeps its bytes.
void CharsetTest::declaredCharsetRoundTrip_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QByteArray>("shown");

    // Plain pointers let the table be constexpr; the loop below turns them into the QString and
    // QByteArray values the columns hold.
    struct Sample
    {
        // Used both as the name in the page's declaration and as iconv's target charset.
        const char *charset;
        const char16_t *text;
        // Takes the place of one copy of text in the edit, so the charset must hold these
        // characters too.
        const char16_t *added;
        // What displayName() must return. It equals charset in all rows but ISO-8859-11, which is
        // shown in lower case.
        const char *shown;
    };
    static constexpr Sample Samples[] = {
        { "Shift_JIS", u"日本語のページです。", u"カタカナ", "Shift_JIS" },
        { "EUC-JP", u"日本語のページです。", u"ひらがな", "EUC-JP" },
        { "ISO-2022-JP", u"日本語のページです。", u"漢字とかな", "ISO-2022-JP" },
        { "GB18030", u"中文网页，欧元€", u"简体字", "GB18030" },
        { "Big5", u"中文網頁", u"繁體字", "Big5" },
        { "EUC-KR", u"한국어 페이지", u"안녕하세요", "EUC-KR" },
        { "KOI8-R", u"Съешь же ещё этих мягких булок", u"Привет", "KOI8-R" },
        { "ISO-8859-2", u"Zażółć gęślą jaźń", u"Příliš žluťoučký", "ISO-8859-2" },
        { "ISO-8859-3", u"Ĉu ĝi ŝatas ĥaoson? Ħ ġ ż", u"ŭ ĵ", "ISO-8859-3" },
        { "ISO-8859-4", u"Ā ā Ē ē Ī ī Ō ō Ū ū Ķ ķ", u"Ļ ļ Ņ ņ", "ISO-8859-4" },
        { "ISO-8859-5", u"Съешь же ещё этих мягких", u"булок", "ISO-8859-5" },
        { "ISO-8859-6", u"مرحبا بالعالم", u"صفحة", "ISO-8859-6" },
        { "ISO-8859-7", u"Καλημέρα κόσμε", u"Ελληνικά", "ISO-8859-7" },
        { "ISO-8859-8", u"שלום עולם", u"עברית", "ISO-8859-8" },
        { "ISO-8859-9", u"İstanbul ğüşöç ı", u"Türkçe", "ISO-8859-9" },
        { "ISO-8859-10", u"Ð ð Þ þ Ŋ ŋ ĸ", u"Ā Ē", "ISO-8859-10" },
        { "ISO-8859-11", u"สวัสดีชาวโลก", u"ภาษาไทย", "iso-8859-11" },
        { "ISO-8859-13", u"Ą č ę ė į š ų ū ž", u"Łódź", "ISO-8859-13" },
        { "ISO-8859-14", u"Ŵ ŵ Ŷ ŷ Ḃ ḃ", u"Ẁ ẁ", "ISO-8859-14" },
        { "ISO-8859-15", u"€ Š š Ž ž Œ œ Ÿ", u"Æ ø", "ISO-8859-15" },
        { "windows-1250", u"Příliš žluťoučký kůň", u"úpěl ďábelské ódy", "windows-1250" },
        { "windows-1251", u"Съешь же ещё этих мягких", u"булок", "windows-1251" },
        { "windows-1253", u"Καλημέρα κόσμε", u"Ελληνικά", "windows-1253" },
        { "windows-1254", u"İstanbul ğüşöç ı", u"Türkçe", "windows-1254" },
        { "windows-1255", u"שלום עולם", u"עברית", "windows-1255" },
        { "windows-1256", u"مرحبا بالعالم", u"صفحة", "windows-1256" },
        { "windows-1257", u"Ą č ę ė į š ų ū ž", u"Łódź", "windows-1257" },
        { "windows-1258", u"Đ đ Ơ ơ Ư ư ₫", u"Ă ă Â â", "windows-1258" },
    };
    for (const Sample &sample : Samples) {
        QTest::newRow(sample.charset)
            << QByteArray(sample.charset) << QString::fromUtf16(sample.text)
            << QString::fromUtf16(sample.added) << QByteArray(sample.shown);
    }
}

void CharsetTest::declaredCharsetRoundTrip()
{
    QFETCH(QByteArray, charset);
    QFETCH(QString, text);
    QFETCH(QString, added);
    QFETCH(QByteArray, shown);

    // Passing both values to one arg() call fills the markers in a single pass, so a percent sign
    // in the text could not be taken for a marker. The text stands in two paragraphs, one to stay
    // untouched and one to be edited.
    const QString page = QStringLiteral("<HTML>\n<HEAD>\n<META HTTP-EQUIV=\"Content-Type\" "
                                        "CONTENT=\"text/html; charset=%1\">\n</HEAD>\n<BODY>\n"
                                        "<P>%2</P>\n<P>%2 %2</P>\n</BODY>\n</HTML>\n")
                             .arg(QString::fromLatin1(charset), text);
    const QByteArray file = iconvBytes(page.toUtf8(), charset.constData());
    // An empty result would otherwise decode without testing anything, so a missing iconv or an
    // unsupported charset fails here.
    QVERIFY2(!file.isEmpty(), "iconv knows the charset");

    TextFormat format;
    const QByteArray document = TextCodec::decode(file, format);
    QCOMPARE(format.encoding, TextEncoding::Charset);
    QCOMPARE(TextCodec::displayName(format), QString::fromLatin1(shown));
    // An empty name means the declaration was accepted.
    QVERIFY(format.unfitCharset.isEmpty());
    // The file ends its lines with LF, the document with CRLF. replace() changes its string in
    // place, so it works on a copy and page stays usable for the edit.
    QCOMPARE(QString::fromUtf8(document), QString(page).replace(u'\n', QStringLiteral("\r\n")));
    // The LF ends come back from format, since the document no longer shows them.
    QCOMPARE(TextCodec::encode(document, format), file);

    // An edit in the middle line; the others keep their bytes.
    QString edited = page;
    // The pattern holds both copies of the text, so it matches only the second paragraph; its
    // second copy becomes added.
    edited.replace(QStringLiteral("<P>%1 %1</P>").arg(text),
                   QStringLiteral("<P>%1 %2</P>").arg(text, added));
    // Starts at -1 so that the 0 expected below proves encode() has set it.
    qsizetype references = -1;
    const QByteArray saved
        = TextCodec::encode(QString(edited).replace(u'\n', QStringLiteral("\r\n")).toUtf8(), format,
                            nullptr, &references);
    // Zero, because the charset holds all the added characters and none had to be written as a
    // reference.
    QCOMPARE(references, 0);
    QCOMPARE(saved, iconvBytes(edited.toUtf8(), charset.constData()));
    // A fresh format makes this reading depend on the saved bytes alone.
    TextFormat again;
    QCOMPARE(QString::fromUtf8(TextCodec::decode(saved, again)),
             QString(edited).replace(u'\n', QStringLiteral("\r\n")));
    QCOMPARE(again.charset, format.charset);

    // Lines that end differently keep their own ends.
    const QByteArray mixed = iconvBytes(QStringLiteral("<meta charset=%1>\r\n%2\n%2\r%2\r\n")
                                            .arg(QString::fromLatin1(charset), text)
                                            .toUtf8(),
                                        charset.constData());
    TextFormat mixedFormat;
    // The four lines end in CRLF, LF, CR and CRLF, so one line ending remembered for the whole
    // page could not rebuild the file.
    QCOMPARE(TextCodec::encode(TextCodec::decode(mixed, mixedFormat), mixedFormat), mixed);
}

// A declaration the bytes do not fit, or a name no converter knows: Windows-1252 as before,
// with the name for the status line. A page without one says nothing.
void CharsetTest::unfitDeclaration_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("unfit");

    // In Shift_JIS 0x82 opens a two-byte character, and 0xFF cannot be its second byte.
    QTest::newRow("invalid Shift_JIS")
        << QByteArray("<meta charset=\"Shift_JIS\">\n\x82\xff\x81\n") << QByteArray("Shift_JIS");
    // The 0xE9 byte matters: a page of plain ASCII with an unknown name is read as UTF-8 and
    // reports nothing, as asciiPageTakesItsDeclaration() shows.
    QTest::newRow("unknown name") << QByteArray("<meta charset=x-klingon>\n\xe9\n")
                                  << QByteArray("x-klingon");
    // The two escaped bytes are UTF-8 for U+0218, which iconv turns into a single ISO-8859-16
    // byte.
    QTest::newRow("ISO-8859-16, which Qt lacks")
        << iconvBytes("<meta charset=iso-8859-16>\n\xc8\x98\n", "ISO-8859-16")
        << QByteArray("iso-8859-16");
    // 0xE9 would open a three-byte UTF-8 sequence, but the letter t follows.
    QTest::newRow("UTF-8 that is not")
        << QByteArray("<meta charset=utf-8>\n\xe9t\xe9\n") << QByteArray("utf-8");
    // UTF-7 reads +ADw- and +AD4- as angle brackets, so decoding would turn this text into a tag.
    QTest::newRow("UTF-7, which would change the markup")
        << QByteArray("<meta charset=utf-7>\n+ADw-script+AD4-\xe9\n") << QByteArray("utf-7");
    QTest::newRow("no declaration") << QByteArray("<P>caf\xe9</P>\n") << QByteArray();
    // Not reported as unfit: 0x93 and 0x94 are curly quotes in Windows-1252 but control characters
    // in ISO-8859-1.
    QTest::newRow("Latin-1 is read as Windows-1252")
        << QByteArray("<meta charset=ISO-8859-1>\n\x93q\x94\n") << QByteArray();
}

void CharsetTest::unfitDeclaration()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, unfit);
    // Guards the row whose bytes come from iconv, which are empty if it fails.
    QVERIFY(!file.isEmpty());
    TextFormat format;
    const QByteArray document = TextCodec::decode(file, format);
    QCOMPARE(format.encoding, TextEncoding::Windows1252);
    QCOMPARE(format.unfitCharset, unfit);
    // Even with an unfit declaration, an unedited page must be saved with its original bytes.
    QCOMPARE(TextCodec::encode(document, format), file);
}

// Plain ASCII is valid UTF-8, yet a page that declares Shift_JIS (or ISO-2022-JP, which is
// always seven-bit) wants what is typed into it in that charset.
void CharsetTest::asciiPageTakesItsDeclaration()
{
    const QString head = QStringLiteral("<meta charset=\"iso-2022-jp\">\n");
    const QString page = head + QStringLiteral("<P>日本語</P>\n");
    // ISO-2022-JP switches character sets with escape sequences, so all these bytes are below 0x80
    // and would also pass as UTF-8. Only the declaration tells the two apart.
    const QByteArray file = iconvBytes(page.toUtf8(), "ISO-2022-JP");
    TextFormat format;
    QCOMPARE(QString::fromUtf8(TextCodec::decode(file, format)),
             QString(page).replace(u'\n', QStringLiteral("\r\n")));
    QCOMPARE(format.encoding, TextEncoding::Charset);
    // The name is stored in the converter's spelling, not in the page's lower case.
    QCOMPARE(format.charset, QByteArray("ISO-2022-JP"));

    TextFormat plain;
    // Decoded only to fill the format; the document itself is not needed.
    TextCodec::decode("<meta charset=koi8-r>\n<P>x</P>\n", plain);
    QCOMPARE(plain.charset, QByteArray("KOI8-R"));
    const QString typed = QStringLiteral("<meta charset=koi8-r>\r\n<P>Привет</P>\r\n");
    // The typed text has CRLF as every document does, yet LF is expected, the line end of the page
    // that filled plain.
    QCOMPARE(TextCodec::encode(typed.toUtf8(), plain),
             iconvBytes("<meta charset=koi8-r>\n<P>Привет</P>\n", "KOI8-R"));

    // A declaration of UTF-8, or of nothing Qt knows, leaves plain ASCII UTF-8, silently.
    for (const QByteArray &other :
         { QByteArray("<meta charset=utf-8>\n"), QByteArray("<meta charset=x-none>\n") }) {
        TextFormat utf8;
        TextCodec::decode(other, utf8);
        QCOMPARE(utf8.encoding, TextEncoding::Utf8);
        // The unknown x-none is not reported here, because ASCII bytes read the same either way.
        QVERIFY(utf8.unfitCharset.isEmpty());
    }
}

// A character the page's charset cannot hold is written as a reference and counted; a
// character it holds only as another (Shift_JIS has one byte pair for both wave dashes) too,
// so that the page reads back as it was saved.
void CharsetTest::charactersTheCharsetLacks()
{
    TextFormat format;
    // Here the format comes from a name alone, with no file read first.
    QVERIFY(TextCodec::encodingNamed("koi8-r", format));
    qsizetype references = 0;
    const QByteArray saved = TextCodec::encode(
        QStringLiteral("Цена €5 \U0001F600\r\nдва\r\n").toUtf8(), format, nullptr, &references);
    // KOI8-R has neither the euro sign, U+20AC or 8364, nor the emoji, U+1F600 or 128512. The
    // emoji counts once although it takes two UTF-16 units.
    QCOMPARE(references, 2);
    // No file has set LF for this format, so the CRLF ends of the document are expected in the
    // output.
    QCOMPARE(saved, iconvBytes("Цена &#8364;5 &#128512;\nдва\n", "KOI8-R").replace("\n", "\r\n"));

    TextFormat japanese;
    QVERIFY(TextCodec::encodingNamed("shift_jis", japanese));
    // Two characters that look alike, a wave dash and a fullwidth tilde, and an accented letter
    // Shift_JIS does not have.
    const QString text = QStringLiteral("\u301c \uff5e \u00e9\r\n");
    const QByteArray written = TextCodec::encode(text.toUtf8(), japanese, nullptr, &references);
    QByteArray document;
    QVERIFY(TextCodec::decodeIn(written, japanese, document));
    const QString reread = QString::fromUtf8(document);
    // Only a minimum, as the exact number depends on which of the two dashes the converter reads
    // back.
    QVERIFY2(references >= 1, written.constData());
    // The text has no ampersand of its own, so each one read back starts a reference.
    QCOMPARE(reread.count(u'&'), references);
    // Whatever Shift_JIS holds reads back as itself; the rest is a reference to itself.
    QString expected = text;
    // Builds the expected text from what came back: a character missing from reread must appear as
    // its number, so é becomes &#233;. The loop walks text while only expected changes.
    for (const QChar c : text) {
        if (!reread.contains(c) && c != u' ')
            expected.replace(c, QStringLiteral("&#%1;").arg(c.unicode()));
    }
    QCOMPARE(reread, expected);
}

// Reopen with Encoding: bytes read in the chosen charset, refused when they do not fit it.
void CharsetTest::decodeInChosenEncoding()
{
    const QByteArray file = iconvBytes("Привет\nмир\n", "KOI8-R");
    TextFormat format;
    QVERIFY(TextCodec::encodingNamed("KOI8-R", format));
    QByteArray document;
    QVERIFY(TextCodec::decodeIn(file, format, document));
    QCOMPARE(QString::fromUtf8(document), QStringLiteral("Привет\r\nмир\r\n"));
    // The line ending is still taken from the bytes, even though the charset was chosen by name.
    QCOMPARE(format.lineEnding, LineEnding::Lf);
    QCOMPARE(TextCodec::encode(document, format), file);

    TextFormat japanese;
    QVERIFY(TextCodec::encodingNamed("Shift_JIS", japanese));
    QVERIFY(!TextCodec::decodeIn(QByteArray("\x82\xff\n"), japanese, document));
    // document still held the Russian text from above, so this shows that a refused decode empties
    // it.
    QVERIFY(document.isEmpty());

    TextFormat utf8;
    // KOI8-R writes these letters as single bytes from 0xC0 up, which do not form valid UTF-8.
    QVERIFY(TextCodec::decodeIn(file, utf8, document) == false);

    // UTF-16 without a mark is given one, the only form that reads back as UTF-16.
    TextFormat utf16;
    utf16.encoding = TextEncoding::Utf16LittleEndian;
    // The length is given because the bytes contain zeros, where a plain C string would end.
    QVERIFY(TextCodec::decodeIn(QByteArray("a\0\n\0", 4), utf16, document));
    QCOMPARE(document, QByteArray("a\r\n"));
    QVERIFY(utf16.byteOrderMark);
}

// Recovery files name a page's charset; the name brings the same charset back.
void CharsetTest::charsetNamesForRecovery()
{
    for (const char *name : { "Shift_JIS", "KOI8-R", "windows-1250", "ISO-2022-JP" }) {
        TextFormat format;
        // The loop has no data rows, so the name is passed as the message to tell which charset
        // failed.
        QVERIFY2(TextCodec::encodingNamed(name, format), name);
        QCOMPARE(format.encoding, TextEncoding::Charset);
        const QByteArray stored = TextCodec::encodingName(format);
        // The stored form is lower case whatever the spelling given, and encodingNamed() must
        // accept it in that form.
        QCOMPARE(stored, QByteArray(name).toLower());
        TextFormat back;
        QVERIFY(TextCodec::encodingNamed(stored, back));
        QCOMPARE(back.charset, format.charset);
    }
}

KRO_TEST(CharsetTest)
#include "tst_charsets.moc"
