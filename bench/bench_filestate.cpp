// SPDX-License-Identifier: GPL-3.0-or-later
// Times what keeping a large page's file state costs: a recovery snapshot of the page as read
// and of the same page with every second line ended by LF (the writer then works out each
// line's end), and the file watch's look at the page's file after another program only
// touched it (the content digested on a worker thread), with the longest the GUI thread was
// away from its events meanwhile. The page is a copy of the file named, in a folder of its own.
#include "PageBench.h"
#include "pagefile/DurableFile.h"
#include "pages/Recovery.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>

namespace {

double millisecondsSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Every second CR LF made LF.
QByteArray mixedLineEnds(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    bool second = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') {
            second = !second;
            if (!second)
                continue;
        }
        out += bytes.at(i);
    }
    return out;
}

void measure(MainWindow &frame, const QString &path, const char *label)
{
    auto *page = frame.newPage();
    bool ok = false;
    FileCommands::loadPage(path, ok, *page);
    if (!ok)
        return;
    Memo &memo = *page->memo;
    memo.setSelectionStart(memo.textLength() / 3);
    millisecondsPerKey(memo, Qt::Key_D, QStringLiteral("d"), 1);
    // As between keys: the writer makes the snapshot's memory ready first.
    QCoreApplication::processEvents();
    Recovery::flush();
    QElapsedTimer clock;
    clock.start();
    page->recovery->writeNow();
    const double handed = millisecondsSince(clock);
    Recovery::flush();
    const double written = millisecondsSince(clock);

    const FileIdentity before = page->fileFormat.identity;
    QCoreApplication::processEvents();
    clock.restart();
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0);
    qint64 last = 0;
    qint64 longest = 0;
    while (page->fileFormat.identity == before && clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    }
    const bool quiet = !(page->fileFormat.identity == before);
    std::printf("%s: snapshot handed to the writer %.1f ms, written %.1f ms; touched file %s "
                "%lld ms after the touch, longest away from events %lld ms\n",
                label, handed, written, quiet ? "taken quietly" : "NOT taken",
                static_cast<long long>(last), static_cast<long long>(longest));
    memo.setModified(false);
    page->closePage();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PAGE.html\n", argv[0]);
        return 2;
    }
    Application::prepare();
    {
        QTemporaryDir folder;
        QFile source(QString::fromLocal8Bit(argv[1]));
        if (!source.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = source.readAll();
        const QString alike = folder.filePath(QStringLiteral("alike.html"));
        const QString mixed = folder.filePath(QStringLiteral("mixed.html"));
        BenchFrame bench;
        MainWindow &frame = bench.window();
        frame.show();
        for (const auto &[path, content, label] :
             { std::tuple(alike, bytes, "lines ending alike"),
               std::tuple(mixed, mixedLineEnds(bytes), "every second line LF") }) {
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
                return 1;
            out.close();
            measure(frame, path, label);
        }
    }
    Application::finish();
    return 0;
}
