// Strips the tags from a 5 MB selection of typical markup in a 50 MB page, and compares the
// time with writing the same lines back into the memo unchanged. A second selection of a
// fifth of the size and a page of a fifth of the size show what the time grows with.

#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainForm.h"
#include "markup/StripTags.h"
#include "pages/EditingForm.h"
#include "platform/Memo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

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
    qsizetype lines;
};

// Selects selectionBytes from the middle of a page of pageBytes, then strips it; the same
// lines of a fresh copy of the page are then written back unchanged.
Run measure(qsizetype pageBytes, qsizetype selectionBytes)
{
    const QString text = typicalPage(pageBytes);
    auto *page = new TEditingForm(*MainForm);
    Memo &memo = *page->SourcePage;
    memo.setMemoText(text);
    const qsizetype firstLine = memo.lineCount() / 2;
    const qsizetype start = memo.lineIndex(firstLine);
    const qsizetype lastLine = memo.lineFromChar(start + selectionBytes);
    const qsizetype length = memo.lineIndex(lastLine) - start;

    memo.setSelStart(start);
    memo.setSelLength(length);
    QElapsedTimer timer;
    timer.start();
    StripTags1(*page, page, Qt::LeftButton);
    const double stripMs = timer.nsecsElapsed() / 1e6;

    memo.setMemoText(text);
    timer.start();
    {
        Memo::ChangeBatch batch(memo);
        memo.beginUndoAction();
        for (qsizetype line = firstLine; line < lastLine; ++line)
            memo.replaceLine(line, memo.lineText(line));
        memo.endUndoAction();
    }
    const double writeBackMs = timer.nsecsElapsed() / 1e6;

    memo.SetModified(false);
    page->closePage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return { stripMs, writeBackMs, lastLine - firstLine };
}

void report(const char *what, qsizetype pageBytes, qsizetype selectionBytes)
{
    const Run run = measure(pageBytes, selectionBytes);
    std::printf("%-34s page %3lld MB, selection %lld MB (%lld lines): strip %8.1f ms, "
                "write back %8.1f ms, ratio %.2f\n",
                what, static_cast<long long>(pageBytes >> 20),
                static_cast<long long>(selectionBytes >> 20), static_cast<long long>(run.lines),
                run.stripMs, run.writeBackMs, run.stripMs / run.writeBackMs);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application::prepare();
    createForms();
    constexpr qsizetype MB = 1 << 20;
    report("5 MB selection in 50 MB page", 50 * MB, 5 * MB);
    report("1 MB selection in 50 MB page", 50 * MB, 1 * MB);
    report("5 MB selection in 10 MB page", 10 * MB, 5 * MB);
    destroyForms();
    Application::finish();
    return 0;
}
