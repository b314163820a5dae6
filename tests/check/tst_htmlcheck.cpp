// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "check/HtmlCheck.h"

#include <QTest>

// Runs the markup check on byte strings, without a window or a page, and compares the report's
// counts, message positions and cut-off with known values. One small page goes through under
// several DOCTYPEs, a faulty one is searched for messages at exact lines and columns, and a
// repeated fault overruns a given limit. Each test builds its own input, so their order does not
// matter.
Q_DECLARE_METATYPE(HtmlCheck::Kind)

class HtmlCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionFromDoctype_data();
    void versionFromDoctype();
    void messagesAtTheirSpots();
    void listLimit();
};

namespace {
// BGCOLOR, CENTER and FONT are the three things here that HTML5 no longer allows, which fits the
// three warnings its row expects.
const QByteArray KroMarkup = "<HTML><HEAD><TITLE>t</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n"
                             "<CENTER><FONT SIZE=+1>Hi</FONT></CENTER>\r\n</BODY></HTML>\r\n";
}

// The markup KRO's own commands write is fine in HTML 3.2 and 4.01 Transitional, and a page
// without a DOCTYPE is checked as the latter; HTML5 flags it.
void HtmlCheckTest::versionFromDoctype_data()
{
    QTest::addColumn<QByteArray>("doctype");
    // The rows and QFETCH must use this very type, hence qsizetype(0) and not a plain 0.
    QTest::addColumn<qsizetype>("warnings");
    QTest::newRow("none") << QByteArray() << qsizetype(0);
    QTest::newRow("HTML 3.2") << QByteArray(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\r\n")
                              << qsizetype(0);
    QTest::newRow("HTML 4.01 Transitional")
        << QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n")
        << qsizetype(0);
    QTest::newRow("HTML5") << QByteArray("<!DOCTYPE html>\r\n") << qsizetype(3);
}

void HtmlCheckTest::versionFromDoctype()
{
    QFETCH(QByteArray, doctype);
    QFETCH(qsizetype, warnings);
    const HtmlCheck::Report report = HtmlCheck::check(doctype + KroMarkup);
    QCOMPARE(report.errors, 0);
    QCOMPARE(report.warnings, warnings);
}

void HtmlCheckTest::messagesAtTheirSpots()
{
    const QByteArray page = "<P>a <B>b</P>\r\n<BLINKY>x</BLINKY>\r\n";
    const HtmlCheck::Report report = HtmlCheck::check(page);
    QCOMPARE(report.errors, 1);
    // Only a lower bound, as the check may have more to say about this page than the messages
    // looked up below.
    QVERIFY(report.warnings >= 2);
    QCOMPARE(report.notListed, 0);
    // Looks for part of the text at an exact place, so the order of the messages and the rest of
    // their wording are left open.
    const auto found = [&](int line, int column, HtmlCheck::Kind kind, const char *text) {
        return std::any_of(report.messages.begin(), report.messages.end(), [&](const auto &m) {
            return m.line == line && m.column == column && m.kind == kind
                && m.text.contains(QLatin1String(text));
        });
    };
    // Line 1 keeps its columns although the check gave the page a DOCTYPE there.
    QVERIFY(found(1, 6, HtmlCheck::Kind::Warning, "missing </b> before </p>"));
    QVERIFY(found(2, 1, HtmlCheck::Kind::Error, "<blinky> is not recognized"));
}

void HtmlCheckTest::listLimit()
{
    QByteArray page;
    for (int i = 0; i < 5; ++i)
        page += "<BLINKY>x</BLINKY>\r\n";
    const HtmlCheck::Report all = HtmlCheck::check(page);
    const HtmlCheck::Report limited = HtmlCheck::check(page, 3);
    QCOMPARE(limited.messages.size(), 3);
    // What the limit cuts from the list is counted in notListed, while errors still counts every
    // error, listed or not.
    QCOMPARE(limited.notListed, all.messages.size() - 3);
    QCOMPARE(limited.errors, all.errors);
}

KRO_TEST(HtmlCheckTest)
#include "tst_htmlcheck.moc"
