// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a help file: parsing and showing every topic end, the links of the shown
// topics lead to topics that exist, and no text of the file comes through as markup.
#include "Check.h"
#include "help/HelpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const HelpFile file = parseHelpFile(text);
    for (const HelpTopic &topic : file.topics) {
        const QString html = topicHtml(topic, file);
        FUZZ_CHECK(!html.contains(QStringLiteral("<script")));
        qsizetype at = 0;
        const QString link = QStringLiteral("<a href=\"") + TopicLinkScheme + u':';
        while ((at = html.indexOf(link, at)) >= 0) {
            at += link.size();
            const QString id = html.mid(at, html.indexOf(u'"', at) - at);
            FUZZ_CHECK(file.topic(id));
        }
    }
    matchingKeywords(file.keywords(), text.left(16));
    return 0;
}
