// SPDX-License-Identifier: GPL-3.0-or-later
// Strips the tags from a 5 MB selection of typical markup in a 50 MB page, and compares the
// time with writing the same lines back into the memo unchanged. A selection of a fifth of
// the size and a page of a fifth of the size show what the time grows with.

#include "PageBench.h"
#include "app/Application.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

const PageCommand &stripTagsCommand()
{
    for (const PageCommand *command : commandTable()) {
        if (command->item && !qstrcmp(command->item, "stripTagsItem"))
            return *command;
    }
    qFatal("no strip tags command");
}

// About 85 characters a line, three in four lines with markup.
QString typicalPage(qsizetype bytes)
{
    const QString lines[] = {
        QStringLiteral(
            "<P>The <B>quick</B> brown fox jumps over the <I>lazy</I> dog, again and again."),
        QStringLiteral(
            "<A HREF=\"page.html#part\">Read the next part</A> of the story here, or go back."),
        QStringLiteral(
            "Plain text without any markup at all, just words on a line of ordinary length."),
        QStringLiteral(
            "<LI><FONT SIZE=+1>Item</FONT> with <CODE>code</CODE> and an &amp; entity<BR>"),
    };
    QString text;
    text.reserve(bytes + 100);
    for (qsizetype i = 0; text.size() < bytes; ++i)
        text += lines[i % 4] + QStringLiteral("\r\n");
    return text;
}

struct Run
{
    double stripMs;
    double writeBackMs;
    double perLineWriteMs;
    qsizetype lines;
};

// Selects selectionBytes from the middle of a page of pageBytes, then strips it; the same
// lines of a fresh copy of the page are then written back unchanged.
Run measure(MainWindow &frame, qsizetype pageBytes, qsizetype selectionBytes)
{
    const QString text = typicalPage(pageBytes);
    auto *page = frame.newPage();
    Memo &memo = *page->memo;
    memo.setMemoText(text);
    const qsizetype firstLine = memo.lineCount() / 2;
    const qsizetype start = memo.lineIndex(firstLine);
    const qsizetype lastLine = memo.lineFromChar(start + selectionBytes);
    const qsizetype length = memo.lineIndex(lastLine) - start;

    memo.setSelectionStart(start);
    memo.setSelectionLength(length);
    QElapsedTimer timer;
    timer.start();
    page->runCommand(stripTagsCommand());
    const double stripMs = timer.nsecsElapsed() / 1e6;

    // Writing the same lines back unchanged, in one edit as the strip does.
    memo.setMemoText(text);
    timer.start();
    memo.setSelectionStart(start);
    memo.setSelectionLength(length);
    memo.replaceSelectedText(memo.selectedText());
    const double writeBackMs = timer.nsecsElapsed() / 1e6;

    // And one edit per line, for a sample of the lines: each edit costs in proportion to its
    // distance from the start of the text.
    constexpr qsizetype Sample = 20;
    timer.start();
    for (qsizetype line = firstLine; line < firstLine + Sample; ++line)
        memo.replaceLine(line, memo.lineText(line));
    const double perLineMs = timer.nsecsElapsed() / 1e6 / Sample;

    memo.setModified(false);
    page->closePage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return { stripMs, writeBackMs, perLineMs, lastLine - firstLine };
}

void report(MainWindow &frame, const char *what, qsizetype pageBytes, qsizetype selectionBytes)
{
    const Run run = measure(frame, pageBytes, selectionBytes);
    std::printf("%-30s %6lld lines: strip %8.1f ms, write back %8.1f ms (ratio %.2f); "
                "one edit per line %.2f ms a line\n",
                what, static_cast<long long>(run.lines), run.stripMs, run.writeBackMs,
                run.stripMs / run.writeBackMs, run.perLineWriteMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application::prepare();
    {
        BenchFrame bench;
        constexpr qsizetype MB = 1 << 20;
        report(bench.window(), "5 MB selection in 50 MB page", 50 * MB, 5 * MB);
        report(bench.window(), "1 MB selection in 50 MB page", 50 * MB, 1 * MB);
        report(bench.window(), "5 MB selection in 10 MB page", 10 * MB, 5 * MB);
    }
    Application::finish();
    return 0;
}
