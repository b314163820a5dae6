// SPDX-License-Identifier: GPL-3.0-or-later
// Times typing and caret moves at the end of a large page: each keystroke goes through the
// page's whole change handling (status line, save timer, recovery), as when the user types;
// then typing in the middle with the repaint that follows each key, uncoloured and coloured,
// beside the bare edit control typed in the same way, which is the floor.
#include "PageBench.h"
#include "pages/Recovery.h"

#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace {

// The recovery file's inode: each write replaces the file, so a new one means a new snapshot.
ino_t snapshotInode(const PageWindow &page)
{
    struct stat st;
    const QString file = page.recovery->recoveryFile();
    return !file.isEmpty() && ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Lets the event loop run, as between a user's keys, until the clock reaches until; gives the
// longest pass of the loop meanwhile (a timer's work, such as a snapshot after a pause).
double idleUntil(const QElapsedTimer &clock, qint64 until)
{
    double longest = 0;
    while (clock.elapsed() < until) {
        QElapsedTimer pass;
        pass.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = std::max(longest, double(pass.nsecsElapsed()) / 1e6);
    }
    return longest;
}

constexpr qint64 KeyIntervalMs = 50;

// A steady typist's keys, one every KeyIntervalMs, each timed with its change handling and
// repaint, the event loop running between them; afterKey runs after each key, untimed.
// Gives each key's milliseconds, and in longestPass the longest pass of the loop between.
template<typename AfterKey>
std::vector<double> typeInRhythm(QWidget &target, int count, double &longestPass, AfterKey afterKey)
{
    const auto drawn = [] { QCoreApplication::processEvents(); };
    std::vector<double> keys;
    QElapsedTimer clock;
    clock.start();
    for (int key = 0; key < count; ++key) {
        longestPass = std::max(longestPass, idleUntil(clock, key * KeyIntervalMs));
        keys.push_back(millisecondsPerKey(target, Qt::Key_D, QStringLiteral("d"), 1, drawn));
        afterKey();
    }
    return keys;
}

// The milliseconds of keys from first to last (within keys), as a list.
QString keyList(const std::vector<double> &keys, qsizetype first, qsizetype last)
{
    QString list;
    for (qsizetype k = std::max<qsizetype>(0, first);
         k <= std::min<qsizetype>(qsizetype(keys.size()) - 1, last); ++k)
        list += QStringLiteral(" %1").arg(keys[size_t(k)], 0, 'f', 2);
    return list;
}

// Six seconds of typing in the middle of the page, then none: the median and slowest key
// (the snapshots taken meanwhile included) and the keys around the slowest, the keys before
// the first snapshot was found written (one of them handed it to the writer), the longest
// pass of the event loop between keys, when the first snapshot was written after the first
// key, and how long after the last key its snapshot was written.
void continuousTyping(PageWindow &page, const char *file)
{
    Memo &memo = *page.memo;
    memo.setSelectionStart(memo.textLength() / 2);
    drawPage(memo);
    QElapsedTimer clock;
    clock.start();
    double longestPass = 0;
    qint64 firstWritten = -1;
    qsizetype writtenAfter = -1;
    qsizetype typedKeys = 0;
    const ino_t before = snapshotInode(page);
    const std::vector<double> keys = typeInRhythm(memo, 6000 / KeyIntervalMs, longestPass, [&] {
        if (firstWritten < 0 && snapshotInode(page) != before) {
            firstWritten = clock.elapsed();
            writtenAfter = typedKeys;
        }
        ++typedKeys;
    });
    const qint64 lastKey = clock.elapsed();
    const ino_t typed = snapshotInode(page);
    while (snapshotInode(page) == typed && clock.elapsed() < lastKey + 10000)
        longestPass = std::max(longestPass, idleUntil(clock, clock.elapsed() + 5));
    const auto slowest = std::max_element(keys.begin(), keys.end()) - keys.begin();
    std::printf(
        "%s: continuous typing with its repaint, median key %.2f ms, slowest %.1f ms "
        "(%lld ms in; keys around it:%s ms); keys up to the first snapshot's being "
        "found written:%s ms; longest pass between keys %.1f ms; first snapshot "
        "written %lld ms after the first key; the last key's %lld ms after it\n",
        file, median(keys), keys[size_t(slowest)], static_cast<long long>(slowest * KeyIntervalMs),
        qPrintable(keyList(keys, slowest - 2, slowest + 2)),
        qPrintable(keyList(keys, writtenAfter - 4, writtenAfter)), longestPass,
        static_cast<long long>(firstWritten), static_cast<long long>(clock.elapsed() - lastKey));
}

// The bare edit control in an MDI child of a plain frame, as bare_memo shows it, in the sizes
// of the page and its frame, holding the page's text in the page's font, with neither
// colouring nor the page's change handling.
class BareControl
{
public:
    explicit BareControl(const PageWindow &page)
    {
        const Memo &memo = *page.memo;
        auto *area = new QMdiArea(&frame);
        frame.setCentralWidget(area);
        editor = new QsciScintilla;
        area->addSubWindow(editor)->resize(page.subWindow()->size());
        editor->setFont(memo.findChild<QsciScintilla *>()->font());
        // Set up as the page sets up its control: no margins, the text styled by the plain
        // lexer rather than left for a container that never styles it, and no notices after
        // a change, which make the control's accessibility support count the characters up
        // to the change on every key.
        for (int margin = 0; margin < 5; ++margin)
            editor->setMarginWidth(margin, 0);
        editor->SendScintilla(QsciScintilla::SCI_SETLEXER, long(QsciScintilla::SCLEX_NULL));
        editor->SendScintilla(
            QsciScintilla::SCI_SETMODEVENTMASK,
            long(QsciScintilla::SC_MOD_BEFOREINSERT | QsciScintilla::SC_MOD_BEFOREDELETE));
        QByteArray text;
        memo.appendDocumentTo(text);
        editor->SendScintilla(QsciScintilla::SCI_SETCODEPAGE, QsciScintilla::SC_CP_UTF8);
        editor->SendScintilla(QsciScintilla::SCI_APPENDTEXT, long(text.size()), text.constData());
        editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, long(text.size() / 2));
        frame.resize(memo.window()->size());
    }

    QWidget &window() { return frame; }
    QsciScintilla &control() { return *editor; }

private:
    QMainWindow frame;
    QsciScintilla *editor = nullptr;
};

// Brings the window to the front with the keyboard focus, as the user's typing finds it.
void activate(QWidget &window, QWidget &focus)
{
    window.show();
    window.raise();
    window.activateWindow();
    focus.setFocus();
    QElapsedTimer clock;
    clock.start();
    while (QApplication::activeWindow() != &window && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    // Recovery files go to a folder of the run's own.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    return measurePages(argc, argv, [](PageWindow &page, const char *file, double) {
        continuousTyping(page, file);
        Memo &memo = *page.memo;
        memo.setSelectionStart(memo.textLength());
        const double typing = millisecondsPerKey(memo, Qt::Key_A, QStringLiteral("a"), 200);
        const double moving = millisecondsPerKey(memo, Qt::Key_Left, QString(), 200);
        const double middle = [&] {
            memo.setSelectionStart(memo.textLength() / 2);
            return millisecondsPerKey(memo, Qt::Key_B, QStringLiteral("b"), 200);
        }();
        // The same with the repaint that follows each key, as the user sees it, in rounds
        // that take turns with the bare control, so that a busy machine weighs on both alike.
        const auto drawn = [] { QCoreApplication::processEvents(); };
        BareControl bare(page);
        std::vector<double> painted[2];
        std::vector<double> floor;
        constexpr int Rounds = 7;
        constexpr int KeysPerRound = 100;
        for (int round = 0; round < Rounds; ++round) {
            activate(*memo.window(), memo);
            for (const bool coloured : { false, true }) {
                memo.setColouring(coloured);
                memo.setSelectionStart(memo.textLength() / 2);
                drawPage(memo);
                painted[coloured].push_back(
                    millisecondsPerKey(memo, Qt::Key_D, QStringLiteral("d"), KeysPerRound, drawn));
            }
            activate(bare.window(), bare.control());
            floor.push_back(millisecondsPerKey(bare.control(), Qt::Key_D, QStringLiteral("d"),
                                               KeysPerRound, drawn));
        }
        double barePass = 0;
        const double bareRhythm
            = median(typeInRhythm(bare.control(), 2000 / KeyIntervalMs, barePass, [] {}));
        bare.window().hide();
        activate(*memo.window(), memo);
        // The GUI thread's share of keeping the recovery file: the snapshot handed to the
        // writer. The write itself runs on the writer's thread.
        // Between keys the event loop runs, and with it the writer is asked to make the
        // snapshots' memory ready; the snapshots then reuse it.
        QCoreApplication::processEvents();
        Recovery::flush();
        QElapsedTimer clock;
        double snapshot[2] = {};
        double written = 0;
        for (double &taken : snapshot) {
            clock.start();
            page.recovery->writeNow();
            taken = double(clock.nsecsElapsed()) / 1e6;
            clock.restart();
            Recovery::flush();
            written = double(clock.nsecsElapsed()) / 1e6;
            memo.replaceSelectedText(QStringLiteral("c"));
        }
        std::printf("%s: typing at the end %.3f ms/key, caret left %.3f ms/key, typing in the "
                    "middle %.3f ms/key, with its repaint (median of %d rounds) %.3f ms/key "
                    "uncoloured, %.3f ms/key coloured, the bare control %.3f ms/key; recovery "
                    "snapshot %.1f ms first, %.1f ms later (written in the background in "
                    "%.0f ms); the bare control typed as in the continuous typing, median key "
                    "%.2f ms\n",
                    file, typing, moving, middle, Rounds, median(painted[false]),
                    median(painted[true]), median(floor), snapshot[0], snapshot[1], written,
                    bareRhythm);
    });
}
