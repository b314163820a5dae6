// SPDX-License-Identifier: GPL-3.0-or-later
//
// The link check and find in files over a generated site, timed on the thread pool the
// program uses, with the faults the generator planted compared against what was found.
//   bench_sitecheck generate DIR PAGES KB   writes the site and DIR.planted, the faults
//   bench_sitecheck check DIR [THREADS]     checks DIR; with DIR.planted beside it, compares
//   bench_sitecheck find DIR TEXT [THREADS] finds TEXT in every page of DIR ("re:TEXT" for a
//                                          regular expression)
#include "site/FileReplace.h"
#include "site/FileSearch.h"
#include "site/FolderWalk.h"
#include "site/LinkCheck.h"
#include "site/PageFileText.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <QThreadPool>
#include <QtConcurrent>

#include <cstdio>
#include <sys/resource.h>

namespace {

// ru_maxrss is in kilobytes on Linux, hence the division. It is the peak of the whole process so
// far and never falls.
long peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Page 1234 becomes d012/p01234.htm. The folder part must be formed as generate forms its folder
// names, and the whole path must equal the relative path that check builds for a problem.
QString pageName(int page)
{
    return QStringLiteral("d%1/p%2.htm")
        .arg(page / 100, 3, 10, QChar(u'0'))
        .arg(page, 5, 10, QChar(u'0'));
}

// Pages of about kilobytes each, 100 to a folder, every one reachable from index.htm through
// its folder's index; each links to its neighbours and their anchors. Every 97th page links
// to a missing file and every 89th to a missing anchor: the planted faults.
int generate(const QString &root, int pages, int kilobytes)
{
    QDir top(root);
    // Makes the root folder itself, parents included.
    top.mkpath(QStringLiteral("."));
    // The suffix is joined to the root's own name, so the list lies beside the site and not among
    // its pages; check joins it in the same way.
    QFile planted(root + QStringLiteral(".planted"));
    if (!planted.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // Declared after the file, so it is destroyed first and flushes its buffered lines while the
    // file is still open.
    QTextStream faults(&planted);
    QByteArray index = "<html><body>\r\n";
    const QByteArray filler
        = "<p>Hand-written pages keep their text in paragraphs like this one, with a few "
          "<b>bold</b> words and an <i>italic</i> one.</p>\r\n";
    // 250 pages give folders 0 to 2; std::min below ends the last folder's links at page 249.
    for (int folder = 0; folder * 100 < pages; ++folder) {
        const QString name = QStringLiteral("d%1").arg(folder, 3, 10, QChar(u'0'));
        top.mkpath(name);
        index += "<a href=\"" + name.toUtf8() + "/index.htm\">" + name.toUtf8() + "</a>\r\n";
        QByteArray folderIndex = "<html><body>\r\n";
        for (int page = folder * 100; page < std::min(pages, folder * 100 + 100); ++page)
            folderIndex += "<a href=\"../" + pageName(page).toUtf8() + "\">p</a>\r\n";
        QFile file(top.filePath(name + QStringLiteral("/index.htm")));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(folderIndex + "</body></html>\r\n");
    }
    QFile indexFile(top.filePath(QStringLiteral("index.htm")));
    if (!indexFile.open(QIODevice::WriteOnly))
        return 1;
    indexFile.write(index + "</body></html>\r\n");
    for (int page = 0; page < pages; ++page) {
        QByteArray text
            = "<html><head><title>Page</title></head><body>\r\n<a name=\"top\"></a>\r\n";
        // The last page links round to page 0, so every next page exists; a site of one page links
        // to itself.
        const int next = (page + 1) % pages;
        const QByteArray nextRef = "../" + pageName(next).toUtf8();
        int line = 3;
        // The size is tested before each append, so a page ends slightly over the requested size.
        while (text.size() < kilobytes * 1024) {
            text += filler;
            ++line;
            if (line % 20 == 0) {
                text += "<p id=\"s" + QByteArray::number(line) + "\"><a href=\"" + nextRef
                    + "#top\">next</a> <img src=\"../index.htm\"> <a href=\"http://example.org/"
                    + QByteArray::number(line) + "\">web</a></p>\r\n";
                ++line;
            }
        }
        // Page 0 meets both conditions and carries both faults, on successive lines; page 97 has
        // only this one and page 89 only the next.
        if (page % 97 == 0) {
            text += "<a href=\"missing" + QByteArray::number(page) + ".htm\">gone</a>\r\n";
            // Page, line and message, separated by tabs: check compares this text exactly, so a
            // change of wording in the link check's messages must be made here too.
            faults << pageName(page) << '\t' << line << "\tno such file\n";
            ++line;
        }
        if (page % 89 == 0) {
            text += "<a href=\"" + nextRef + "#nowhere\">lost</a>\r\n";
            // The message names the target by its file name alone, without the folder.
            faults << pageName(page) << '\t' << line << "\tno anchor nowhere in "
                   << QFileInfo(pageName(next)).fileName() << '\n';
            ++line;
        }
        text += "</body></html>\r\n";
        QFile file(top.filePath(pageName(page)));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(text);
    }
    return 0;
}

int check(const QString &root)
{
    QElapsedTimer timer;
    timer.start();
    const FolderFiles listed = FolderWalk::filesBelow(root, LinkCheck::pagePatterns());
    const qint64 walked = timer.elapsed();
    // Blocks until the pool has checked every page, so the lambda may hold root by reference.
    const QList<LinkCheck::PageCheck> pages = QtConcurrent::blockingMapped(
        listed.files, [&root](const QString &page) { return LinkCheck::checkPage(root, page); });
    const LinkCheck::Report report = LinkCheck::finish(pages);
    // Counted from the same start as the walk, so the printed check time includes it: walk 0.50 s
    // and check 2.00 s leave 1.50 s for the checking.
    const qint64 total = timer.elapsed();
    // Sizes are read after the clock was, to keep this extra pass over the files out of the
    // figures.
    qint64 bytes = 0;
    for (const QString &file : listed.files)
        bytes += QFileInfo(file).size();
    std::printf("pages %lld, %.0f MB, threads %d: walk %.2f s, check %.2f s; %lld problems, "
                "%lld not checked; peak %ld MB\n",
                qlonglong(report.pages), double(bytes) / (1 << 20),
                QThreadPool::globalInstance()->maxThreadCount(), double(walked) / 1000,
                double(total) / 1000, qlonglong(report.problems.size()),
                qlonglong(report.notChecked), peakMegabytes());
    const QDir top(root);
    // A set, since the order of the problems does not matter; two problems with the same page,
    // line and message count once.
    QSet<QString> found;
    for (const LinkProblem &problem : report.problems)
        found.insert(QStringLiteral("%1\t%2\t%3")
                         .arg(top.relativeFilePath(problem.page))
                         .arg(problem.line)
                         .arg(problem.problem));
    QFile planted(root + QStringLiteral(".planted"));
    // With no list to compare against, the problems are printed and the result is 0 however many
    // there are.
    if (!planted.open(QIODevice::ReadOnly)) {
        for (const LinkProblem &problem : report.problems)
            std::printf("%s:%d: %s: %s\n", qPrintable(top.relativeFilePath(problem.page)),
                        problem.line, qPrintable(problem.problem), qPrintable(problem.reference));
        return 0;
    }
    QSet<QString> expected;
    for (const QByteArray &line : planted.readAll().split('\n')) {
        // The list ends with a newline, which leaves an empty last piece after the split.
        if (!line.isEmpty())
            expected.insert(QString::fromUtf8(line));
    }
    const QSet<QString> missed = expected - found;
    const QSet<QString> extra = found - expected;
    std::printf("planted %lld: missed %lld, reported beyond them %lld\n",
                qlonglong(expected.size()), qlonglong(missed.size()), qlonglong(extra.size()));
    for (const QString &line : missed)
        std::printf("missed: %s\n", qPrintable(line));
    for (const QString &line : extra)
        std::printf("extra: %s\n", qPrintable(line));
    // Success needs an exact match: a problem reported beyond the planted ones fails the run just
    // as a missed one does.
    return missed.isEmpty() && extra.isEmpty() ? 0 : 1;
}

int find(const QString &root, const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    const FolderFiles listed
        = FolderWalk::filesBelow(root, FolderWalk::patternList(QStringLiteral("*.htm;*.html")));
    // "re:" before the text makes it a regular expression.
    SearchOptions options;
    options.regularExpression = text.startsWith(u"re:");
    // "re:h[1-6]" searches for the expression h[1-6]; without the prefix the text is taken whole.
    options.pattern = options.regularExpression ? text.mid(3) : text;
    const FileSearch search(options);
    // The threads share one const search, while the page and the count belong to each call, so no
    // lock is needed.
    const QList<qsizetype> counts
        = QtConcurrent::blockingMapped(listed.files, [&search](const QString &file) {
              PageFileText page;
              qsizetype count = 0;
              // A file that cannot be read adds no matches but is still among the files printed.
              if (page.read(file))
                  search.findAll(page.document, FileReplace::ListedPerFile, &count);
              return count;
          });
    qsizetype matches = 0;
    for (const qsizetype count : counts)
        matches += count;
    std::printf("find \"%s\": %lld files, %lld matches, %.2f s, threads %d, peak %ld MB\n",
                qPrintable(text), qlonglong(listed.files.size()), qlonglong(matches),
                double(timer.elapsed()) / 1000, QThreadPool::globalInstance()->maxThreadCount(),
                peakMegabytes());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // value gives an empty string when there is no argument, which falls through to the usage
    // text.
    const QString command = args.value(1);
    // Without the argument the pool keeps its default size. Called before the work starts, so that
    // the whole run has the chosen limit.
    const auto threads = [&](int at) {
        if (args.size() > at)
            QThreadPool::globalInstance()->setMaxThreadCount(args.at(at).toInt());
    };
    if (command == u"generate" && args.size() == 5)
        return generate(args.at(2), args.at(3).toInt(), args.at(4).toInt());
    if (command == u"check" && args.size() >= 3) {
        threads(3);
        return check(args.at(2));
    }
    if (command == u"find" && args.size() >= 4) {
        threads(4);
        return find(args.at(2), args.at(3));
    }
    std::fprintf(stderr,
                 "usage: bench_sitecheck generate DIR PAGES KB | check DIR [THREADS] | "
                 "find DIR TEXT [THREADS]\n");
    // Distinct from 1, which means a file that could not be written or a comparison that failed.
    return 2;
}
