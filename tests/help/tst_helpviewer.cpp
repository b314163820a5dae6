// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "app/MainWindow.h"
#include "help/Help.h"
#include "help/HelpFile.h"
#include "help/HelpViewer.h"
#include "platform/Modal.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// The help file as shipped, read from the source tree.
QString shippedHelpPath()
{
    // __FILE__ is the path this source was compiled under, so the help file is sought two folders
    // above it and then in resources. The tests need the source tree to stay where it was built; a
    // relative path would be looked up from the working directory.
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .filePath(QStringLiteral("../../resources/KRO.HLP"));
}

// A file that cannot be read gives an empty HelpFile instead of a failure here;
// shippedHelpFileIsComplete reports that case with the path. Each call reads and parses anew, so a
// caller that uses topic pointers must keep the HelpFile they point into.
HelpFile shippedHelp()
{
    const auto text = readHelpText(shippedHelpPath());
    return text ? parseHelpFile(*text) : HelpFile();
}

QList<HelpViewer *> viewers()
{
    QList<HelpViewer *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *viewer = qobject_cast<HelpViewer *>(window))
            found.append(viewer);
    }
    return found;
}

// Null stands both for no viewer and for more than one, so QVERIFY on the result also checks that
// repeated requests reuse one window.
HelpViewer *theViewer()
{
    const auto all = viewers();
    return all.size() == 1 ? all.front() : nullptr;
}

QStringList idsOf(const HelpFile &file)
{
    QStringList ids;
    for (const HelpTopic &topic : file.topics)
        ids.append(topic.id);
    return ids;
}

} // namespace

// Qt Test runs the slots in the order they are declared, with init before each test function and
// data row. The viewer that requestHelp opens is shared and stays from one test to the next until
// cleanupTestCase, so a test that depends on the page shown asks for that page first.
class HelpViewerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The errors column is the full list in order, so a row fails on an extra message as well as
    // on a lost one. Line numbers in it count from 1.
    void parser_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("errors");

        // Topic a links to b before b has been read, and no error is expected, so links can be
        // judged only once the whole text is in.
        const QString two = QStringLiteral("@topic a\n@title A\n[[b]]\n@topic b\n@title B\n");
        QTest::newRow("two topics linked") << two << QStringList { "a", "b" } << QStringList();
        QTest::newRow("CR LF and byte order mark")
            << QStringLiteral("\uFEFF@topic a\r\n@title A\r\nText\r\n") << QStringList { "a" }
            << QStringList();
        QTest::newRow("empty file") << QString() << QStringList() << QStringList();
        QTest::newRow("comments only")
            << QStringLiteral("# nothing\n\n# here\n") << QStringList() << QStringList();
        QTest::newRow("text before the first topic")
            << QStringLiteral("stray\n@topic a\n@title A\n") << QStringList { "a" }
            << QStringList { "line 1: text outside a topic" };
        QTest::newRow("directive before the first topic")
            << QStringLiteral("@title Lost\n@topic a\n@title A\n") << QStringList { "a" }
            << QStringList { "line 1: @title outside a topic" };
        // The whole topic goes with its id: its title and text give no errors of their own, and
        // its @context 1 is not recorded, so topic c may use 1 without being called a duplicate.
        QTest::newRow("bad id skips the topic, the next one is read")
            << QStringLiteral(
                   "@topic a b\n@title X\n@context 1\nText\n@topic c\n@title C\n@context 1\n")
            << QStringList { "c" } << QStringList { "line 1: bad topic id \"a b\"" };
        QTest::newRow("missing id") << QStringLiteral("@topic\n@title X\n") << QStringList()
                                    << QStringList { "line 1: bad topic id \"\"" };
        QTest::newRow("duplicate id keeps the first")
            << QStringLiteral("@topic a\n@title A\n@topic a\n@title Again\n") << QStringList { "a" }
            << QStringList { "line 3: topic \"a\" given twice" };
        QTest::newRow("duplicate context")
            << QStringLiteral("@topic a\n@title A\n@context 7\n@topic b\n@title B\n@context 7\n")
            << QStringList { "a", "b" } << QStringList { "line 6: context 7 given twice" };
        QTest::newRow("bad context")
            << QStringLiteral("@topic a\n@title A\n@context ten\n") << QStringList { "a" }
            << QStringList { "line 3: bad context \"ten\"" };
        QTest::newRow("negative context")
            << QStringLiteral("@topic a\n@title A\n@context -3\n") << QStringList { "a" }
            << QStringList { "line 3: bad context \"-3\"" };
        // That a title is lacking shows only when the topic is over, but the error points back to
        // the @topic line, here 1.
        QTest::newRow("missing title") << QStringLiteral("@topic a\nText\n") << QStringList { "a" }
                                       << QStringList { "line 1: topic \"a\" has no title" };
        QTest::newRow("unknown directive")
            << QStringLiteral("@topic a\n@title A\n@colour red\n") << QStringList { "a" }
            << QStringList { "line 3: unknown @colour" };
        QTest::newRow("link to a missing topic")
            << QStringLiteral("@topic a\n@title A\nSee [[nowhere|there]].\n") << QStringList { "a" }
            << QStringList { "line 3: link to unknown topic \"nowhere\"" };
    }

    void parser()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, errors);
        const HelpFile file = parseHelpFile(text);
        QCOMPARE(idsOf(file), ids);
        QCOMPARE(file.errors, errors);
    }

    void parserReadsEveryPartOfATopic()
    {
        // In this text the blanks around the title go, the second @keywords line adds to the
        // first, and the empties between semicolons are left out. In the body the blank lines at
        // both ends, the trailing blanks and the comment go, but the backslash of \@home stays,
        // since it is topicHtml that takes it off.
        const HelpFile file = parseHelpFile(QStringLiteral(
            "@topic intro\n@title  Getting started \n@context 12\n@keywords new page; Start\n"
            "@keywords  begin ;;\n\n\nFirst line.   \n# a comment\n\\@home is text\n\n"));
        QCOMPARE(file.topics.size(), 1);
        const HelpTopic &topic = file.topics.front();
        QCOMPARE(topic.title, QStringLiteral("Getting started"));
        QCOMPARE(topic.context, 12);
        QCOMPARE(topic.keywords, (QStringList { "new page", "Start", "begin" }));
        QCOMPARE(topic.body, (QStringList { "First line.", "\\@home is text" }));
        // Compares addresses, so the lookup must return a pointer into file.topics and not to a
        // copy. This works because file is const: front() on a const list does not detach it.
        QCOMPARE(file.topicForContext(12), &topic);
        QCOMPARE(file.topicForContext(13), nullptr);
        QCOMPARE(file.contents(), &topic);
        QCOMPARE(file.topicsForKeyword(QStringLiteral("START")).size(), 1);
    }

    void topicHtml_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("html");
        QTest::newRow("paragraphs")
            << QStringLiteral("one\ntwo\n\nthree") << QStringLiteral("<p>one two</p><p>three</p>");
        QTest::newRow("markup in the text is shown, not obeyed")
            << QStringLiteral("<B> & \"x\"")
            << QStringLiteral("<p>&lt;B&gt; &amp; &quot;x&quot;</p>");
        QTest::newRow("bold") << QStringLiteral("a **b** c")
                              << QStringLiteral("<p>a <b>b</b> c</p>");
        // The bold is closed before its paragraph is, so the tags nest properly, and c in the next
        // paragraph starts plain.
        QTest::newRow("unclosed bold ends with its paragraph")
            << QStringLiteral("a **b\n\nc") << QStringLiteral("<p>a <b>b</b></p><p>c</p>");
        QTest::newRow("link with the target's title")
            << QStringLiteral("see [[other]]")
            << QStringLiteral("<p>see <a href=\"topic:other\">Other &amp; more</a></p>");
        QTest::newRow("link with its own text")
            << QStringLiteral("[[other|here]]")
            << QStringLiteral("<p><a href=\"topic:other\">here</a></p>");
        QTest::newRow("link to a missing topic is plain text")
            << QStringLiteral("[[gone|there]]") << QStringLiteral("<p>there</p>");
        QTest::newRow("unclosed link is text")
            << QStringLiteral("[[other") << QStringLiteral("<p>[[other</p>");
        QTest::newRow("links after an unclosed one are text")
            << QStringLiteral("[[other]] [[a [[b **c**")
            << QStringLiteral(
                   "<p><a href=\"topic:other\">Other &amp; more</a> [[a [[b <b>c</b></p>");
        // The first [[ is paired with the first ]], which makes the target "x [[other". No topic
        // has that id, so the target is shown as plain text, and " y]]" follows as it stands.
        QTest::newRow("one close for two opens")
            << QStringLiteral("[[x [[other]] y]]") << QStringLiteral("<p>x [[other y]]</p>");
        QTest::newRow("list with a continued item")
            << QStringLiteral("- one\n  more\n- two\n\nafter")
            << QStringLiteral("<ul><li>one more</li><li>two</li></ul><p>after</p>");
        QTest::newRow("sub-heading")
            << QStringLiteral("= Buttons\ntext") << QStringLiteral("<h3>Buttons</h3><p>text</p>");
        QTest::newRow("escaped line start")
            << QStringLiteral("\\# not a comment") << QStringLiteral("<p># not a comment</p>");
    }

    void topicHtml()
    {
        QFETCH(QString, body);
        QFETCH(QString, html);
        // The body under test sits in topic this, with topic other behind it as a link target; the
        // & in that title shows whether titles are escaped too. The last literal starts with a
        // line break to end the body's last line before @topic.
        const HelpFile file
            = parseHelpFile(QStringLiteral("@topic this\n@title This\n") + body
                            + QStringLiteral("\n@topic other\n@title Other & more\n"));
        // The :: is needed because this slot has the same name as the function it tests and would
        // hide it. The rows leave out the h2 heading, which is put in front here.
        QCOMPARE(::topicHtml(file.topics.front(), file), QStringLiteral("<h2>This</h2>") + html);
    }

    void matchingKeywords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("matches");
        QTest::newRow("empty gives all")
            << QString()
            << QStringList { "Save", "save reminder", "reminder, save", "open", "saving" };
        // The blank before SAV is dropped and case is ignored. The matches stay in the order of
        // the keyword list and are not sorted.
        QTest::newRow("start of a word, any case")
            << QStringLiteral(" SAV")
            << QStringList { "Save", "save reminder", "reminder, save", "saving" };
        QTest::newRow("later word")
            << QStringLiteral("rem") << QStringList { "save reminder", "reminder, save" };
        QTest::newRow("middle of a word does not match") << QStringLiteral("ave") << QStringList();
    }

    void matchingKeywords()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, matches);
        const QStringList keywords { "Save", "save reminder", "reminder, save", "open", "saving" };
        QCOMPARE(::matchingKeywords(keywords, typed), matches);
    }

    void shippedHelpFileIsComplete()
    {
        const HelpFile file = shippedHelp();
        QVERIFY2(!file.topics.isEmpty(), qPrintable(shippedHelpPath()));
        QCOMPARE(file.errors, QStringList());
        QVERIFY(file.contents());
        QCOMPARE(file.contents()->id, QStringLiteral("contents"));
        for (const int context : { 10, 13, 14, 15, 17 })
            QVERIFY2(file.topicForContext(context), qPrintable(QString::number(context)));
        const QString contents = file.contents()->body.join(QLatin1Char('\n'));
        for (const HelpTopic &topic : file.topics) {
            QVERIFY2(!topic.keywords.isEmpty(), qPrintable(topic.id));
            QVERIFY2(topic.body.size() > 2, qPrintable(topic.id));
            // Topics other than the contents page must be linked from it. The search text stops
            // after the id, so that both [[id]] and [[id|text]] count.
            if (topic.id != file.contents()->id)
                QVERIFY2(contents.contains(QStringLiteral("[[") + topic.id), qPrintable(topic.id));
        }
    }

    // Runs first, before any viewer exists.
    void missingOrUnusableFileShowsNothing_data()
    {
        QTest::addColumn<QString>("content"); // empty: no file at all
        QTest::addColumn<bool>("directory");
        QTest::newRow("missing") << QString() << false;
        QTest::newRow("a directory") << QString() << true;
        QTest::newRow("no topics") << QStringLiteral("just some text\n") << false;
    }

    // init has just set the shipped file, so setHelpFile has to replace it before the first
    // request. The four requests must then come to nothing: no viewer, no message and no dialog
    // left waiting.
    void missingOrUnusableFileShowsNothing()
    {
        QFETCH(QString, content);
        QFETCH(bool, directory);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("KRO.HLP"));
        if (directory) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("KRO.HLP")));
        } else if (!content.isEmpty()) {
            // The QFile closes at the end of this block, which puts the text on disk before
            // setHelpFile and requestHelp can look at it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toUtf8());
        }
        setHelpFile(path, &testFrame());
        const auto messagesBefore = Modal::messages().size();
        requestHelp(&testFrame(), HelpCommand::Contents);
        requestHelp(&testFrame(), HelpCommand::Context, 10);
        requestHelp(&testFrame(), HelpCommand::HelpOnHelp);
        requestHelp(&testFrame(), HelpCommand::PartialKey, QStringLiteral("save"));
        QVERIFY(viewers().isEmpty());
        QCOMPARE(Modal::messages().size(), messagesBefore);
        QCOMPARE(Modal::unansweredDialogs(), 0);
    }

    // Also undoes missingOrUnusableFileShowsNothing, whose path lies in a temporary folder that is
    // gone when that test returns.
    void init() { setHelpFile(shippedHelpPath(), &testFrame()); }

    void contentsOpensOneViewerBesideTheProgram()
    {
        requestHelp(&testFrame(), HelpCommand::Contents);
        requestHelp(&testFrame(), HelpCommand::Contents);
        HelpViewer *viewer = theViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(!viewer->isModal());
        QVERIFY(viewer->isWindow());
        // A window of its own, so that a dialog modal to the frame does not hold it.
        QVERIFY(!viewer->parentWidget());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Kromark Help"));
        QCOMPARE(viewer->currentTopic(), QStringLiteral("contents"));
        // The temporary HelpFile lives to the end of this whole expression, so its contents() may
        // be used here but not kept in a pointer.
        QVERIFY(viewer->topicText->toPlainText().contains(shippedHelp().contents()->title));
    }

    // A request brings the viewer back where the screen shows it whole, also after it was
    // moved partly off the screen.
    void viewerComesBackWhole()
    {
        requestHelp(&testFrame(), HelpCommand::Contents);
        HelpViewer *viewer = theViewer();
        QVERIFY(viewer);
        const QRect screen = viewer->screen()->availableGeometry();
        // move() places the top left corner of the frame, so only a strip of about 50 pixels each
        // way stays on the screen.
        viewer->move(screen.right() - 50, screen.bottom() - 50);
        requestHelp(&testFrame(), HelpCommand::Context, 10);
        QVERIFY(viewer->isVisible());
        QVERIFY(screen.contains(viewer->frameGeometry()));
    }

    void contextShowsItsTopic_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("expected"); // empty: the topic filed under the number
        for (const int context : { 10, 13, 14, 15, 17 })
            QTest::addRow("%d", context) << context << QString();
        QTest::newRow("unknown number shows the contents") << 99 << QStringLiteral("contents");
    }

    void contextShowsItsTopic()
    {
        QFETCH(int, context);
        QFETCH(QString, expected);
        const HelpFile file = shippedHelp();
        if (expected.isEmpty())
            expected = file.topicForContext(context)->id;
        requestHelp(&testFrame(), HelpCommand::Context, context);
        HelpViewer *viewer = theViewer();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->currentTopic(), expected);
        QVERIFY(viewer->topicText->toPlainText().startsWith(file.topic(expected)->title));
    }

    void searchOpensWithTheKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("plain search") << QString();
        QTest::newRow("with a key") << QStringLiteral("save");
    }

    void searchOpensWithTheKey()
    {
        QFETCH(QString, key);
        // The viewer may still show a page from an earlier test. Starting from the contents gives
        // the plain search row a known page, which opening the search without a key must leave
        // alone.
        requestHelp(&testFrame(), HelpCommand::Contents);
        requestHelp(&testFrame(), HelpCommand::PartialKey, key);
        HelpViewer *viewer = theViewer();
        QVERIFY(viewer);
        const HelpFile file = shippedHelp();
        QVERIFY(viewer->searchPanel->isVisible());
        QCOMPARE(viewer->keywordEdit->text(), key);
        const QStringList expected = ::matchingKeywords(file.keywords(), key);
        QCOMPARE(viewer->keywordList->count(), expected.size());
        QVERIFY(viewer->keywordList->count() > 0);
        if (key.isEmpty()) {
            QCOMPARE(viewer->currentTopic(), QStringLiteral("contents"));
        } else {
            QCOMPARE(viewer->keywordList->currentItem()->text(), expected.front());
            QCOMPARE(viewer->currentTopic(), file.topicsForKeyword(expected.front()).front()->id);
        }
    }

    void choosingAKeywordShowsItsTopic()
    {
        // An empty key opens the search panel with an empty field, so the letters typed below
        // stand alone and not behind a key left by an earlier test.
        requestHelp(&testFrame(), HelpCommand::PartialKey, QString());
        HelpViewer *viewer = theViewer();
        QVERIFY(viewer);
        const HelpFile file = shippedHelp();
        const QStringList matches = ::matchingKeywords(file.keywords(), QStringLiteral("strip"));
        QVERIFY(!matches.isEmpty());
        QTest::keyClicks(viewer->keywordEdit, QStringLiteral("strip"));
        QCOMPARE(viewer->keywordList->count(), matches.size());
        QTest::keyClick(viewer->keywordEdit, Qt::Key_Return);
        QCOMPARE(viewer->currentTopic(), file.topicsForKeyword(matches.front()).front()->id);

        // The arrow keys in the field move through the list.
        viewer->keywordEdit->clear();
        // The cleared field lists the keywords afresh with the first one current, so one Down goes
        // from row 0 to row 1.
        QTest::keyClick(viewer->keywordEdit, Qt::Key_Down);
        QCOMPARE(viewer->keywordList->currentRow(), 1);
    }

    void helpOnHelpIsTheViewersOwnPage()
    {
        requestHelp(&testFrame(), HelpCommand::HelpOnHelp);
        HelpViewer *viewer = theViewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->currentTopic(), HelpViewer::HelpOnHelpId);
        QVERIFY(viewer->topicText->toPlainText().startsWith(QStringLiteral("How to Use Help")));
        // The viewer supplies this page itself, so its id must stay unused in the shipped file, or
        // two pages would share it.
        QVERIFY(!shippedHelp().topic(HelpViewer::HelpOnHelpId));
    }

    void linksAndBack()
    {
        // A viewer of its own, with a history that starts empty. It is gone when the test returns,
        // so theViewer does not count it in later tests.
        HelpViewer viewer;
        viewer.setHelpFile(parseHelpFile(QStringLiteral(
            "@topic contents\n@title Contents\nGo to [[two]].\n@topic two\n@title Two\nBack.\n")));
        QVERIFY(!viewer.backButton->isEnabled());
        viewer.showContents();
        viewer.show();
        // Follow the link from the keyboard, as a user would.
        viewer.topicText->setFocus();
        // Tab in a text browser moves to the next link, here the one to topic two, and Return
        // follows it.
        QTest::keyClick(viewer.topicText, Qt::Key_Tab);
        QTest::keyClick(viewer.topicText, Qt::Key_Return);
        QCOMPARE(viewer.currentTopic(), QStringLiteral("two"));
        QVERIFY(viewer.backButton->isEnabled());
        // The history is now contents, two, help on help, so the first Back gives two and the
        // second gives contents, after which there is nothing to go back to.
        viewer.showHelpOnHelp();
        QTest::mouseClick(viewer.backButton, Qt::LeftButton);
        QCOMPARE(viewer.currentTopic(), QStringLiteral("two"));
        QTest::mouseClick(viewer.backButton, Qt::LeftButton);
        QCOMPARE(viewer.currentTopic(), QStringLiteral("contents"));
        QVERIFY(!viewer.backButton->isEnabled());
        QVERIFY(!viewer.showTopic(QStringLiteral("nowhere")));
        QCOMPARE(viewer.currentTopic(), QStringLiteral("contents"));
    }

    void everyControlIsNamedAndReachable()
    {
        HelpViewer viewer;
        for (QWidget *control : std::initializer_list<QWidget *> {
                 viewer.contentsButton, viewer.searchButton, viewer.backButton,
                 viewer.howToUseButton, viewer.keywordEdit, viewer.keywordList, viewer.topicList,
                 viewer.showButton, viewer.topicText }) {
            // Checked first because the two checks below name the control by its object name when
            // they fail.
            QVERIFY(!control->objectName().isEmpty());
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
        }
    }

    // The shared viewer has no parent that would delete it. viewers() returns a separate list, so
    // deleting the windows does not disturb the walk through them.
    void cleanupTestCase() { qDeleteAll(viewers()); }
};

KRO_TEST(HelpViewerTest)
#include "tst_helpviewer.moc"
