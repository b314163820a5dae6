// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "SearchRows.h"
#include "SiteFixture.h"
#include "TestMain.h"

#include "app/SiteItems.h"
#include "editing/Search.h"
#include "pages/FileCommands.h"
#include "site/FileSearch.h"
#include "site/FindInFilesDialog.h"
#include "site/FindInFilesDock.h"
#include "site/RequiredLiteral.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <unistd.h>

using SiteFixture::contents;
using SiteFixture::put;
using SiteFixture::siteItems;

namespace {

// Checks searching and replacing over files on two levels. First FileSearch works on bytes in
// memory, and its matches and replaced text have to equal those of a page's memo holding the same
// text. Then the whole path is run on a folder of small files: the menu item opens the dialog, a
// responder fills it in, and the dock reports its rows and emits finished. Responders have to be
// set up before the item is triggered. rowsOf turns the dock's list into strings, so a whole
// result can be compared at once.
QStringList rowsOf(const QTreeWidget &list)
{
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list.topLevelItem(i);
        // The three texts go in with one call, so a percent sign in a found line is not taken for
        // a place marker. A row without a line number shows two blanks, as in "one.htm  2
        // replaced".
        rows.append(QStringLiteral("%1 %2 %3").arg(item->text(0), item->text(1), item->text(2)));
    }
    return rows;
}

} // namespace

// The search over files finds what Find finds in a page holding the same text.
class FileSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { PageFixture::closeAllPages(); }

    // Each row gives a text, a pattern, flags and a replacement. In the flags, c matches case, w
    // finds whole words and r reads the pattern as an expression. No expected matches are listed,
    // because the memo supplies them.
    void findsWhatTheMemoFinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("replacement");
        const QString page = QString::fromUtf8("<P>Caf\xc3\xa9 CAFÉ caf\xc3\xa9s</P>\r\n"
                                               "<p>the cat, a Cat; category\r\n<p>cat</p>\r\n");
        QTest::newRow("plain, any case") << page << "<p>"
                                         << ""
                                         << "<div>";
        QTest::newRow("plain, match case") << page << "<p>"
                                           << "c"
                                           << "<div>";
        // Finds cat, Cat and the last cat, but not the start of "category".
        QTest::newRow("whole words") << page << "cat"
                                     << "w"
                                     << "dog";
        QTest::newRow("letters outside ASCII, any case")
            << page << QString::fromUtf8("caf\xc3\xa9") << ""
            << "tea";
        QTest::newRow("expression") << page << "c(a)t"
                                    << "r"
                                    << "\\1\\1";
        QTest::newRow("expression, match case") << page << "C\\w+"
                                                << "rc"
                                                << "[\\0]";
        // Matches of length 0: both searches have to move on by themselves after each one, and the
        // replacement is put in without taking anything out.
        QTest::newRow("empty matches") << page << "^"
                                       << "r"
                                       << "> ";
        QTest::newRow("spaces across a line end") << page << "t.\\s*<"
                                                  << "r"
                                                  << "";
        QTest::newRow("a line end escape in the replacement") << page << "a(t)"
                                                              << "r"
                                                              << "\\1\\n";
        // The match starts at the end of "category" and runs over the line end, so a search going
        // line by line would miss it.
        QTest::newRow("across two lines") << page << "y\\r\\n(<p>)"
                                          << "r"
                                          << "\\1 \\n";
        // In any case this starts at the "P>" closing the first line and ends with the "</p>" of
        // the third.
        QTest::newRow("across three lines, any case") << page << "P>\\r?\\n[\\s\\S]*?</p>$"
                                                      << "r"
                                                      << "-";
        QTest::newRow("a line end at the end of the text") << page << "\\r\\n$"
                                                           << "r"
                                                           << "";
        QTest::newRow("outside ASCII before a line end")
            << page << QString::fromUtf8("caf\xc3\xa9s<[^>]+>\\s") << "r"
            << "$";
        // Expressions whose matches hold a text that lines without it are passed over for:
        // each reads that text differently, and a wrong reading loses matches.
        const QString site
            = QString::fromUtf8("<p>color colour colr</p>\r\n<A HREF=\"a.htm\">abbbc ac abc</a>\r\n"
                                "\r\n<p>cat Cat CAT c\xc3\xa2t caat a.htm ahtm\r\n"
                                "x]at AT Kat \xe2\x84\xaa"
                                "at caf\xc3\xa9 CAF\xc3\x89 cat</p>");
        // For "colou?r" the u may be missing: a line holding "color" has to be found, so only
        // "colo" or "r" may be demanded of it. In the same way "x{0,2}cat" must not demand an x,
        // and "colou?r|abc" must demand neither side. If too much is demanded, a line is passed
        // over and its match is missing from the result.
        const struct
        {
            const char *name;
            const char *pattern;
            const char *flags;
            const char *replacement;
        } requiredTexts[] = {
            { "an optional letter", "colou?r", "r", "[\\0]" },
            { "a letter repeated", "ab+c", "r", "-" },
            { "a count that may be none", "x{0,2}cat", "r", "-" },
            { "a count of none", "a{0}ca+t", "r", "-" },
            { "an exact count", "ca{2}t", "r", "-" },
            { "an optional group", "(ca)?t", "r", "-" },
            { "a repeated group", "(ab+)+c", "r", "\\1" },
            { "a group inside the text", "c(a)t", "rc", "\\1" },
            { "a group of a group", "<(p(>))c", "r", "\\2" },
            { "alternatives", "colou?r|abc", "r", "-" },
            { "alternatives in a group", "(c|C)at", "rc", "\\1" },
            { "a lookahead", "c(?=at)", "r", "-" },
            { "a negative lookahead", "ca(?!t)", "r", "-" },
            { "escaped punctuation", "a\\.htm", "r", "-" },
            { "a character by its number", "\\x61\\.htm", "r", "-" },
            { "a back-reference", "(b)\\1", "r", "-" },
            { "brackets with a bracket in them", "[\\]x]at", "r", "-" },
            { "a named class", "[[:alpha:]]at", "r", "-" },
            { "any case", "CAT", "r", "dog" },
            { "any case, with a sign that looks like K", "kat", "r", "-" },
            { "outside ASCII, any case", "caf\xc3\xa9", "r", "-" },
            { "outside ASCII, match case", "c\xc3\xa2t", "rc", "-" },
            { "anchors", "^<p>c", "r", "-" },
            { "at a line end", "cat</p>$", "r", "-" },
            { "word boundaries", "\\bcat\\b", "r", "-" },
            { "whole words", "ca.", "rw", "-" },
            { "lazy", "a.+?m", "r", "-" },
            { "a leading text where a match does not start first", "ca+t ", "r", "-" },
            { "a leading text, any case, where the first is not a whole word", "ca", "rw", "-" },
            { "nothing required", "[a-c]+", "r", "-" },
            { "a first set", "[^a-z ]at", "r", "-" },
            { "a first set, any case", "[C]a+t", "r", "-" },
            { "a first class", "\\w+@?", "r", "-" },
            { "any first character", ".a", "r", "[\\0]" },
            { "a first set outside ASCII", "[\xc3\xa2\xe2\x84\xaa]a?t", "r", "-" },
            { "a first step repeated", "\\s+<", "r", "-" },
        };
        // The patterns are written as UTF-8 bytes, so they are decoded here before use.
        for (const auto &row : requiredTexts) {
            QTest::newRow(row.name)
                << site << QString::fromUtf8(row.pattern) << row.flags << row.replacement;
        }
    }
    // Collects the memo's matches one by one as "line:column+length", then compares FileSearch on
    // the same bytes, first for finding and then for replacing.
    void findsWhatTheMemoFinds()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, flags);
        QFETCH(QString, replacement);
        const SearchOptions options = optionsFor(pattern, flags, replacement);
        PageWindow *page = PageFixture::newPage(text);
        Memo &memo = *page->memo;
        QStringList expected;
        // from may equal the text's length, so that an empty match at the very end is found too.
        for (qsizetype from = 0; from <= memo.textLength();) {
            const auto match = memo.find(pattern, findFlags(options), from, memo.textLength());
            if (!match)
                break;
            const qsizetype line = memo.lineFromChar(match->start);
            expected.append(QStringLiteral("%1:%2+%3")
                                .arg(line + 1)
                                .arg(match->start - memo.lineIndex(line) + 1)
                                .arg(match->length));
            // An empty match would be found again at the same place without end, so the search
            // goes on at least one unit further.
            from = match->start + std::max<qsizetype>(match->length, 1);
        }
        // Taken before anything is replaced, so that both sides start from the same bytes.
        const QByteArray document = memo.documentUtf8().toByteArray();
        const FileSearch search(options);
        QStringList found;
        for (const FileMatch &match : search.findAll(document))
            found.append(
                QStringLiteral("%1:%2+%3").arg(match.line).arg(match.column).arg(match.length));
        QCOMPARE(found, expected);
        qsizetype count = 0;
        // Returns the changed text and leaves document as it is; count receives the number of
        // replacements.
        const QByteArray replaced = search.replaceAll(document, count);
        // This changes the memo itself, so its text may be compared only after this call.
        QCOMPARE(count, memo.replaceAll(pattern, replacement, findFlags(options)));
        QCOMPARE(replaced, memo.documentUtf8().toByteArray());
    }

    // A match far into a long line is shown with a short piece of that line, while its column
    // still counts from the start of the line.
    void aLongLineShowsAroundTheMatch()
    {
        const QByteArray line = QByteArray(5000, 'a') + "<b>" + QByteArray(5000, 'z') + "\r\n";
        const QList<FileMatch> found = FileSearch(optionsFor("<b>", "")).findAll(line);
        QCOMPARE(found.size(), 1);
        // 5000 letters stand before the match and columns count from 1.
        QCOMPARE(found[0].column, 5001);
        QVERIFY(found[0].text.size() < 300);
        // markStart counts within the shortened text, not within the line.
        QCOMPARE(found[0].text.mid(found[0].markStart, found[0].markLength), QStringLiteral("<b>"));
    }

    void requiredText_data()
    {
        // The longest run every match holds, the run every match starts with, and the step
        // matching one character that every match starts with.
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("leading");
        QTest::addColumn<QString>("firstStep");
        // In "xab+cde" the b occurs at least once, so "xab" is certain at the start. After more
        // b's the last one still stands before "cde", which gives "bcde", the longer run. Of two
        // runs equally long the first is kept: "a\.h\dtml" gives "a.h", not "tml". An expression
        // that cannot be read, such as "(abc", gives empty texts, so nothing is demanded of a
        // line.
        const struct
        {
            const char *name;
            const char *expression;
            const char *required;
            const char *leading;
            const char *firstStep;
        } rows[] = {
            { "the longest run", "no(w)here", "nowhere", "nowhere", "n" },
            { "an optional letter ends a run", "ab?cde", "cde", "a", "a" },
            { "a repeated letter is held once", "xab+cde", "bcde", "xab", "x" },
            { "a repeated group", "(abc)+d", "abc", "", "" },
            { "an optional group", "x(abc)?d", "x", "x", "x" },
            { "a count of none", "ab{0}c", "a", "a", "a" },
            { "alternatives", "abc|abd", "", "", "" },
            { "alternatives in a group", "xy(a|b)z", "xy", "xy", "x" },
            { "a lookahead holds nothing", "(?=abcd)ab", "ab", "", "" },
            { "escapes", "a\\.h\\dtml", "a.h", "a.h", "a" },
            { "brackets", "[(a|b)]cd", "cd", "", "[(a|b)]" },
            { "a class name in brackets", "[[:alpha:]x]yz", "yz", "", "[[:alpha:]x]" },
            { "line ends break a run", "ab\r\ncd", "ab", "ab", "a" },
            { "an unclosed group", "(abc", "", "", "" },
            { "a bad count", "ab{x}", "", "", "" },
            { "a class first", "\\d+px", "px", "", "\\d" },
        };
        for (const auto &row : rows)
            QTest::newRow(row.name)
                << row.expression << row.required << row.leading << row.firstStep;
    }
    void requiredText()
    {
        QFETCH(QString, expression);
        QFETCH(QString, required);
        QFETCH(QString, leading);
        QFETCH(QString, firstStep);
        // Accepts each character, so that only the expression decides where a run ends.
        const auto anything = [](wchar_t) { return true; };
        QCOMPARE(QString::fromStdWString(
                     RequiredLiteral::longestIn(expression.toStdWString(), anything)),
                 required);
        QCOMPARE(QString::fromStdWString(
                     RequiredLiteral::leadingIn(expression.toStdWString(), anything)),
                 leading);
        // The step comes back as it is written in the expression, "\d" or a whole bracket, not as
        // the characters it matches.
        QCOMPARE(
            QString::fromStdWString(RequiredLiteral::firstCharacterIn(expression.toStdWString())),
            firstStep);
        // A character that cannot be looked for as bytes ends a run as a class does.
        const auto notB = [](wchar_t c) { return c != L'b'; };
        // Without b, "abcd" falls into "a" and "cd", and the longer one is returned.
        QCOMPARE(QString::fromStdWString(RequiredLiteral::longestIn(L"abcd", notB)),
                 QStringLiteral("cd"));
    }

    // Text that is not UTF-8 is searched as the engine decodes it, without passing over
    // lines: the bytes C1 81 decode to "A".
    void textThatIsNotUtf8IsSearchedWhole()
    {
        // The bytes of "xA" do not occur in this text, so passing over lines without them would
        // lose the match.
        const QList<FileMatch> found
            = FileSearch(optionsFor("xA", "rc")).findAll("x\xc1\x81 y\r\n");
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].column, 1);
    }

    // The text does hold "(", so an empty result shows that a broken expression is not searched as
    // plain text instead.
    void anInvalidExpressionFindsNothing()
    {
        const FileSearch search(optionsFor("(", "r"));
        QVERIFY(!search.valid());
        QVERIFY(search.findAll("(((\r\n").isEmpty());
    }
};

// Find and Replace in Files through the Tools menu, the dialog and the dock.
class FindInFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a fresh folder tree. In any case "old" occurs 9 times in the five page files;
    // with case matched it occurs 8 times, as "OLD" drops out.
    void init()
    {
        dir.emplace();
        QVERIFY(dir->isValid());
        const QDir top(dir->path());
        put(top, QStringLiteral("one.htm"), "<p>old</p>\r\n<p>keep</p>\r\n<P>OLD old</P>\r\n");
        // Windows-1252 with LF line ends and no final line end: kept as they are.
        put(top, QStringLiteral("sub/two.html"), "caf\xe9 old\nold");
        // Not one of the files searched: it holds the text but must be neither listed nor changed.
        put(top, QStringLiteral("sub/notes.txt"), "old");
        // Mixed line ends, each line's kept.
        put(top, QStringLiteral("mixed.htm"), "old\r\nold\n");
        // The Ctrl-Z ending this file does not survive decoding: the file is left alone.
        put(top, QStringLiteral("eof.htm"), "old\r\n\x1a");
        // Has a folder of its own, so that a test can take away the right to write there without
        // touching the other files.
        put(top, QStringLiteral("locked/three.htm"), "old");
    }
    void cleanup()
    {
        // Without the right to write in this folder its file could not be deleted, and the
        // temporary folder would stay behind. Cleanup also runs after a failed test, so the right
        // is given back here and not in the test.
        QFile::setPermissions(dir->filePath(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        PageFixture::closeAllPages();
        dir.reset();
    }

    void findListsEveryMatchAndOpensThere()
    {
        runThroughDialog(false, "old", "");
        FindInFilesDock &dock = *siteItems().findInFilesDock;
        // Sorted by path, then by place in the file. Each match has its own row, so the third line
        // of one.htm is listed twice.
        const QStringList expected {
            "eof.htm 1 old",
            "locked/three.htm 1 old",
            "mixed.htm 1 old",
            "mixed.htm 2 old",
            "one.htm 1 <p>old</p>",
            "one.htm 3 <P>OLD old</P>",
            "one.htm 3 <P>OLD old</P>",
            QString::fromUtf8("sub/two.html 1 caf\xc3\xa9 old"),
            "sub/two.html 2 old",
        };
        QCOMPARE(rowsOf(*dock.resultList), expected);
        // 1 match in eof.htm, 1 in three.htm, 2 in mixed.htm, 3 in one.htm and 2 in two.html.
        QCOMPARE(dock.progressLabel->text(), QStringLiteral("9 matches in 5 of 5 files searched"));
        // Rows count from 0, so this is the second match in "<P>OLD old</P>".
        QTreeWidgetItem *second = dock.resultList->topLevelItem(6);
        // The item keeps where the match starts in the shown text: 3 characters of the tag, 3 of
        // "OLD" and a blank come before it.
        QCOMPARE(second->data(2, Qt::UserRole + 10).toInt(), 7);
        // Emits what the list sends when the user activates a row; the file then opens as the
        // active page.
        Q_EMIT dock.resultList->itemActivated(second, 0);
        PageWindow *page = testFrame().activePage();
        QVERIFY(page);
        QCOMPARE(page->memo->selectedText(), QStringLiteral("old"));
        // The memo counts lines from 0, so lineIndex(2) is the start of the third line. Checking
        // the place matters because "old" alone would also fit the first line.
        QCOMPARE(page->memo->selectionStart(), page->memo->lineIndex(2) + 7);
    }

    void theListSortsByAColumnAndIsSavedAsText()
    {
        runThroughDialog(false, "old", "");
        FindInFilesDock &dock = *siteItems().findInFilesDock;
        QStringList byLine = rowsOf(*dock.resultList);
        const auto lineOf = [](const QString &row) { return row.section(u' ', 1, 1).toInt(); };
        std::stable_sort(byLine.begin(), byLine.end(),
                         [&](const QString &a, const QString &b) { return lineOf(a) < lineOf(b); });
        // Column 1 holds the line numbers; this stands for a click on its header.
        Q_EMIT dock.resultList->header()->sectionClicked(1);
        QCOMPARE(rowsOf(*dock.resultList), byLine);
        QVERIFY(dock.saveButton->isEnabled());
        const QString listFile = dir->filePath(QStringLiteral("found.txt"));
        QVERIFY(dock.saveList(listFile));
        const QList<QByteArray> lines = contents(listFile).split('\n');
        QCOMPARE(lines.value(0), dock.progressLabel->text().toUtf8());
        // A saved row reads path:line:column: text. This one comes first by path and stays first
        // when sorted by line.
        QCOMPARE(lines.value(1), QByteArray("eof.htm:1:1: old"));
        // One more for the heading line and one for the empty piece behind the last newline: 9
        // rows make 11.
        QCOMPARE(lines.size(), dock.resultList->topLevelItemCount() + 2);
    }

    void replaceKeepsEachFilesFormAndSkipsWhatItCannotWrite()
    {
        // Takes the right to write from the folder and not from the file; reading and searching
        // still work.
        QFile::setPermissions(dir->filePath(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Some accounts, such as root, may write whatever the mode says. The checks for the locked
        // file apply only where writing is really refused.
        const bool lockedWritable
            = ::access(QFile::encodeName(dir->filePath(QStringLiteral("locked"))), W_OK) == 0;
        QString question;
        // The text of the question is kept before it is answered, while it is still the latest
        // message.
        runThroughDialog(true, "old", "new", "c", [&question](QDialog *box) {
            question = Modal::messages().constLast().text;
            Modal::answer(QMessageBox::Yes)(box);
        });
        // The count is made before anything is written, so it includes eof.htm and three.htm,
        // which may then be skipped: 2 + 2 + 2 + 1 + 1.
        QVERIFY(question.startsWith(QStringLiteral("Replace 8 matches in 5 files?\n\n")));
        QVERIFY(question.contains(QStringLiteral("one.htm: 2\n")));
        // With case matched "OLD" stays, and so do the CRLF line ends.
        QCOMPARE(contents(dir->filePath(QStringLiteral("one.htm"))),
                 QByteArray("<p>new</p>\r\n<p>keep</p>\r\n<P>OLD new</P>\r\n"));
        // The byte E9 has to stay a single byte, and the last line still has no line end.
        QCOMPARE(contents(dir->filePath(QStringLiteral("sub/two.html"))),
                 QByteArray("caf\xe9 new\nnew"));
        QCOMPARE(contents(dir->filePath(QStringLiteral("sub/notes.txt"))), QByteArray("old"));
        QCOMPARE(contents(dir->filePath(QStringLiteral("mixed.htm"))), QByteArray("new\r\nnew\n"));
        QCOMPARE(contents(dir->filePath(QStringLiteral("eof.htm"))), QByteArray("old\r\n\x1a"));
        const QStringList rows = rowsOf(*siteItems().findInFilesDock->resultList);
        // The file was searched and counted, but it is not written, and its row gives the reason
        // in place of a number.
        QVERIFY(rows.contains(QStringLiteral("eof.htm  skipped: cannot be decoded without loss")));
        if (!lockedWritable) {
            QCOMPARE(contents(dir->filePath(QStringLiteral("locked/three.htm"))),
                     QByteArray("old"));
            QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [](const QString &row) {
                return row.startsWith(
                    QStringLiteral("locked/three.htm  skipped: cannot be written"));
            }));
        }
        QVERIFY(rows.contains(QStringLiteral("one.htm  2 replaced")));
    }

    // Between the count and the answer another program rewrites one file, keeping its size,
    // and only touches another: the first is left as it now is and named, the second replaced.
    void replaceSkipsAFileChangedSinceItWasSearched()
    {
        const QString changed = dir->filePath(QStringLiteral("one.htm"));
        const QString touched = dir->filePath(QStringLiteral("mixed.htm"));
        // "odd" is as long as "old", so the file's size does not show the change. The last line
        // still holds a match, which must not be replaced either.
        const QByteArray rewritten("<p>odd</p>\r\n<p>keep</p>\r\n<P>OLD old</P>\r\n");
        // This responder runs while the question is open, after the files were searched and before
        // any is written.
        runThroughDialog(true, "old", "new", "c", [&](QDialog *box) {
            put(QDir(dir->path()), QStringLiteral("one.htm"), rewritten);
            QFile file(touched);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Moves only the time, by 60 seconds; the content stays the same. A later time alone
            // must not cause a file to be skipped.
            QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(60),
                                     QFileDevice::FileModificationTime));
            file.close();
            Modal::answer(QMessageBox::Yes)(box);
        });
        QCOMPARE(contents(changed), rewritten);
        QCOMPARE(contents(touched), QByteArray("new\r\nnew\n"));
        const QStringList rows = rowsOf(*siteItems().findInFilesDock->resultList);
        QVERIFY(rows.contains(
            QStringLiteral("one.htm  skipped: changed by another program since it was searched")));
        QVERIFY(rows.contains(QStringLiteral("mixed.htm  2 replaced")));
    }

    void anOpenPageChangesInItsBufferAsOneUndoStep()
    {
        bool ok = false;
        PageWindow *page = PageFixture::newPage();
        FileCommands::loadPage(dir->filePath(QStringLiteral("one.htm")), ok, *page);
        QVERIFY(ok);
        page->memo->setSelectionStart(page->memo->textLength());
        // From here on the page differs from its file, so a replace working from the file would
        // lose this line.
        page->memo->replaceSelectedText(QStringLiteral("<p>old, typed</p>\r\n"));
        // Without the c flag case is ignored: one match in the first line, two in the third and
        // one in the typed line make the 4 reported below.
        runThroughDialog(true, "old", "new", QString(), Modal::answer(QMessageBox::Yes));
        // The file on disk is untouched; the buffer holds the change, typed text included.
        QCOMPARE(contents(dir->filePath(QStringLiteral("one.htm"))),
                 QByteArray("<p>old</p>\r\n<p>keep</p>\r\n<P>OLD old</P>\r\n"));
        QCOMPARE(
            page->memo->memoText(),
            QStringLiteral("<p>new</p>\r\n<p>keep</p>\r\n<P>new new</P>\r\n<p>new, typed</p>\r\n"));
        QVERIFY(page->memo->isModified());
        // A single undo takes back the replacements in one go and leaves the typed line, which was
        // a step of its own.
        page->memo->undo();
        QVERIFY(page->memo->memoText().endsWith(QStringLiteral("<p>old, typed</p>\r\n")));
        QVERIFY(
            rowsOf(*siteItems().findInFilesDock->resultList)
                .contains(QStringLiteral("one.htm  4 replaced in the open page, not saved yet")));
    }

    void answeringNoChangesNothing()
    {
        runThroughDialog(true, "old", "new", QString(), Modal::answer(QMessageBox::No));
        QCOMPARE(contents(dir->filePath(QStringLiteral("one.htm"))),
                 QByteArray("<p>old</p>\r\n<p>keep</p>\r\n<P>OLD old</P>\r\n"));
        // The label has to say that nothing was done, so that the user does not take the count for
        // finished work.
        QVERIFY(siteItems().findInFilesDock->progressLabel->text().startsWith(
            QStringLiteral("Nothing replaced: ")));
    }

    void theDialogRefusesAMissingFolderAndABadExpression()
    {
        // The dialog is used directly here, without the menu. accept() is called by the test, and
        // a refusal shows as a message and an unchanged result.
        FindInFilesDialog &dialog = *siteItems().findInFilesDialog;
        dialog.prepare(FindInFilesDialog::Mode::Find, dir->path());
        dialog.folderEdit->setText(dir->filePath(QStringLiteral("nowhere")));
        dialog.findTextEdit->setText(QStringLiteral("x"));
        // Sets a known result first; accept() would change it to Accepted if it let the missing
        // folder pass.
        dialog.setResult(QDialog::Rejected);
        Modal::respond(Modal::answer(QMessageBox::Ok));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(Modal::messages().constLast().text.endsWith(
            QStringLiteral("This folder does not exist.")));
        // The folder is right now, so the expression is the one thing left to refuse.
        dialog.folderEdit->setText(dir->path());
        dialog.regularExpressionBox->setChecked(true);
        dialog.findTextEdit->setText(QStringLiteral("(x"));
        Modal::respond(Modal::answer(QMessageBox::Ok));
        dialog.accept();
        QVERIFY(Modal::messages().constLast().text.endsWith(
            QStringLiteral("This is not a valid regular expression.")));
        // runThroughDialog does not set this box, so if the dialog is used again a tick left here
        // would turn the next search into one by expression.
        dialog.regularExpressionBox->setChecked(false);
        dialog.folderEdit->clear();
    }

private:
    // The dialog filled in and accepted, then confirm answering the question of a replace.
    void runThroughDialog(bool replace, const QString &text, const QString &with,
                          const QString &flags = QString(), const Modal::Responder &confirm = {})
    {
        FindInFilesDock &dock = *siteItems().findInFilesDock;
        // Made before the item is triggered, so the spy is already connected when the work starts.
        QSignalSpy finished(&dock, &FindInFilesDock::finished);
        const QString folder = dir->path();
        // Copies what it needs, because it is called later, once the dialog is shown.
        Modal::Responder fill = [=](QDialog *shown) {
            auto *dialog = qobject_cast<FindInFilesDialog *>(shown);
            QVERIFY(dialog);
            dialog->folderEdit->setText(folder);
            dialog->findTextEdit->setText(text);
            dialog->replaceTextEdit->setText(with);
            // Set on each run in both directions, so a tick from an earlier run does not stay.
            dialog->matchCaseBox->setChecked(flags.contains(u'c'));
            dialog->okButton->click();
        };
        // The order counts: the dialog comes up first and the question of a replace after it, so
        // fill has to be set up before confirm.
        Modal::respond(fill);
        if (confirm)
            Modal::respond(confirm);
        (replace ? siteItems().replaceInFilesItem : siteItems().findInFilesItem)->trigger();
        QVERIFY(!dock.isHidden());
        // wait() runs the event loop for up to 60 seconds and succeeds only if finished is emitted
        // after it was called.
        QVERIFY(finished.wait(60000));
    }

    // Optional so that init() can make a new folder for each test and cleanup() can delete it
    // right after.
    std::optional<QTemporaryDir> dir;
};

KRO_TEST(FileSearchTest)
KRO_TEST(FindInFilesTest)
#include "tst_findinfiles.moc"
