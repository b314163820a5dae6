// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "Palettes.h"
#include "TestMain.h"

#include "pages/FileCommands.h"
#include "platform/ColourContrast.h"
#include "platform/Panel.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintillabase.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Holds each kind of markup the colour tests look up. The accented letters and the euro sign take
// more than one byte in UTF-8, so from "caf&eacute;" on to the end, character and byte positions
// part at the "ü".
const QString Markup
    = QStringLiteral("<P CLASS=\"x\" ID=y>caf&eacute; &amp; b<!-- c -->\r\n<B>grüße €</B></P>");

// Reads the whole page the way a screen reader would; the result is empty when the memo offers no
// accessible text.
QString accessibleText(Memo &memo)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&memo);
    if (!accessible || !accessible->textInterface())
        return QString();
    return accessible->textInterface()->text(0, accessible->textInterface()->characterCount());
}

} // namespace

// Colouring shows where tags, attributes, values, entities and comments are; switching it
// changes nothing else about the page.
class ColouringTest : public QObject
{
    Q_OBJECT

private:
    // What the control has styled the character at position with.
    static int styleAt(Memo &memo, qsizetype position)
    {
        // Scintilla styles text only as it needs it, so the whole page, 0 to -1, is styled first.
        // SCI_POSITIONRELATIVE then turns the character position into the byte position that
        // SCI_GETSTYLEAT expects.
        QsciScintillaBase *control = memo.scintilla();
        control->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
        return int(control->SendScintilla(
            QsciScintillaBase::SCI_GETSTYLEAT,
            control->SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVE, 0L, long(position))));
    }

    static QColor styleColour(Memo &memo, int message, int style)
    {
        // Scintilla keeps colours with red in the lowest byte: 0x0000ff comes out as QColor(255,
        // 0, 0).
        const long bgr = memo.scintilla()->SendScintilla(message, long(style));
        return QColor(int(bgr & 0xff), int(bgr >> 8 & 0xff), int(bgr >> 16 & 0xff));
    }

private Q_SLOTS:
    void cleanup() { PageFixture::closeAllPages(); }

    // The page and every run of markup, in the page's script as well, lie on the palette's
    // base colour; the text is in its text colour and each kind of markup reads on the base.
    // A page made before the palette changes follows it.
    void markupReadsOnEveryPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << Palettes::light();
        QTest::newRow("dark") << Palettes::dark();
    }
    void markupReadsOnEveryPalette()
    {
        QFETCH(QPalette, palette);
        const QString text = Markup + QStringLiteral("\r\n<SCRIPT>var x = \"1\";</SCRIPT>");
        PageWindow *page = PageFixture::newPage(text);
        Memo &memo = *page->memo;
        // Comes after the page is made: in the other order the page would start out in this
        // palette and its following a change would go untested.
        const Palettes::Scope scope(palette);
        const QColor base = palette.color(QPalette::Base);
        // Goes through every style number, also those this text does not use, since one left on
        // another base would show as a patch once it is used.
        for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style)
            QCOMPARE(styleColour(memo, QsciScintillaBase::SCI_STYLEGETBACK, style), base);
        QSet<int> used;
        for (qsizetype position = 0; position < text.size(); ++position)
            used.insert(styleAt(memo, position));
        // Makes sure the text really was coloured; with a single style throughout, the contrast
        // loop would prove next to nothing.
        QVERIFY(used.size() > 5);
        for (const int style : used) {
            const QColor fore = styleColour(memo, QsciScintillaBase::SCI_STYLEGETFORE, style);
            QVERIFY2(ColourContrast::ratio(fore, base) >= ColourContrast::TextMinimum,
                     qPrintable(QStringLiteral("style %1: %2").arg(style).arg(fore.name())));
        }
        QCOMPARE(styleColour(memo, QsciScintillaBase::SCI_STYLEGETFORE, QsciLexerHTML::Default),
                 palette.color(QPalette::Text));
    }

    void markupHasItsColours_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QList<int>>("styles");
        // Either style will do, as the lexer keeps separate ones for names it knows and names it
        // does not.
        QTest::newRow("tag") << "P "
                             << QList<int> { QsciLexerHTML::Tag, QsciLexerHTML::UnknownTag };
        QTest::newRow("attribute")
            << "CLASS" << QList<int> { QsciLexerHTML::Attribute, QsciLexerHTML::UnknownAttribute };
        QTest::newRow("quoted value")
            << "\"x\"" << QList<int> { QsciLexerHTML::HTMLDoubleQuotedString };
        QTest::newRow("unquoted value") << "y>" << QList<int> { QsciLexerHTML::HTMLValue };
        QTest::newRow("entity") << "&eacute;" << QList<int> { QsciLexerHTML::Entity };
        QTest::newRow("comment") << "<!--" << QList<int> { QsciLexerHTML::HTMLComment };
        QTest::newRow("text") << "gr" << QList<int> { QsciLexerHTML::Default };
    }
    void markupHasItsColours()
    {
        QFETCH(QString, piece);
        QFETCH(QList<int>, styles);
        PageWindow *page = PageFixture::newPage(Markup);
        Memo &memo = *page->memo;
        QVERIFY(memo.colouring());
        // Only the first character of the first match is looked at: "P " is found at 1, inside the
        // opening tag, and "y>" stands for the y at 16.
        const int style = styleAt(memo, memo.memoText().indexOf(piece));
        QVERIFY2(styles.contains(style), qPrintable(QString::number(style)));
    }

    // The Edit item switches the active page: text, selection, positions, what assistive
    // technology reads and what a command does stay the same.
    void switchingLeavesThePageAlone()
    {
        PageWindow *page = PageFixture::newPage(Markup);
        Memo &memo = *page->memo;
        // Characters 38 to 46 are "!-- c -->", a selection that begins inside a comment and so
        // inside a coloured run.
        memo.setSelectionStart(38);
        memo.setSelectionLength(9);
        const QString selected = memo.selectedText();
        const QString readOut = accessibleText(memo);
        auto *item = PageFixture::frameControl<QAction>("colourItem");
        QVERIFY(item->isChecked());

        item->trigger();
        QVERIFY(!memo.colouring());
        QVERIFY(!item->isChecked());
        // Position 1 is the P of the opening tag, which has a tag style while coloured; style 0
        // there shows that the styling is gone.
        QCOMPARE(styleAt(memo, 1), 0);
        QCOMPARE(memo.memoText(), Markup);
        QCOMPARE(memo.selectionStart(), 38);
        QCOMPARE(memo.selectedText(), selected);
        QCOMPARE(memo.lineIndex(1), Markup.indexOf(u'\n') + 1);
        QCOMPARE(accessibleText(memo), readOut);
        // Switching must not count as an edit: no modified flag and no step for the user to undo.
        QVERIFY(!memo.isModified());
        QVERIFY(!memo.canUndo());

        page->runCommand(PageFixture::command("makeBoldItem"));
        const QString boldUncoloured = memo.memoText();
        // Takes the bold back, so that the same command can run again on the same text and
        // selection, this time coloured, and the two results can be compared.
        memo.undo();
        item->trigger();
        QVERIFY(memo.colouring());
        QVERIFY(styleAt(memo, 1) != 0);
        QCOMPARE(memo.selectedText(), selected);
        page->runCommand(PageFixture::command("makeBoldItem"));
        QCOMPARE(memo.memoText(), boldUncoloured);
    }

    // A page over 5 MB, or with a line over 20,000 characters (minified markup), opens
    // uncoloured and says so; a smaller one of ordinary lines opens coloured.
    void largePagesOpenUncoloured_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<bool>("coloured");
        // The sizes lie on both sides of each limit: many short lines of 1 MB pass and 100 bytes
        // over 5 MB do not; a single line passes at 10,000 characters and fails at 30,000.
        QTest::newRow("1 MB") << 1024 * 1024 << false << true;
        QTest::newRow("over 5 MB") << 5 * 1024 * 1024 + 100 << false << false;
        QTest::newRow("10,000 characters on one line") << 10000 << true << true;
        QTest::newRow("30,000 characters on one line") << 30000 << true << false;
    }
    void largePagesOpenUncoloured()
    {
        QFETCH(int, size);
        QFETCH(bool, oneLine);
        QFETCH(bool, coloured);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.htm"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        const QByteArray line = "<P CLASS=\"x\">some text &amp; more</P>\r\n";
        QByteArray bytes;
        // Without its last two characters, the line break, the piece joins up into one long line.
        // The loop runs past the size and truncate() then cuts to it exactly, even in the middle
        // of a tag.
        while (bytes.size() < size)
            bytes += oneLine ? line.chopped(2) : line;
        bytes.truncate(size);
        out.write(bytes);
        // Closing writes out what is still buffered, so that loadPage() reads the complete file.
        out.close();

        auto *page = testFrame().newPage();
        // The menu item and the status line are read from the frame below, so the loaded page has
        // to be the active one.
        testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
        bool ok = false;
        FileCommands::loadPage(path, ok, *page);
        QVERIFY(ok);
        QCOMPARE(page->memo->colouring(), coloured);
        QCOMPARE(PageFixture::frameControl<QAction>("colourItem")->isChecked(), coloured);
        const QString note = PageFixture::frameControl<Panel>("statusLine")->caption();
        QCOMPARE(note.contains(QStringLiteral("uncoloured")), !coloured);
    }

    // Alt+drag and Alt+Shift+arrows make an ordinary selection: every command works on one
    // start and one length.
    void noRectangularSelections()
    {
        testFrame().show();
        PageWindow *page = PageFixture::newPage(QStringLiteral("abcdef\r\nghijkl\r\nmnopqr"));
        Memo &memo = *page->memo;
        // Real mouse events and pixel positions need a window that is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&testFrame()));
        QsciScintillaBase *control = memo.scintilla();
        // Turns a byte position into a point in the view; the 3 extra pixels put it inside the
        // line and not on its top edge. The text is plain ASCII, so bytes and characters are the
        // same.
        auto pointOf = [control](long byte) {
            return QPoint(
                int(control->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, byte)),
                int(control->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, byte))
                    + 3);
        };
        QWidget *view = memo.textArea();
        // Each line takes 8 bytes with its line break, so 1 is before the b of the first line and
        // 19 before the p of the third. A rectangle over these would give one selection per line,
        // three in all.
        QTest::mousePress(view, Qt::LeftButton, Qt::AltModifier, pointOf(1));
        QTest::mouseMove(view, pointOf(19));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::AltModifier, pointOf(19));
        QCOMPARE(control->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONMODE),
                 long(QsciScintillaBase::SC_SEL_STREAM));
        QCOMPARE(control->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 1L);

        // Drops the selection made by the mouse, so that the keys start from a bare caret and are
        // tested on their own.
        memo.setSelectionStart(1);
        QTest::keyClick(&memo, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(&memo, Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(control->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONMODE),
                 long(QsciScintillaBase::SC_SEL_STREAM));
        QCOMPARE(control->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 1L);
    }
};

KRO_TEST(ColouringTest)
#include "tst_colouring.moc"
