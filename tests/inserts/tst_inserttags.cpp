// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "inserts/BodyTag.h"
#include "inserts/InsertTags.h"

#include <QTest>

// Checks the functions that build image and rule tags, convert colours to and from text, and find,
// read and rewrite a page's BODY tag. No window is involved: each test is a table of inputs and
// exact expected results, run by the slot of the same name without _data. Spacing, letter case and
// attribute order are therefore part of what is fixed here, and any change to them in the tag
// writers shows up as a failing row. The BODY rows build on each other, from finding one
// attribute, to setting one, to rebuilding the whole tag from the settings.
class InsertTagsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imageTag_data();
    void imageTag();
    void ruleTag_data();
    void ruleTag();
    void colourText_data();
    void colourText();
    void attributeValues_data();
    void attributeValues();
    void setBodyAttribute_data();
    void setBodyAttribute();
    void rebuildBodyTag_data();
    void rebuildBodyTag();
    void findBodyTag_data();
    void findBodyTag();
};

void InsertTagsTest::imageTag_data()
{
    QTest::addColumn<ImageTagFields>("fields");
    QTest::addColumn<QString>("tag");

    // Fields not named keep their defaults, and the defaults add no attribute.
    QTest::newRow("source only") << ImageTagFields { .fileName = "pics/logo.gif" }
                                 << R"(<IMG SRC = "pics/logo.gif">)";
    QTest::newRow("backslashes become slashes")
        << ImageTagFields { .fileName = R"(pics\new\logo.gif)" }
        << R"(<IMG SRC = "pics/new/logo.gif">)";
    // The quote turns into %22 because it would close the value early; the ampersand stays as
    // typed.
    QTest::newRow("a typed quote cannot end the value")
        << ImageTagFields { .fileName = R"(a"b&c.gif)" } << R"(<IMG SRC = "a%22b&c.gif">)";
    // The flags sized, spaced and bordered decide whether numbers are written, so border 0 still
    // gives BORDER=0. VSPACE comes before HSPACE, and only SRC, ALIGN and ALT have blanks round
    // the equals sign.
    QTest::newRow("every attribute, in its order and spacing") << ImageTagFields {
        .fileName = "a.gif",
        .alignment = "absmiddle",
        .sized = true,
        .width = 120,
        .height = 80,
        .spaced = true,
        .horizontalSpace = 5,
        .verticalSpace = 20,
        .bordered = true,
        .border = 0,
        .alternativeText = "Logo"
    } << R"(<IMG SRC = "a.gif" ALIGN = absmiddle WIDTH=120 HEIGHT=80 VSPACE=20 HSPACE=5 BORDER=0 ALT = "Logo">)";
    // The two texts follow different rules: the & in the source is left alone, while the one in
    // ALT becomes &amp; and its quotes become &quot;.
    QTest::newRow("alternative text escaped, source not")
        << ImageTagFields { .fileName = "R&D.gif", .alternativeText = R"(Tom & "J")" }
        << R"(<IMG SRC = "R&D.gif" ALT = "Tom &amp; &quot;J&quot;">)";
    // 304 characters in all, to show that the name is not cut to some fixed length.
    const QString longName = QString(300, u'x') + ".gif";
    QTest::newRow("a long name is whole")
        << ImageTagFields { .fileName = longName } << "<IMG SRC = \"" + longName + "\">";
}

void InsertTagsTest::imageTag()
{
    QFETCH(ImageTagFields, fields);
    QFETCH(QString, tag);
    QCOMPARE(makeImageTag(fields), tag);
}

void InsertTagsTest::ruleTag_data()
{
    QTest::addColumn<RuleTagFields>("fields");
    QTest::addColumn<QString>("tag");

    // The defaults are size 4, full width, no shade switch and an alignment that is not written.
    QTest::newRow("start values") << RuleTagFields {} << "<HR SIZE=4>";
    QTest::newRow("percent 50") << RuleTagFields { .width = 50 } << "<HR SIZE=4 WIDTH=50%>";
    QTest::newRow("percent 99") << RuleTagFields { .width = 99 } << "<HR SIZE=4 WIDTH=99%>";
    // 100 percent is the same as no width at all, so WIDTH is left out. The next row has the same
    // number in pixels, where it is a real width and must be written.
    QTest::newRow("percent 100 is full width") << RuleTagFields { .width = 100 } << "<HR SIZE=4>";
    QTest::newRow("pixels 100") << RuleTagFields { .width = 100, .percent = false }
                                << "<HR SIZE=4 WIDTH=100>";
    // Every optional part at once, which fixes the order SIZE, WIDTH, ALIGN, NOSHADE.
    QTest::newRow("left, no shade, after size and width")
        << RuleTagFields { .size = 12,
                           .width = 640,
                           .percent = false,
                           .alignment = RuleAlignment::Left,
                           .noShade = true }
        << "<HR SIZE=12 WIDTH=640 ALIGN=left NOSHADE>";
    QTest::newRow("right") << RuleTagFields { .alignment = RuleAlignment::Right }
                           << "<HR SIZE=4 ALIGN=right>";
}

void InsertTagsTest::ruleTag()
{
    QFETCH(RuleTagFields, fields);
    QFETCH(QString, tag);
    QCOMPARE(makeRuleTag(fields), tag);
}

void InsertTagsTest::colourText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour"); // invalid: not a colour text
    QTest::addColumn<QString>("written");

    QTest::newRow("upper") << "#C0FFEE" << QColor(0xC0, 0xFF, 0xEE) << "#C0FFEE";
    QTest::newRow("lower is read, written upper")
        << "#a0b1c2" << QColor(0xA0, 0xB1, 0xC2) << "#A0B1C2";
    QTest::newRow("black") << "#000000" << QColor(0, 0, 0) << "#000000";
    // QColor itself would read this three-digit form, so the row shows that hexToColour insists on
    // six digits.
    QTest::newRow("too short") << "#FFF" << QColor() << "";
    // Seven characters, the right length, so only the missing # can be the reason for refusing it.
    QTest::newRow("no hash") << "FFFFFF0" << QColor() << "";
    QTest::newRow("not hexadecimal") << "#GG0000" << QColor() << "";
    QTest::newRow("too long") << "#FFFFFFF" << QColor() << "";
}

void InsertTagsTest::colourText()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(QString, written);
    // Two invalid colours made by the default constructor compare equal, so this line also covers
    // the rows that must be refused.
    QCOMPARE(hexToColour(text), colour);
    // Only a colour that was read can be written back. The result is always in capitals, so
    // "#a0b1c2" returns as "#A0B1C2".
    if (colour.isValid())
        QCOMPARE(colourToHex(colour), written);
}

void InsertTagsTest::attributeValues_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");
    // The span is the exact piece of the tag that belongs to the attribute, from its name to the
    // end of its value with any quotes. Rewriting depends on it being neither too short nor too
    // long.
    QTest::addColumn<QString>("span");

    QTest::newRow("double quotes") << R"(<BODY BGCOLOR="#FFFFFF">)"
                                   << "BGCOLOR" << true << "#FFFFFF"
                                   << R"(BGCOLOR="#FFFFFF")";
    // Names match whatever their case, while the value comes back as written. The blanks round the
    // equals sign belong to the span.
    QTest::newRow("single quotes, blanks round =") << "<body text = '#00ff00' link=\"#0000FF\">"
                                                   << "TEXT" << true << "#00ff00"
                                                   << "text = '#00ff00'";
    // A value without quotes stops before the closing >, which must not end up in the value.
    QTest::newRow("bare value") << "<BODY LINK=red TEXT=#101010>"
                                << "TEXT" << true << "#101010"
                                << "TEXT=#101010";
    // Names have to match as a whole; this row guards the front end of the name and the next one
    // its back end.
    QTest::newRow("LINK is not the tail of VLINK") << R"(<BODY VLINK="#800080">)"
                                                   << "LINK" << false << ""
                                                   << "";
    QTest::newRow("TEXT is not the head of TEXTCOLOR") << "<BODY TEXTCOLOR=red>"
                                                       << "TEXT" << false << ""
                                                       << "";
    // A quoted value has to be skipped as one piece, or the text inside ONLOAD would be taken for
    // an attribute of the tag.
    QTest::newRow("a name inside another's value is no attribute") << R"(<BODY ONLOAD="x TEXT=1">)"
                                                                   << "TEXT" << false << ""
                                                                   << "";
    QTest::newRow("tab and line end before the name") << "<BODY\r\n\tBGCOLOR=\"#123456\">"
                                                      << "BGCOLOR" << true << "#123456"
                                                      << "BGCOLOR=\"#123456\"";
    // The final > stays outside both value and span, so the tag still closes after a rewrite.
    QTest::newRow("unclosed quote runs to the tag's end") << R"(<BODY BACKGROUND="a.gif>)"
                                                          << "BACKGROUND" << true << "a.gif"
                                                          << R"(BACKGROUND="a.gif)";
    // Present with an empty value, which differs from absent. The word that follows is the next
    // attribute, not the value.
    QTest::newRow("name without value") << "<BODY BACKGROUND TEXT=red>"
                                        << "BACKGROUND" << true << ""
                                        << "BACKGROUND";
}

void InsertTagsTest::attributeValues()
{
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QFETCH(bool, present);
    QFETCH(QString, value);
    QFETCH(QString, span);
    const auto attribute = findTagAttribute(tag, name);
    QCOMPARE(attribute.has_value(), present);
    // The optional may be read only when it holds something. start and end are offsets into the
    // tag, end being one past the last character: in the first row 6 and 23, so mid takes 17
    // characters.
    if (present) {
        QCOMPARE(attribute->value, value);
        QCOMPARE(tag.mid(attribute->start, attribute->end - attribute->start), span);
    }
}

void InsertTagsTest::setBodyAttribute_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");

    QTest::newRow("empty tag") << "<BODY>"
                               << "BGCOLOR"
                               << "#FFFFFF"
                               << R"(<BODY BGCOLOR="#FFFFFF">)";
    QTest::newRow("lower-case tag keeps its case") << "<body>"
                                                   << "BGCOLOR"
                                                   << "#FFFFFF"
                                                   << R"(<body BGCOLOR="#FFFFFF">)";
    // The name is written as the caller gives it and the value in double quotes, but the place
    // among the other attributes does not change.
    QTest::newRow("old one rewritten in its place")
        << R"x(<BODY onload="go()" bgcolor="#ffffff" id=x>)x"
        << "BGCOLOR"
        << "#000000"
        << R"x(<BODY onload="go()" BGCOLOR="#000000" id=x>)x";
    QTest::newRow("bare old value, neighbours kept") << "<BODY TEXT=red LINK=blue>"
                                                     << "TEXT"
                                                     << "#000080"
                                                     << R"(<BODY TEXT="#000080" LINK=blue>)";
    // The old value contains a blank, so the replacement has to run to its closing quote or a
    // stray c' would be left behind.
    QTest::newRow("single-quoted old value") << "<BODY ID='a' TEXT='b c'>"
                                             << "TEXT"
                                             << "#000000"
                                             << R"(<BODY ID='a' TEXT="#000000">)";
    // The old closing quote was the only thing between the two attributes, so a blank is put in
    // after the new value.
    QTest::newRow("glued to the next attribute: a blank added")
        << R"x(<BODY class=x BGCOLOR="#FFFFFF"onload="f()">)x"
        << "BGCOLOR"
        << "#010203"
        << R"x(<BODY class=x BGCOLOR="#010203" onload="f()">)x";
    // A new attribute goes directly after the five characters <BODY, with a blank in front, and
    // another behind because class follows without one.
    QTest::newRow("new one before a glued neighbour") << "<BODYclass=x>"
                                                      << "BGCOLOR"
                                                      << "#010203"
                                                      << R"(<BODY BGCOLOR="#010203" class=x>)";
    // The same value again must not add a second attribute or another blank.
    QTest::newRow("rewriting twice gives the same tag") << R"(<BODY BGCOLOR="#000000" ID=a>)"
                                                        << "BGCOLOR"
                                                        << "#000000"
                                                        << R"(<BODY BGCOLOR="#000000" ID=a>)";
    // Only the attribute's own span is replaced, so line ends and indentation round it survive.
    QTest::newRow("tag over lines keeps them")
        << "<BODY\r\n  ID=a\r\n  BGCOLOR=\"#FFFFFF\"\r\n  TEXT=\"#000000\"\r\n  >"
        << "BGCOLOR"
        << "#808080"
        << "<BODY\r\n  ID=a\r\n  BGCOLOR=\"#808080\"\r\n  TEXT=\"#000000\"\r\n  >";
    // The new attribute goes before the line end that follows <BODY. That line end already
    // separates it from ID, so no blank is added.
    QTest::newRow("new one in a tag over lines") << "<BODY\r\n  ID=a>"
                                                 << "TEXT"
                                                 << "#808080"
                                                 << "<BODY TEXT=\"#808080\"\r\n  ID=a>";
}

void InsertTagsTest::setBodyAttribute()
{
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, result);
    // The leading :: is needed because the slot has the same name and would hide the free function
    // inside the class.
    QCOMPARE(::setBodyAttribute(tag, name, value), result);
}

namespace {
// Common starting point for both sides of the comparison. Rows change single members of a copy, so
// what differs from it counts as chosen by the user.
BodySettings startSettings()
{
    return { .background = QColor(0xC0, 0xC0, 0xC0),
             .text = Qt::black,
             .link = QColor(0, 0, 0xFF),
             .visitedLink = QColor(0x80, 0, 0x80),
             .activeLink = QColor(0xFF, 0, 0),
             .backgroundImage = std::nullopt };
}
} // namespace

void InsertTagsTest::rebuildBodyTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<BodySettings>("settings");
    // The values the settings are compared with. A member equal in both counts as unchanged, which
    // matters most when the tag's own value cannot be read as a colour.
    QTest::addColumn<BodySettings>("shown");
    QTest::addColumn<QString>("result");

    const BodySettings start = startSettings();
    BodySettings white = startSettings();
    white.background = Qt::white;
    // TEXT and the link colours equal the shown ones and are absent from the tag, so they are not
    // added.
    QTest::newRow("only the background chosen")
        << "<BODY>" << white << start << R"(<BODY BGCOLOR="#FFFFFF">)";
    BodySettings all = startSettings();
    all.text = QColor(1, 2, 3);
    all.link = QColor(4, 5, 6);
    all.visitedLink = QColor(7, 8, 9);
    all.activeLink = QColor(10, 11, 12);
    all.backgroundImage = "back.gif";
    // BGCOLOR is written here although the background was not changed. The new attributes form one
    // block directly after <BODY, ahead of ID.
    QTest::newRow("all new, in their order, before the others")
        << "<BODY ID=main>" << all << start
        << R"(<BODY BACKGROUND="back.gif" BGCOLOR="#C0C0C0" TEXT="#010203" LINK="#040506" VLINK="#070809" ALINK="#0A0B0C" ID=main>)";
    // Both rules together: BACKGROUND, LINK and VLINK are missing and go to the front, while
    // ALINK, TEXT and BGCOLOR keep their places among the others and only get new values.
    QTest::newRow("old ones rewritten where they stand")
        << R"(<BODY ALINK=red ID=main text=x BGCOLOR="#FFFFFF">)" << all << start
        << R"(<BODY BACKGROUND="back.gif" LINK="#040506" VLINK="#070809" ALINK="#0A0B0C" ID=main TEXT="#010203" BGCOLOR="#C0C0C0">)";
    // With nothing changed the tag still gains its missing BGCOLOR, but the link colours differ
    // from the settings and are left as the page has them.
    QTest::newRow("defaults leave existing link colours alone")
        << R"(<BODY LINK="#112233" VLINK="#445566" ALINK="#778899">)" << start << start
        << R"(<BODY BGCOLOR="#C0C0C0" LINK="#112233" VLINK="#445566" ALINK="#778899">)";
    BodySettings noImage = startSettings();
    // This holds an empty string, where startSettings holds no value at all. An empty one must not
    // wipe out an existing BACKGROUND either.
    noImage.backgroundImage = QString();
    QTest::newRow("no image leaves BACKGROUND alone")
        << R"(<BODY BACKGROUND="old.gif">)" << noImage << start
        << R"(<BODY BGCOLOR="#C0C0C0" BACKGROUND="old.gif">)";
    BodySettings quoted = startSettings();
    // The quote becomes %22 and the angle brackets %3C and %3E, so neither the value nor the tag
    // can end early. Blanks are kept.
    quoted.backgroundImage = R"(my "best" <b>.gif)";
    QTest::newRow("quotes and angle brackets in the image encoded")
        << "<BODY>" << quoted << start
        << R"(<BODY BACKGROUND="my %22best%22 %3Cb%3E.gif" BGCOLOR="#C0C0C0">)";
    BodySettings red = startSettings();
    red.text = Qt::red;
    // Neither value has the #RRGGBB form that hexToColour reads, so an unchanged setting must not
    // overwrite what the page says.
    QTest::newRow("unreadable and unchanged: kept as written")
        << R"x(<BODY BGCOLOR=transparent TEXT='rgb(0,0,0)'>)x" << start << start
        << R"x(<BODY BGCOLOR=transparent TEXT='rgb(0,0,0)'>)x";
    // Only the text colour differs from the shown one, so TEXT is rewritten while the equally
    // unreadable BGCOLOR stays.
    QTest::newRow("unreadable but changed: rewritten")
        << R"x(<BODY BGCOLOR=transparent TEXT='rgb(0,0,0)'>)x" << red << start
        << R"(<BODY BGCOLOR=transparent TEXT="#FF0000">)";
    // 400 characters in a neighbouring attribute, to show that the rebuilt tag is not cut off.
    const QString longValue = QString(400, u'a');
    QTest::newRow("a long tag is whole") << "<BODY ONLOAD=\"" + longValue
            + "\">" << start << start << "<BODY BGCOLOR=\"#C0C0C0\" ONLOAD=\"" + longValue + "\">";
}

void InsertTagsTest::rebuildBodyTag()
{
    QFETCH(QString, tag);
    QFETCH(BodySettings, settings);
    QFETCH(BodySettings, shown);
    QFETCH(QString, result);
    QCOMPARE(::rebuildBodyTag(tag, settings, shown), result);
}

void InsertTagsTest::findBodyTag_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("kind");
    // Lines and columns count from 0 and give the start of the tag, or the place to insert one if
    // there is none.
    QTest::addColumn<qsizetype>("line");
    QTest::addColumn<qsizetype>("column");
    QTest::addColumn<QString>("tag");

    using Kind = BodyTagPlace::Kind;
    // The tag ends at its own >, so Hello is not part of it. Two blanks before it give column 2.
    QTest::newRow("found, text after it")
        << QByteArray("<HTML>\r\n<TITLE>x</TITLE>\r\n  <body bgcolor=red>Hello\r\n")
        << int(Kind::Found) << qsizetype(2) << qsizetype(2) << "<body bgcolor=red>";
    // The three bytes after x encode a surrogate, which is not valid UTF-8. They must count as one
    // column together; a decoder replacing each byte separately would arrive at 4.
    QTest::newRow("a lone surrogate is one column")
        << QByteArray("x\xed\xa0\x80<BODY>") << int(Kind::Found) << qsizetype(0) << qsizetype(2)
        << "<BODY>";
    // Four bytes but two characters, so the column is 2.
    QTest::newRow("column counts characters, not bytes")
        << QByteArray("\xc3\xa9\xc3\xa9<BODY>") << int(Kind::Found) << qsizetype(0) << qsizetype(2)
        << "<BODY>";
    // The place is where the tag begins, not where it closes, and its line ends are kept in the
    // text.
    QTest::newRow("tag over lines")
        << QByteArray("a\r\n<BODY\r\nTEXT=red\r\n>b") << int(Kind::Found) << qsizetype(1)
        << qsizetype(0) << "<BODY\r\nTEXT=red\r\n>";
    // The position of the opening is still reported, but the tag text is empty because it has no
    // end.
    QTest::newRow("no > after it") << QByteArray("<TITLE>x</TITLE>\r\n<BODY TEXT=red\r\n")
                                   << int(Kind::Unclosed) << qsizetype(1) << qsizetype(0) << "";
    // The line after the closing title is chosen although </HEAD> comes later, so the title takes
    // precedence. Its end tag is found in lower case too.
    QTest::newRow("after the title")
        << QByteArray("<HTML>\r\n<HEAD>\r\n<TITLE>t</title>\r\n</HEAD>") << int(Kind::Missing)
        << qsizetype(3) << qsizetype(0) << "";
    QTest::newRow("after the head") << QByteArray("<HTML>\r\n<HEAD>\r\n</head>\r\ntext")
                                    << int(Kind::Missing) << qsizetype(3) << qsizetype(0) << "";
    QTest::newRow("after html") << QByteArray("<!DOCTYPE html>\r\n<html lang=en>\r\ntext")
                                << int(Kind::Missing) << qsizetype(2) << qsizetype(0) << "";
    QTest::newRow("before everything") << QByteArray("just text\r\nmore") << int(Kind::Missing)
                                       << qsizetype(0) << qsizetype(0) << "";
    // An empty document has to give a usable place as well, the very start.
    QTest::newRow("empty page") << QByteArray() << int(Kind::Missing) << qsizetype(0)
                                << qsizetype(0) << "";
}

void InsertTagsTest::findBodyTag()
{
    QFETCH(QByteArray, document);
    QFETCH(int, kind);
    QFETCH(qsizetype, line);
    QFETCH(qsizetype, column);
    QFETCH(QString, tag);
    const BodyTagPlace place = ::findBodyTag(document);
    // The kind is compared as a number because the table stores it as an int.
    QCOMPARE(int(place.kind), kind);
    QCOMPARE(place.line, line);
    QCOMPARE(place.column, column);
    QCOMPARE(place.tag, tag);
}

KRO_TEST(InsertTagsTest)
#include "tst_inserttags.moc"
