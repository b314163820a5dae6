// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargePage.h"
#include "TestMain.h"

#include "platform/Memo.h"
#include "platform/PageSettings.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <Qsci/qsciscintilla.h>

// The memo's position model: every line end counts two, UTF-16 code units elsewhere.
class MemoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row and test function and calls cleanup after it, so
    // each run gets a fresh memo with default page settings. Text, undo history, colouring and
    // caret settings changed by one row can't reach the next.
    void init()
    {
        memo = new Memo(PageSettings());
        memo->resize(400, 300);
        memo->show();
    }
    void cleanup() { delete memo; }

    void positionsCountCrLfAsTwo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("lineStart");
        QTest::newRow("ascii") << "ab\r\ncd\r\nef" << 2 << 8;
        // One LF in the input still moves the next line to 2 + 2 = 4, because the memo stores it
        // as a two-character line end.
        QTest::newRow("lone LF stored as CR LF") << "ab\ncd" << 1 << 4;
        QTest::newRow("lone CR stored as CR LF") << "ab\rcd" << 1 << 4;
        // Both letters take several bytes in UTF-8 but one UTF-16 unit each, so the start is 2 + 2
        // = 4. An index that counted bytes would fail here.
        QTest::newRow("accented and euro") << QStringLiteral("é€\r\nx") << 1 << 4;
        QTest::newRow("surrogate pair counts two") << QStringLiteral("😀a\r\nx") << 1 << 5;
        QTest::newRow("lone high surrogate counts one")
            << QStringLiteral("x") + QChar(0xD800) + QStringLiteral("ab\r\nx") << 1 << 6;
        QTest::newRow("lone low surrogate counts one")
            << QChar(0xDC00) + QStringLiteral("\r\n") + QChar(0xDBFF) + QStringLiteral("\r\nx") << 2
            << 6;
    }
    void positionsCountCrLfAsTwo()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(int, lineStart);
        memo->setMemoText(text);
        QCOMPARE(memo->lineIndex(line), lineStart);
        QCOMPARE(memo->lineFromChar(lineStart), line);
        // Two units before a line's start is the end of the previous line's text, just before its
        // CR, which must still count as the previous line.
        QCOMPARE(memo->lineFromChar(lineStart - 2), line - 1);
        memo->setSelectionStart(lineStart);
        QCOMPARE(memo->selectionStart(), lineStart);
        memo->setSelectionLength(1);
        QCOMPARE(memo->selectedText(), memo->lineText(line).left(1));
    }

    // A line read and written back is the same text, and as long as the memo counts it:
    // a lone surrogate (kept from a malformed UTF-16 file) is one code unit in both.
    void lineTextMatchesPositions_data()
    {
        QTest::addColumn<QByteArray>("document");
        // The literal is split because a hex escape takes in every hex digit that follows:
        // unsplit, the letters b, c and d would be read as part of the last escape.
        QTest::newRow("lone high surrogate") << QByteArray("a\xed\xa0\x80"
                                                           "bcd\r\nz\r\n");
        QTest::newRow("lone low surrogate at the end") << QByteArray("<P>\xed\xbf\xbf\r\n");
        // Four bytes make the pair (two units), three the lone low surrogate (one) and three the
        // euro sign (one), so the line measures 4 units before its line end.
        QTest::newRow("pair and lone ones")
            << QByteArray("\xf0\x9f\x98\x80\xed\xb0\x80\xe2\x82\xac\r\n");
        QTest::newRow("lone ones on a large page") << Utf16Index::encode(LargePage::padding())
                + "a\xed\xa0\x80"
                  "bcd\r\n";
    }
    void lineTextMatchesPositions()
    {
        QFETCH(QByteArray, document);
        memo->setDocumentUtf8(document);
        for (qsizetype line = 0; line < memo->lineCount(); ++line) {
            const QString text = memo->lineText(line);
            // The subtracted 2 is the line end, which lineText leaves out. In the first row the
            // line has 5 units and the next one starts at 7: 7 - 0 - 2 = 5. This relies on each
            // document ending in CR LF, so that the last line is also followed by a start
            // position.
            QCOMPARE(text.size(), memo->lineIndex(line + 1) - memo->lineIndex(line) - 2);
            memo->replaceLine(line, text);
        }
        QCOMPARE(memo->documentUtf8(), QByteArrayView(document));
        // The second round trip takes the whole document as one selection, line ends included, so
        // it checks the selection calls where the loop checked the line calls.
        memo->setSelectionStart(0);
        memo->setSelectionLength(memo->textLength());
        const QString all = memo->selectedText();
        QCOMPARE(all.size(), memo->textLength());
        memo->replaceSelectedText(all);
        QCOMPARE(memo->documentUtf8(), QByteArrayView(document));
    }

    void selectionRoundTripsThroughNonAscii()
    {
        memo->setMemoText(QStringLiteral("ä😀ö\r\nzweite"));
        memo->setSelectionStart(1);
        // The letter before the selection is unit 0, the emoji takes units 1 and 2 and the second
        // letter is unit 3, so three units from position 1 cover exactly two characters.
        memo->setSelectionLength(3);
        QCOMPARE(memo->selectedText(), QStringLiteral("😀ö"));
        memo->replaceSelectedText(QStringLiteral("<B>"));
        QCOMPARE(memo->lineText(0), QStringLiteral("ä<B>"));
        // The caret ends up behind the inserted text: 1 + 3 = 4, with nothing selected.
        QCOMPARE(memo->selectionStart(), 4);
        QCOMPARE(memo->selectionLength(), 0);
    }

    // The caret steps over a lone surrogate as over one character, and deleting takes it
    // whole: no key leaves part of its bytes.
    void caretTakesLoneSurrogateWhole_data()
    {
        // The text is three units long, with the lone surrogate between positions 1 and 2. The
        // backward keys therefore start at 2 and the forward keys at 1, and both deleting keys
        // leave the caret at 1.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("text");
        const QString lone(QChar(0xD800));
        QTest::newRow("right") << int(Qt::Key_Right) << 1 << 2 << "a" + lone + "b";
        QTest::newRow("left") << int(Qt::Key_Left) << 2 << 1 << "a" + lone + "b";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 2 << 1 << QStringLiteral("ab");
        QTest::newRow("delete") << int(Qt::Key_Delete) << 1 << 1 << QStringLiteral("ab");
    }
    void caretTakesLoneSurrogateWhole()
    {
        QFETCH(int, key);
        QFETCH(int, start);
        QFETCH(int, caret);
        QFETCH(QString, text);
        memo->setMemoText("a" + QString(QChar(0xD800)) + "b");
        memo->setSelectionStart(start);
        QTest::keyClick(memo->scintilla(), Qt::Key(key));
        QCOMPARE(memo->selectionStart(), caret);
        QCOMPARE(memo->memoText(), text);
    }

    // Edits of every kind, undo included, keep the positions equal to the control's own
    // UTF-16 line index, whichever index the memo uses.
    void positionsFollowEdits_data()
    {
        QTest::addColumn<int>("filler");
        QTest::newRow("few characters outside ASCII") << 0;
        // The division by 300 in the test rounds down and can lose up to 299 letters. Adding 300
        // first keeps the number of letters above MaximumEntries whatever its value.
        QTest::newRow("a page full of them") << int(Utf16Index::MaximumEntries) + 300;
    }
    void positionsFollowEdits()
    {
        QFETCH(int, filler);
        // Cyrillic lines of 300 letters, as many as needed.
        memo->setMemoText((QString(300, u'ж') + QStringLiteral("\r\n")).repeated(filler / 300)
                          + QStringLiteral("start é\r\n"));
        // Scintilla keeps a UTF-16 line index only on request. It has to be allocated before the
        // queries in the loop, which use it as the reference that the memo's own positions are
        // compared with.
        memo->scintilla()->SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                                         long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
        // The fixed seed gives the same edits on every run, so a failing step can be reproduced.
        QRandomGenerator random(42);
        // The pieces cover one to four UTF-8 bytes per character, text with a line end inside it,
        // and lone halves of a surrogate pair, which random edits can also place side by side.
        const QString pieces[] = { "a",      "é",           "€",
                                   "😀",      "\r\n",        "<B>",
                                   "ü\r\nx", QChar(0xD800), QChar(0xDC00) + QStringLiteral("x") };
        for (int step = 0; step < 150; ++step) {
            const qsizetype length = memo->textLength();
            // The upper bound of bounded() is exclusive, so the added 1 lets the end of the text
            // be chosen too. It also keeps the bound above zero when the text is empty.
            qsizetype at = random.bounded(int(length) + 1);
            // The caret never stands between the CR and the LF of a line end.
            const QString text = memo->memoText();
            if (at > 0 && at < text.size() && text.at(at - 1) == u'\r' && text.at(at) == u'\n')
                ++at;
            memo->setSelectionStart(at);
            // Half of the steps insert on average, a quarter delete and a quarter undo, so the
            // text tends to grow while undo takes back both kinds of edit.
            switch (random.bounded(4)) {
            case 0:
            case 1:
                memo->replaceSelectedText(pieces[random.bounded(int(std::size(pieces)))]);
                break;
            case 2:
                // The upper bound is exclusive here as well: 1 to 5 units are asked for.
                memo->setSelectionLength(random.bounded(1, 6));
                memo->replaceSelectedText(QString());
                break;
            default:
                memo->undo();
                break;
            }
            // Scintilla also counts the empty line behind a final line end, which the memo's
            // lineCount leaves out: "a\r\n" is two lines here and one there. The start of that
            // extra line is compared too.
            const qsizetype lines
                = memo->scintilla()->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
            // A line's start is the sum of the lengths before it, so a length miscounted higher up
            // shifts these last lines as well. Checking six of them keeps each step short, and
            // qMax covers texts with fewer lines.
            for (qsizetype line = qMax<qsizetype>(0, lines - 6); line < lines; ++line) {
                const long expected = memo->scintilla()->SendScintilla(
                    QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, long(line),
                    long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
                QCOMPARE(memo->lineIndex(line), qsizetype(expected));
                QCOMPARE(memo->lineFromChar(expected), line);
            }
            QCOMPARE(memo->selectionStart() <= memo->textLength(), true);
        }
        QCOMPARE(memo->memoText().size(), memo->textLength());
    }

    // A line end closes its line and does not open another, so "a" and "a\r\n" both count one line
    // and an empty text counts none.
    void linesAsAList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one line without end") << "a" << 1;
        QTest::newRow("one line with end") << "a\r\n" << 1;
        QTest::newRow("two lines") << "a\r\nb" << 2;
        QTest::newRow("empty line between") << "a\r\n\r\nb\r\n" << 3;
    }
    void linesAsAList()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        memo->setMemoText(text);
        QCOMPARE(memo->lineCount(), count);
    }

    void lineEditsKeepOtherLines()
    {
        memo->setMemoText(QStringLiteral("one\r\ntwo\r\nthree\r\n"));
        memo->replaceLine(1, QStringLiteral("TWO, longer"));
        memo->insertLine(0, QStringLiteral("zero"));
        memo->appendLine(QStringLiteral("four"));
        QCOMPARE(memo->memoText(),
                 QStringLiteral("zero\r\none\r\nTWO, longer\r\nthree\r\nfour\r\n"));
        memo->setMemoText(QStringLiteral("no end"));
        // The last line has no end yet, so appending must first close it. Otherwise the new text
        // would run on as "no endnext".
        memo->appendLine(QStringLiteral("next"));
        QCOMPARE(memo->memoText(), QStringLiteral("no end\r\nnext\r\n"));
    }

    void replacingTheSelectionIsOneChange()
    {
        memo->setMemoText(QStringLiteral("hello world"));
        // The spy is created after the text is set, so the signal count starts at zero for the
        // replacement. Scintilla itself would report a deletion and an insertion, which the memo
        // has to show as a single change.
        QSignalSpy changes(memo, &Memo::changed);
        memo->setSelectionStart(0);
        memo->setSelectionLength(5);
        memo->replaceSelectedText(QStringLiteral("bye"));
        QCOMPARE(changes.count(), 1);
        // The key lands behind the inserted "bye", which also proves where the replacement left
        // the caret.
        QTest::keyClick(memo, Qt::Key_A);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(memo->memoText(), QStringLiteral("byea world"));
    }

    // The flag follows the saved state through undo and redo; text set without undo history
    // was never saved, so no undo takes the page back to an unmodified state.
    void modifiedFlagFollowsTheSavedState()
    {
        memo->setMemoText(QStringLiteral("text"));
        QVERIFY(memo->isModified());
        QVERIFY(!memo->canUndo());
        // This makes the present text the saved state, which undo can then reach again.
        memo->setModified(false);
        QVERIFY(!memo->isModified());
        QTest::keyClick(memo, Qt::Key_X);
        QVERIFY(memo->isModified());
        memo->undo();
        QVERIFY2(!memo->isModified(), "undoing back to the saved text clears the flag");
        memo->redo();
        QVERIFY(memo->isModified());

        memo->setMemoText(QStringLiteral("unsaved"));
        // Undoing this key brings back the same text but no saved state, since setModified(false)
        // was not called after the text was set.
        QTest::keyClick(memo, Qt::Key_X);
        memo->undo();
        QCOMPARE(memo->memoText(), QStringLiteral("unsaved"));
        QVERIFY2(memo->isModified(), "text never saved stays modified");
    }

    void scrollRangeCoversTheWidestLine()
    {
        // Pending events run before the width is read, so that an update of the range left to the
        // event loop is included.
        const auto rangeOf = [this] {
            QCoreApplication::processEvents();
            return memo->scintilla()->SendScintilla(QsciScintillaBase::SCI_GETSCROLLWIDTH);
        };
        const long charWidth = memo->scintilla()->SendScintilla(
            QsciScintillaBase::SCI_TEXTWIDTH, long(QsciScintillaBase::STYLE_DEFAULT), "M");
        memo->setMemoText(QString(200, u'x') + QStringLiteral("\r\n\tshort\r\n"));
        const long loaded = rangeOf();
        QVERIFY(loaded >= 200 * charWidth);
        // The upper limit keeps the range close to the text: 200 characters may not yield 220 or
        // more character widths of scrolling.
        QVERIFY(loaded < 220 * charWidth);

        // Typing a line wider than all others widens the range; a tab counts a full stop.
        memo->setSelectionStart(memo->lineIndex(1));
        memo->replaceSelectedText(QString(250, u'\t'));
        // With a tab stop every 8 columns, 250 tabs reach column 2000, far beyond the 200 columns
        // of the first line.
        QVERIFY(rangeOf() >= 250 * 8 * charWidth);

        // Key by key at the end of the widest line, the range keeps covering it as drawn.
        QsciScintillaBase *control = memo->scintilla();
        memo->setSelectionStart(memo->lineIndex(2) - 2);
        for (int typed = 1; typed <= 40; ++typed) {
            QTest::keyClick(memo, Qt::Key_X);
            const long lineEnd
                = control->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 1L);
            // The x of a position is relative to the window and shrinks as the view scrolls
            // sideways to follow the caret. Adding the scroll offset back gives a distance that
            // scrolling does not change.
            const long drawnWidth
                = control->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, lineEnd)
                + control->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
            QVERIFY2(rangeOf() >= drawnWidth, qPrintable(QString::number(typed)));
        }
    }

    void keyAndMouseReleasesAreReported()
    {
        memo->setMemoText(QStringLiteral("text"));
        QSignalSpy keys(memo, &Memo::keyUp);
        QSignalSpy mice(memo, &Memo::mouseUp);
        QTest::keyClick(memo, Qt::Key_Right);
        QCOMPARE(keys.count(), 1);
        // Shift is a key of its own: selecting with Shift+Right reports two releases.
        QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(keys.count(), 3);
        QTest::mouseClick(memo->textArea(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(mice.count(), 1);
        // The signal's first argument is the button released, so a right click must not arrive as
        // a left one.
        QCOMPARE(mice.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    }

    // A long line is measured from the characters' advances where the font allows it: every
    // position must still be where Qt's own layout of the text in that font puts it, in each
    // font of the table that this machine has.
    void longLinePositionsFollowTheFont_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("unit");
        const QString families[] = {
            QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
            QStringLiteral("DejaVu Sans Mono"),
            QStringLiteral("Noto Sans Mono"),
            QStringLiteral("Nimbus Mono PS"),
            QStringLiteral("Liberation Mono"),
            QStringLiteral("DejaVu Sans"),
        };
        // Most of these units are text where adding up the widths of single characters can go
        // wrong: marks drawn over the letter before, characters taken from another font, kerned
        // pairs and letters joined into ligatures.
        const std::pair<const char *, QString> units[] = {
            { "markup", QStringLiteral("<p class=\"x\">Text, more text.</p> ") },
            { "accented", QStringLiteral("café crème brûlée ") },
            { "combining mark", QStringLiteral("cafe\u0301 au lait ") },
            { "wide characters", QStringLiteral("漢字 and かな ") },
            { "blanks after wide characters", QStringLiteral("漢字  (x)かな, ") },
            { "kerning pairs", QStringLiteral("AVA To Wa \"Ty\" L' ") },
            { "ligatures", QStringLiteral("office fluffy fish (fi) ff.fl, Tiff ") },
        };
        // Every family is combined with every unit. The first family carries a suffix because the
        // system's fixed font may be one that the list names again, and the two rows would
        // otherwise share a name.
        for (std::size_t at = 0; at < std::size(families); ++at)
            for (const auto &[name, unit] : units)
                QTest::addRow("%s, %s%s", qPrintable(families[at]), name,
                              at == 0 ? " (default)" : "")
                    << families[at] << unit;
    }
    void longLinePositionsFollowTheFont()
    {
        QFETCH(QString, family);
        QFETCH(QString, unit);
        // The system's fixed font is tested even if the font database does not list its name.
        // Other families are skipped when missing, since a substitute font would be measured in
        // their place.
        if (!QFontDatabase::hasFamily(family)
            && family != QFontDatabase::systemFont(QFontDatabase::FixedFont).family())
            QSKIP("font not installed");
        // In the run started for ratio 2 this confirms that the scale factor took effect. Without
        // it, that run could pass while repeating the measurements at ratio 1.
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
            QCOMPARE(memo->devicePixelRatioF(), 2.0);
        // The reference layout below uses one font for the whole line, so the control must not
        // give parts of the text styles of their own.
        memo->setColouring(false);
        QFont chosen(family);
        chosen.setPointSizeF(QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSizeF());
        auto *control = static_cast<QsciScintilla *>(memo->scintilla());
        control->setFont(chosen);
        // The line holds whole repeats only, so the loop below ends exactly at its end. A unit of
        // 18 characters is repeated 222 times, giving 3996.
        const QString line = unit.repeated(4000 / unit.size());
        memo->setMemoText(line);
        // Qt's own layout of the whole line, in the family and size the control's text style
        // names, on the control's screen: characters the font lacks fall back to whatever
        // fonts this machine has, and the layout follows them there.
        char styleFamily[256] = {};
        control->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT,
                               long(QsciScintillaBase::STYLE_DEFAULT), styleFamily);
        QCOMPARE(QString::fromUtf8(styleFamily), family);
        QFont font(family);
        // Scintilla returns the size as an integer scaled by the multiplier, which keeps fractions
        // of a point: with a multiplier of 100, 1050 means 10.5 points.
        font.setPointSizeF(control->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL,
                                                  long(QsciScintillaBase::STYLE_DEFAULT))
                           / double(QsciScintillaBase::SC_FONT_SIZE_MULTIPLIER));
        QTextLayout layout(line, font, control->viewport());
        layout.beginLayout();
        // No width is set on this line, so it holds the whole text instead of wrapping.
        const QTextLine laidOut = layout.createLine();
        layout.endLayout();
        const auto xOf = [&](qsizetype position) {
            // Scintilla addresses text by byte, so each UTF-16 position is converted first. The
            // two differ after any character outside ASCII.
            return control->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L,
                                          memo->toByte(position));
        };
        // The x of the first character includes whatever lies left of the text. Subtracting it
        // makes the values comparable with the layout, which starts at zero.
        const long lineStart = xOf(0);
        for (qsizetype at = 0; at <= line.size(); at += unit.size()) {
            const qreal expected = laidOut.cursorToX(int(at));
            // The control answers in whole pixels and the layout in fractions, hence the one pixel
            // allowed. The allowance does not grow along the line, so a small error in each
            // character's width adds up and fails.
            QVERIFY2(qAbs(xOf(at) - lineStart - expected) <= 1,
                     qPrintable(QStringLiteral("at %1, device pixel ratio %2: %3 against %4")
                                    .arg(at)
                                    .arg(memo->devicePixelRatioF())
                                    .arg(xOf(at) - lineStart)
                                    .arg(expected)));
        }
    }
    // The same positions on a screen of device pixel ratio 2, where Qt lays text out with
    // other advances: a run of its own, since the ratio is fixed when the application starts.
    void longLinePositionsFollowTheFontAtRatioTwo()
    {
        // When the whole suite already runs at another ratio, a second run at ratio 2 is not
        // started from it.
        if (memo->devicePixelRatioF() != 1)
            QSKIP("this run is not at device pixel ratio 1");
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        // Naming the two functions keeps the new process to the tests that depend on the ratio, so
        // it does not come back to this one and start yet another process.
        run.start(QCoreApplication::applicationFilePath(),
                  { QStringLiteral("-class"), QStringLiteral("MemoTest"),
                    QStringLiteral("longLinePositionsFollowTheFont"),
                    QStringLiteral("editedLongLineKeepsItsPositions") });
        QVERIFY(run.waitForFinished(120000));
        const QByteArray output = run.readAll();
        // Qt Test exits with zero only if nothing failed. The exit status is checked as well
        // because the exit code means nothing after a crash. The merged output becomes the failure
        // message.
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 output.constData());
    }

    // After an edit a long line is laid out again only where it changed: each position must
    // still be where laying out the whole edited line puts it. Each edit is made at a row of
    // places a little apart, some of them just after where the line is cut into pieces: a
    // blank typed there moves where the piece before ends.
    void editedLongLineKeepsItsPositions_data()
    {
        QTest::addColumn<bool>("coloured");
        QTest::addColumn<double>("at");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("apart");
        QTest::newRow("key") << false << 0.5 << 0 << QStringLiteral("x") << 400 << 4;
        QTest::newRow("key at the start") << false << 0.0 << 0 << QStringLiteral("x") << 10 << 1;
        QTest::newRow("key at the end") << false << 1.0 << 0 << QStringLiteral("x") << 10 << 1;
        QTest::newRow("blank typed") << false << 0.3 << 0 << QStringLiteral(" ") << 400 << 4;
        QTest::newRow("word and blanks removed") << false << 0.3 << 9 << QString() << 100 << 13;
        QTest::newRow("wide characters beside ascii")
            << false << 0.4 << 0 << QStringLiteral("a漢字b") << 100 << 13;
        QTest::newRow("replaced by wide characters")
            << false << 0.4 << 3 << QStringLiteral("かな") << 100 << 13;
        QTest::newRow("paste longer than a piece")
            << false << 0.6 << 0 << editedLine(2500) << 10 << 127;
        QTest::newRow("text across pieces removed") << false << 0.2 << 3000 << QString() << 3 << 1;
        QTest::newRow("replaced by shorter")
            << false << 0.7 << 500 << QStringLiteral("<b>") << 10 << 127;
        QTest::newRow("tab") << false << 0.5 << 0 << QStringLiteral("\t") << 10 << 127;
        QTest::newRow("key, coloured") << true << 0.5 << 0 << QStringLiteral("x") << 400 << 4;
        QTest::newRow("markup typed, coloured")
            << true << 0.5 << 0 << QStringLiteral("<i a=\"") << 100 << 13;
        QTest::newRow("markup removed, coloured") << true << 0.5 << 40 << QString() << 10 << 127;
    }
    void editedLongLineKeepsItsPositions()
    {
        QFETCH(bool, coloured);
        QFETCH(double, at);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        QFETCH(int, places);
        QFETCH(int, apart);
        memo->setColouring(coloured);
        memo->setMemoText(editedLine(40000));
        QsciScintillaBase *control = memo->scintilla();
        const auto xOf = [&](qsizetype position) {
            return control->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L,
                                          memo->byteFromPosition(position));
        };
        // This lays the line out before the first edit. Without it there would be no earlier
        // layout for the edits to build on.
        xOf(0);

        // Half of the places lie before the centre. For row "key" on a line of 40000 units this is
        // 20000 - 200 * 4 = 19200. Near the start it goes negative, and qBound below brings it
        // back to 0.
        const qsizetype first = qsizetype(at * memo->textLength()) - places / 2 * apart;
        QList<qsizetype> edited;
        for (int i = 0; i < places; ++i) {
            // The length is read again for every edit because the edits change it. Taking off
            // "removed" keeps the whole selection inside the text.
            const qsizetype place
                = qBound(qsizetype(0), first + i * apart, memo->textLength() - removed);
            memo->setSelectionStart(place);
            memo->setSelectionLength(removed);
            memo->replaceSelectedText(inserted);
            // Asking for a position after each edit forces a layout at once. Otherwise all the
            // edits would be laid out together at the end, and single updates would go untested.
            xOf(place);
            edited.append(place);
        }

        // Positions beside each edit, and across the whole line
        QList<qsizetype> sampled;
        // Edits run from left to right, so a recorded place is not shifted by the ones after it.
        // The samples reach from one distance before the edit to one behind the inserted text.
        for (qsizetype place : edited)
            for (qsizetype p = qMax(qsizetype(0), place - apart);
                 p <= qMin(memo->textLength(), place + inserted.size() + apart); ++p)
                sampled.append(p);
        for (qsizetype p = 0; p < memo->textLength(); p += 61)
            sampled.append(p);
        sampled.append(memo->textLength());
        // These readings must be taken before the cache is dropped below, since they are the only
        // record of the updated layout.
        QList<long> afterEdits;
        for (qsizetype p : sampled)
            afterEdits.append(xOf(p));

        // Changing the layout cache drops what was laid out
        const long cache = control->SendScintilla(QsciScintillaBase::SCI_GETLAYOUTCACHE);
        control->SendScintilla(QsciScintillaBase::SCI_SETLAYOUTCACHE,
                               long(QsciScintillaBase::SC_CACHE_NONE));
        control->SendScintilla(QsciScintillaBase::SCI_SETLAYOUTCACHE, cache);
        // Both values come from the same control and font, so they must be equal, with no pixel of
        // tolerance.
        for (qsizetype i = 0; i < sampled.size(); ++i)
            QVERIFY2(xOf(sampled[i]) == afterEdits[i],
                     qPrintable(QStringLiteral("at %1: %2 after the edits, %3 laid out whole")
                                    .arg(sampled[i])
                                    .arg(afterEdits[i])
                                    .arg(xOf(sampled[i]))));
    }

    void unstyledTextCountsAsStyled()
    {
        QsciScintillaBase *control = memo->scintilla();
        // The repaint is synchronous, so styling done while painting has finished when the styled
        // end is compared with the text length.
        const auto styledToEnd = [control] {
            control->repaint();
            return control->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED)
                == control->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        };
        // The window must be on screen first, since repainting a hidden widget does nothing.
        QVERIFY(QTest::qWaitForWindowExposed(memo));
        memo->setMemoText(QString(5000, u'x'));
        QVERIFY(styledToEnd());
        // Scintilla moves its styled end back to the place of an edit, so a single key is enough
        // to require that it reaches the end of the text again.
        QTest::keyClick(memo, Qt::Key_Y);
        QVERIFY(styledToEnd());
    }

    void caretRestsWhenLeftAloneAndWakesOnInput()
    {
        // A flash time of zero or less means that blinking is switched off for the whole desktop,
        // so there would be nothing to see stopping.
        if (QApplication::cursorFlashTime() <= 0)
            QSKIP("the caret does not blink on this desktop");
        // The short delay lets the caret come to rest well inside the two seconds that each wait
        // below allows.
        memo->setCaretRestDelay(50);
        memo->activateWindow();
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_A);
        QVERIFY(memo->caretBlinks());
        QTRY_VERIFY_WITH_TIMEOUT(!memo->caretBlinks(), 2000);
        QTest::keyClick(memo, Qt::Key_B);
        // This is checked straight after the key, before the new delay can run out: input must
        // wake the caret at once and start the wait afresh.
        QVERIFY(memo->caretBlinks());
        QTRY_VERIFY_WITH_TIMEOUT(!memo->caretBlinks(), 2000);
        QTest::mouseClick(memo->textArea(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(memo->caretBlinks());
    }

    // The control counts the caret's column only for a receiver of the signal that reports
    // it; one that listens still gets it.
    void caretColumnStillReachesItsListener()
    {
        memo->setMemoText(QStringLiteral("abc\r\ndef"));
        auto *control = static_cast<QsciScintilla *>(memo->scintilla());
        QSignalSpy moves(control, &QsciScintilla::cursorPositionChanged);
        memo->setSelectionStart(7);
        QCoreApplication::processEvents();
        QVERIFY(!moves.isEmpty());
        QCOMPARE(moves.last().at(0).toInt(), 1);
        QCOMPARE(moves.last().at(1).toInt(), 2);
    }

private:
    // Markup, words, wide characters and accents in an order that does not repeat, as in a
    // real page (where the pieces laid out after an edit meet those laid out before)
    static QString editedLine(qsizetype length)
    {
        const QString words[] = {
            QStringLiteral("<p class=\"x\">"),
            QStringLiteral("</p>"),
            QStringLiteral("Text"),
            QStringLiteral("漢字"),
            QStringLiteral("and"),
            QStringLiteral("かな,"),
            QStringLiteral("café."),
            QStringLiteral("a"),
            QStringLiteral("<b>bold</b>"),
            QStringLiteral("longer-word"),
        };
        // The seed is fixed, so the same length always gives the same text and a failing place can
        // be found again.
        QRandomGenerator pick(20);
        QString line;
        // Whole words are added until the length is reached, so the result may be up to 13 units
        // longer than asked. It has no line end, which makes it a single line in the memo.
        while (line.size() < length)
            line += words[pick.bounded(int(std::size(words)))] + u' ';
        return line;
    }

    Memo *memo = nullptr;
};

KRO_TEST(MemoTest)
#include "tst_memo.moc"
