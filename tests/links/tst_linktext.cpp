// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "links/AnchorScan.h"
#include "links/History.h"
#include "links/LinkAddress.h"
#include "markup/Wrap.h"
#include "platform/Utf16Index.h"

#include <QTest>

// Checks the text rules for links through plain functions on strings, with no window open. Apart
// from one long-line test, each check is a pair of slots: the one ending in _data fills a table,
// and its partner runs once per row and compares a function's result with the row's expected
// column. Rows share no state, so their order doesn't matter. Declaring LinkType as a metatype
// lets it be a column of such a table.
Q_DECLARE_METATYPE(LinkType)

// The text rules of anchors and links: anchor collection, escaping, histories and the
// composition of a link's address.
class LinkTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest finds the table by name: the slot must be called exactly like its test plus _data. If
    // one is renamed alone, QFETCH finds no data and the test fails.
    void findAnchors_data();
    void findAnchors();
    void findAnchorsOnOneLongLine();
    void unescape_data();
    void unescape();
    void histories_data();
    void histories();
    void fullAddress_data();
    void fullAddress();
    void htmlEnding_data();
    void htmlEnding();
    void pathField_data();
    void pathField();
};

void LinkTextTest::findAnchors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("one") << "x <A NAME = \"top\">Top</A> y\r\n" << QStringList { "top" };
    QTest::newRow("two on a line, left to right")
        << "<A NAME = \"a\">1</A><A NAME = \"b\">2</A>\r\n"
        << QStringList { "a", "b" };
    QTest::newRow("page order over lines, twice listed twice")
        << "<A NAME = \"z\">\r\nplain\r\n<A NAME = \"y\"><A NAME = \"z\">\r\n"
        << QStringList { "z", "y", "z" };
    // The anchor starts at offset 400, so a search confined to the beginning of a line would miss
    // it.
    QTest::newRow("far along a line") << QString(400, u'x') + "<A NAME = \"far\">\r\n"
                                      << QStringList { "far" };
    // The start is matched character for character. These four differ by lower case, missing
    // spaces around the equals sign, single quotes and a doubled space, and each is enough to rule
    // the tag out.
    QTest::newRow("other forms not listed")
        << "<a name = \"l\"><A NAME=\"n\"><A NAME = 's'><A  NAME = \"w\">\r\n"
        << QStringList {};
    QTest::newRow("escaping undone") << "<A NAME = \"Tom &amp; &quot;J&quot;\">\r\n"
                                     << QStringList { "Tom & \"J\"" };
    QTest::newRow("every reference decoded, as a browser reads it")
        << "<A NAME = \"&lt;b&gt; &#38;\">\r\n"
        << QStringList { "<b> &" };
    // Converting to ordinary UTF-8 would replace an unpaired surrogate, so this name survives only
    // if encoding and scanning both carry it through unchanged.
    QTest::newRow("a lone surrogate kept") << "<A NAME = \"a" + QString(QChar(0xDC00)) + "\">\r\n"
                                           << QStringList { "a" + QString(QChar(0xDC00)) };
    QTest::newRow("letters outside ASCII") << "<A NAME = \"caf\u00e9 \u20ac\">\r\n"
                                           << QStringList { "caf\u00e9 \u20ac" };
    QTest::newRow("empty name not listed") << "<A NAME = \"\">a</A> <A NAME = \"b\">\r\n"
                                           << QStringList { "b" };
    // The quote and bracket after "next" stand on the following line and must not close the name
    // begun on the first.
    QTest::newRow("start without end lists nothing")
        << "<A NAME = \"broken\r\nnext\">\r\n<A NAME = \"ok\">\r\n"
        << QStringList { "ok" };
    QTest::newRow("end only before the start") << "\"> <A NAME = \"x\r\n" << QStringList {};
    QTest::newRow("last start of a line without end") << "<A NAME = \"a\"> <A NAME = \"b\r\n"
                                                      << QStringList { "a" };
    QTest::newRow("no line end at the end") << "<A NAME = \"last\">" << QStringList { "last" };
    // Both starts are closed by the same end. The first name runs up to it and so contains the
    // second start; the scan then still has to look inside that name to find "q".
    QTest::newRow("start inside a name, as written") << "<A NAME = \"p<A NAME = \"q\">\r\n"
                                                     << QStringList { "p<A NAME = \"q", "q" };
}

void LinkTextTest::findAnchors()
{
    QFETCH(QString, text);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class.
    QTEST(::findAnchors(Utf16Index::encode(text)), "names");
}

// One long line of many anchors, then many anchor starts without an end, is read in one
// pass, and the anchor on the next line is still found.
void LinkTextTest::findAnchorsOnOneLongLine()
{
    QByteArray text;
    for (int i = 0; i < 20000; ++i)
        text += "<A NAME = \"n" + QByteArray::number(i) + "\">x</A>";
    // Each of these starts takes 16 bytes, 320,000 in all, with no end after them on the line.
    // Searching the rest of the line again for every start would read about 3.2 billion bytes.
    for (int i = 0; i < 20000; ++i)
        text += "<A NAME = \"open ";
    text += "\r\n<A NAME = \"after\">\r\n";
    const QStringList names = ::findAnchors(text);
    // The 20000 closed anchors plus the one on the next line; the unfinished starts add nothing.
    QCOMPARE(names.size(), 20001);
    QCOMPARE(names.at(19999), "n19999");
    QCOMPARE(names.last(), "after");
}

void LinkTextTest::unescape_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("both") << "a &amp; &quot;b&quot;"
                          << "a & \"b\"";
    // Decoding is a single pass: the ampersand just produced must not join "quot;" to form a new
    // reference, which would give a bare quotation mark.
    QTest::newRow("escaped escape") << "&amp;quot;"
                                    << "&quot;";
    QTest::newRow("every reference decoded")
        << "&lt;b&gt; &#38;&#x41;&#X62;&eacute;&nbsp;" << QStringLiteral("<b> &Ab\u00e9\u00a0");
    // The number ends at the first character that isn't a digit, so 38 gives the ampersand and x
    // stays as text. Named references are stricter: "&amp" without its semicolon is left alone
    // below.
    QTest::newRow("numeric without ;") << "&#38x"
                                       << "&x";
    // Hex 110000 is one past the last code point, 10FFFF. It, zero and a surrogate each become one
    // replacement character rather than vanishing.
    QTest::newRow("beyond Unicode, zero and surrogates")
        << "&#x110000;&#0;&#xD800;" << QStringLiteral("\ufffd\ufffd\ufffd");
    // 128512 is hex 1F600, above FFFF, so the result takes two QChars, a surrogate pair.
    QTest::newRow("astral character") << "&#128512;" << QStringLiteral("\U0001F600");
    QTest::newRow("unknown or unfinished stay") << "&nosuch; &amp &quot &#; &;"
                                                << "&nosuch; &amp &quot &#; &;";
}

// Undoing the escaping gives back exactly the name that was escaped.
void LinkTextTest::unescape()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(unescapeAttribute(value), text);
    // The round trip starts from text, not value, because several spellings decode alike: "&#38;"
    // and "&amp;" both give an ampersand, so the original spelling can't be recovered.
    QCOMPARE(unescapeAttribute(escapeAttribute(text)), text);
}

void LinkTextTest::histories_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("appended");
    QTest::addColumn<QStringList>("promoted");

    const QStringList abc { "a.com", "b.com", "c.com" };
    QTest::newRow("new text at the bottom")
        << abc << "d.com" << QStringList { "a.com", "b.com", "c.com", "d.com" }
        << QStringList { "a.com", "b.com", "c.com", "d.com" };
    QTest::newRow("top stays") << abc << "a.com" << abc << abc;
    QTest::newRow("further down rises to the top")
        << abc << "c.com" << abc << QStringList { "c.com", "a.com", "b.com" };
    // The match ignores case but the stored spelling wins: "B.COM" moves "b.com" up and is not
    // itself added.
    QTest::newRow("other letter case is the same entry")
        << abc << "B.COM" << abc << QStringList { "b.com", "a.com", "c.com" };
    QTest::newRow("case beyond A to Z counts")
        << QStringList { "\u00e9" } << "\u00c9" << QStringList { "\u00e9", "\u00c9" }
        << QStringList { "\u00e9", "\u00c9" };
    // The expected list holds one empty string, which differs from a list with no entries.
    QTest::newRow("empty text is an entry")
        << QStringList {} << "" << QStringList { "" } << QStringList { "" };
}

void LinkTextTest::histories()
{
    QFETCH(QStringList, before);
    QFETCH(QString, text);
    // Both functions get the same list. They differ only for text already present: appending
    // leaves the order alone, promoting moves the entry to the top. New text goes to the bottom in
    // both.
    QTEST(withAppended(before, text), "appended");
    QTEST(withPromoted(before, text), "promoted");
}

void LinkTextTest::fullAddress_data()
{
    QTest::addColumn<LinkType>("type");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("address");

    QTest::newRow("web") << LinkType::WWW << false << ""
                         << "www.x.org"
                         << "docs/"
                         << "a.htm"
                         << "http://www.x.org/docs/a.htm";
    QTest::newRow("web, nothing yet") << LinkType::WWW << false << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "http://";
    QTest::newRow("web, local") << LinkType::WWW << true << ""
                                << ""
                                << "docs/"
                                << "a.htm"
                                << "docs/a.htm";
    QTest::newRow("file with a server") << LinkType::File << false << ""
                                        << "host"
                                        << "p/"
                                        << "f.txt"
                                        << "host/p/f.txt";
    QTest::newRow("service prefix") << LinkType::OtherService << false << "ftp://"
                                    << "ftp.x.org"
                                    << "pub/"
                                    << ""
                                    << "ftp://ftp.x.org/pub/";
    // A service is passed here but must be ignored for this type.
    QTest::newRow("anchor has no prefix") << LinkType::LocalAnchor << false << "ftp://"
                                          << ""
                                          << ""
                                          << "a.htm"
                                          << "a.htm";
    // The slash after a non-empty server is added whatever the type, hence "s/".
    QTest::newRow("e-mail has no prefix") << LinkType::SendEmail << false << ""
                                          << "s"
                                          << ""
                                          << ""
                                          << "s/";
}

void LinkTextTest::fullAddress()
{
    QFETCH(LinkType, type);
    QFETCH(bool, local);
    QFETCH(QString, service);
    QFETCH(QString, server);
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    QTEST(::fullAddress(addressPrefix(type, local, service), server, path, fileName), "address");
}

void LinkTextTest::htmlEnding_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("completed");

    QTest::newRow("htm") << "http://x/index.htm"
                         << "http://x/index.html";
    // The ending is recognised in either case, but the added letter is always a small l.
    QTest::newRow("upper case") << "INDEX.HTM"
                                << "INDEX.HTMl";
    QTest::newRow("html stays") << "index.html"
                                << "index.html";
    // No dot or name is required before the three letters.
    QTest::newRow("three letters whole") << "htm"
                                         << "html";
    QTest::newRow("shorter") << "tm"
                             << "tm";
    QTest::newRow("empty") << ""
                           << "";
}

void LinkTextTest::htmlEnding()
{
    QFETCH(QString, address);
    QTEST(withHtmlEnding(address), "completed");
}

void LinkTextTest::pathField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");

    QTest::newRow("backslashes") << "docs\\pics"
                                 << "docs/pics/";
    QTest::newRow("final slash kept") << "docs/"
                                      << "docs/";
    // The backslash must count as the final slash, or a second one would be added and give
    // "docs//".
    QTest::newRow("final backslash") << "docs\\"
                                     << "docs/";
    // An empty field gets no slash, since "/" would name the root instead of no path.
    QTest::newRow("empty") << ""
                           << "";
}

void LinkTextTest::pathField()
{
    QFETCH(QString, typed);
    QTEST(pathFieldText(typed), "field");
}

KRO_TEST(LinkTextTest)
#include "tst_linktext.moc"
