// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"
#include "TypingFixture.h"
#include "writing/OutlineModel.h"
#include "writing/PageOutline.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace TypingFixture;

namespace {

PageOutline &outline()
{
    return *PageFixture::frameControl<PageOutline>("pageOutline");
}

// The tree as indented lines, the groups included.
QStringList shown(const QAbstractItemModel &model, const QModelIndex &parent = {}, int depth = 0)
{
    // Depth first, with two spaces for each level: the groups stand at the margin, a top heading
    // is indented by two and a heading below it by four.
    QStringList lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        lines << QString(depth * 2, u' ') + index.data().toString();
        lines << shown(model, index, depth + 1);
    }
    return lines;
}

// Waits for the outline of the text as it now is.
void waitForOutline()
{
    // Only an update that arrives after the spy is set up counts. Call this straight after
    // changing the text, before events are processed, or the update may already have gone by.
    QSignalSpy updated(&outline(), &PageOutline::updated);
    QVERIFY(updated.wait(10000));
}

// The headings of a page read with a plain regular expression instead of the tag scan: their
// levels, and their texts where no tag or character reference makes the two readings differ.
struct Headings
{
    // The two functions that fill this store different numbers here: headingsByExpression the
    // digit of the tag, 1 to 6, and collectHeadings the depth in the tree, counted from 0. They
    // cannot be compared directly.
    QList<int> levels;
    QStringList plainTexts;
};
Headings headingsByExpression(const QString &page)
{
    // The lazy group stops at the first heading end tag of whatever level, and the dot matches
    // line breaks so that a heading may span lines. <h2 id="a">One</h2> gives level 2 and the text
    // One.
    static const QRegularExpression heading(QStringLiteral("<h([1-6])\\b[^>]*>(.*?)</h[1-6]\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    Headings found;
    for (const auto &match : heading.globalMatch(page)) {
        found.levels << match.captured(1).toInt();
        const QString text = match.captured(2);
        // A text holding a tag or a reference is stored as an empty string, which keeps both lists
        // the same length and tells the comparison to skip it. Others have their white space
        // collapsed.
        found.plainTexts << (text.contains(u'<') || text.contains(u'&') ? QString()
                                                                        : text.simplified());
    }
    return found;
}

// Visits a heading before those nested in it, so the entries come out in the order of the page and
// can be compared by index with what the expression found.
void collectHeadings(const QAbstractItemModel &model, const QModelIndex &parent, int depth,
                     Headings &into)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        into.levels << depth;
        into.plainTexts << index.data().toString();
        collectHeadings(model, index, depth + 1, into);
    }
}

} // namespace

// The Page Outline dock: the active page's headings nested by level, its anchors and images,
// following the typing and taking the caret to an entry.
class OutlineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The dock is opened once here and stays open for all the tests, as cleanup closes only
        // the pages.
        QVERIFY(activateFrame());
        auto *item = PageFixture::frameControl<QAction>("pageOutlineItem");
        QVERIFY(!item->isChecked());
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
        item->trigger();
        QVERIFY(PageFixture::frameControl<QDockWidget>("outlineDock")->isVisible());
    }
    void cleanup() { PageFixture::closeAllPages(); }

    void entries_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("tree");
        // The number beside Headings counts the top entries alone: this page has five headings,
        // but only the two H1 stand directly in the group.
        QTest::newRow("nested by level")
            << "<H1>Top</H1><H2>One</H2><H3>Deep</H3><H2>Two</H2><H1>Next</H1>"
            << QStringList { "Headings (2)", "  Top",  "    One",     "      Deep",
                             "    Two",      "  Next", "Anchors (0)", "Images (0)" };
        // The H3 has no higher level before it and so stands at the top. The H4 goes directly
        // under the H1 with no entries for the levels between, and the H2 then closes the H4 and
        // becomes its sibling.
        QTest::newRow("a level skipped, a lower level first")
            << "<h3>Low</h3><h1>Top</h1><h4>Four</h4><h2>Two</h2>"
            << QStringList { "Headings (2)", "  Low",       "  Top",     "    Four",
                             "    Two",      "Anchors (0)", "Images (0)" };
        // The line break and the space after the exclamation mark come out as a single space. The
        // A inside the heading also counts as an anchor, by its NAME.
        QTest::newRow("markup stripped, references decoded")
            << "<H2><A NAME=\"cafe\">Caf&eacute;</A> &amp; <B>bar</B>&#33;\r\n &#x263A;</H2>"
            << QStringList { "Headings (1)", QStringLiteral("  Café & bar ! ☺"), "Anchors (1)",
                             "  #cafe", "Images (0)" };
        // NAME makes an anchor on an A but not on a META, while an ID does so on the P. An image
        // shows its ALT text in parentheses, or its source alone when it has none.
        QTest::newRow("anchors: A NAME and any ID; images")
            << "<A NAME=top></A><P ID='intro'>x<IMG SRC=\"a.gif\" ALT=\"An &quot;A&quot;\">"
               "<img src=b.png><META NAME=keywords>"
            << QStringList { "Headings (0)", "Anchors (2)",        "  #top", "  #intro",
                             "Images (2)",   "  a.gif (An \"A\")", "  b.png" };
        QTest::newRow("comments and scripts hold none")
            << "<!-- <H1>old</H1> --><SCRIPT>s='<h1>x</h1>'</SCRIPT><H1 ID=\"t\">New</H1>"
            << QStringList { "Headings (1)", "  New", "Anchors (1)", "  #t", "Images (0)" };
    }
    void entries()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, tree);
        PageFixture::newPage(page);
        waitForOutline();
        QCOMPARE(shown(*outline().model()), tree);
    }

    // Typing changes the outline a moment later; what was expanded and selected stays so.
    void followsTyping()
    {
        PageWindow *page = pageWithCaret("<H1>A</H1><H2>B</H2>\r\n<H1>C</H1><H2>D</H2>|");
        waitForOutline();
        QTreeView &view = *outline().view();
        const QModelIndex headings = outline().model()->index(0, 0);
        const QModelIndex c = outline().model()->index(1, 0, headings);
        // Sets up the state that has to survive the update: A collapsed and C current.
        view.collapse(outline().model()->index(0, 0, headings));
        view.setCurrentIndex(c);
        QTest::keyClicks(page->memo, "<H2>E</H2>");
        waitForOutline();
        QCOMPARE(shown(*outline().model()),
                 (QStringList { "Headings (2)", "  A", "    B", "  C", "    D", "    E",
                                "Anchors (0)", "Images (0)" }));
        // A is looked up again by its row, since the update may have replaced the entries.
        const QModelIndex a = outline().model()->index(0, 0, headings);
        QVERIFY(!view.isExpanded(a));
        // C was not collapsed, and it has gained E by now: entries are expanded unless the user
        // closes them.
        QVERIFY(view.isExpanded(outline().model()->index(1, 0, headings)));
        QCOMPARE(view.currentIndex().data().toString(), "C");
    }

    // A click or Enter on an entry puts the caret on its tag.
    void goesToEntry()
    {
        PageWindow *page = pageWithCaret("|<P>x</P>\r\n<H2>Here</H2>");
        waitForOutline();
        QTreeView &view = *outline().view();
        const QModelIndex here = outline().model()->index(0, 0, outline().model()->index(0, 0));
        // The click below is aimed at the entry's rectangle in the viewport, so the entry has to
        // be scrolled into view first.
        view.scrollTo(here);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(here).center());
        // The heading's tag starts at offset 10: eight characters of <P>x</P> and the two of the
        // line break.
        QCOMPARE(page->memo->selectionStart(), 10);
        // Moves the caret away again, so that reaching 10 a second time is the work of the Enter
        // key.
        page->memo->setSelectionStart(0);
        view.setFocus();
        view.setCurrentIndex(here);
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(page->memo->selectionStart(), 10);
        // The focus may be on the memo itself or on a widget inside it, so both are accepted.
        QVERIFY(page->memo->hasFocus() || page->memo->isAncestorOf(QApplication::focusWidget()));
    }

    // Pages nobody here wrote, and a generated one large enough to be read off the GUI
    // thread: the headings' levels and plain texts as a regular expression finds them.
    void headingsOfOtherPages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("python policy") << "/usr/share/doc/python3/python-policy.html";
        QTest::newRow("underscore") << "/usr/share/doc/libjs-underscore/index.html";
        QTest::newRow("zlib how") << "/usr/share/doc/zlib1g-dev/examples/zlib_how.html";
        QTest::newRow("generated, 300 KB") << "generated";
    }
    void headingsOfOtherPages()
    {
        QFETCH(QString, file);
        // Deletes the generated page when it goes out of scope, so it has to outlive the reading
        // of the file.
        QTemporaryDir folder;
        if (file == "generated") {
            file = folder.filePath("page.html");
            const int run = QProcess::execute(
                "python3",
                { "/work/shared/bench/gen_html.py", "--size-mb", "0.3", "--file", file });
            // A missing interpreter and a failing script both give a value other than 0, and the
            // row is then skipped, not failed.
            if (run != 0)
                QSKIP("the page generator is not at hand");
        }
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly))
            QSKIP("the page is not installed here");
        const QString text = QString::fromUtf8(source.readAll());
        PageFixture::newPage(text);
        waitForOutline();
        const Headings expected = headingsByExpression(text);
        // With no headings expected, the loops below would compare nothing and pass.
        QVERIFY(!expected.levels.isEmpty());
        Headings found;
        collectHeadings(*outline().model(), outline().model()->index(0, 0), 0, found);
        // The loops below use one index for both lists, so their lengths have to agree first.
        QCOMPARE(found.levels.size(), expected.levels.size());
        // A heading is nested under the last one of a higher level before it.
        for (qsizetype i = 0; i < expected.levels.size(); ++i) {
            if (!expected.plainTexts[i].isEmpty())
                QCOMPARE(found.plainTexts[i], expected.plainTexts[i]);
        }
        // Holds the levels of the headings that enclose the current one, rising strictly; their
        // number is the depth expected in the tree. Levels 3, 1, 4, 2 give depths 0, 0, 1, 1: the
        // 1 removes the 3, and the 2 removes the 4 but keeps the 1.
        QList<int> open;
        for (qsizetype i = 0; i < expected.levels.size(); ++i) {
            // An equal level is removed too, which makes headings of the same level siblings.
            while (!open.isEmpty() && open.last() >= expected.levels[i])
                open.removeLast();
            QCOMPARE(found.levels[i], int(open.size()));
            open << expected.levels[i];
        }
    }
};

KRO_TEST(OutlineTest)
#include "tst_outline.moc"
