// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/HtmlCheck.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <memory>

namespace HtmlCheck {
namespace {

// Given to a page without a DOCTYPE, on its first line so that no line number moves; the
// columns of that line's messages are taken back by its length.
constexpr char Transitional[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">";

struct Collector
{
    Report report;
    qsizetype limit;
    int firstLineShift;
};

Bool TIDY_CALL collect(TidyMessage message)
{
    auto *collector = static_cast<Collector *>(tidyGetAppData(tidyGetMessageDoc(message)));
    Kind kind;
    switch (tidyGetMessageLevel(message)) {
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        kind = Kind::Error;
        ++collector->report.errors;
        break;
    case TidyWarning:
        kind = Kind::Warning;
        ++collector->report.warnings;
        break;
    case TidyInfo:
    case TidyAccess:
        // Notes on the whole page are tidy's view of it ("Document content looks like
        // HTML 4.01"), not findings.
        if (tidyGetMessageLine(message) <= 0)
            return no;
        kind = Kind::Info;
        break;
    default:
        // Configuration notes and tidy's own summaries say nothing about the page.
        return no;
    }
    Report &report = collector->report;
    if (report.messages.size() >= collector->limit) {
        ++report.notListed;
        return no;
    }
    Message found;
    found.line = qMax(0, tidyGetMessageLine(message));
    found.column = qMax(0, tidyGetMessageColumn(message));
    if (found.line == 1 && found.column > collector->firstLineShift)
        found.column -= collector->firstLineShift;
    found.kind = kind;
    found.text = QString::fromUtf8(tidyGetMessage(message));
    report.messages.append(found);
    return no;
}

// Whether the page declares its own DOCTYPE before its first element.
bool hasDoctype(const QByteArray &text)
{
    qsizetype at = 0;
    while (true) {
        at = text.indexOf('<', at);
        if (at < 0)
            return false;
        if (text.mid(at, 4) == "<!--") {
            const qsizetype end = text.indexOf("-->", at + 4);
            if (end < 0)
                return false;
            at = end + 3;
            continue;
        }
        if (text.mid(at, 2) == "<?") {
            ++at;
            continue;
        }
        return text.mid(at, 9).toUpper() == "<!DOCTYPE";
    }
}

} // namespace

Report check(const QByteArray &documentUtf8, qsizetype limit)
{
    Collector collector { {}, limit, 0 };
    std::unique_ptr<std::remove_pointer_t<TidyDoc>, void (*)(TidyDoc)> doc(tidyCreate(),
                                                                           &tidyRelease);
    tidySetAppData(doc.get(), &collector);
    tidySetMessageCallback(doc.get(), &collect);
    tidyOptSetBool(doc.get(), TidyQuiet, yes);
    tidyOptSetBool(doc.get(), TidyShowWarnings, yes);
    tidyOptSetBool(doc.get(), TidyShowInfo, yes);
    tidyOptSetInt(doc.get(), TidyShowErrors, INT_MAX);
    tidyOptSetBool(doc.get(), TidyShowMarkup, no);
    tidyOptSetBool(doc.get(), TidyMark, no);
    // A tab is one column, as the page counts it.
    tidyOptSetInt(doc.get(), TidyTabSize, 1);
    tidySetInCharEncoding(doc.get(), "utf8");
    // Messages go to the collector only, never to standard error.
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(doc.get(), &errors);

    QByteArray input;
    const QByteArray *text = &documentUtf8;
    if (!hasDoctype(documentUtf8)) {
        input = Transitional + documentUtf8;
        collector.firstLineShift = int(sizeof Transitional - 1);
        text = &input;
    }
    TidyBuffer source;
    tidyBufInit(&source);
    tidyBufAttach(&source, reinterpret_cast<byte *>(const_cast<char *>(text->constData())),
                  uint(text->size()));
    tidyParseBuffer(doc.get(), &source);
    tidyCleanAndRepair(doc.get());
    tidyRunDiagnostics(doc.get());
    tidyBufDetach(&source);
    tidyBufFree(&errors);
    return collector.report;
}

} // namespace HtmlCheck
