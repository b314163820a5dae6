// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

// Turns help text into topics, and a topic into HTML for the viewer. Parser takes the lines in one
// pass and checks the links only afterwards, so a link may name a topic further down. Mistakes are
// gathered in errors and do not stop the parsing. The lookups scan topics from the front and
// return pointers into that list, which hold only while the HelpFile lives and its list is
// unchanged. topicHtml() splits a body into blocks and leaves the text inside each to
// inlineHtml().
const QString ContentsId = QStringLiteral("contents");

// An empty id fails too. Since no other characters pass, an id can stand in a "topic:<id>" link
// without escaping.
bool isValidId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return pattern.match(id).hasMatch();
}

QString lineError(int line, const QString &message)
{
    return QStringLiteral("line %1: %2").arg(line).arg(message);
}

// "[[target|text]]" or "[[target]]": the target of every link in a line.
QStringList linkTargets(const QString &line)
{
    QStringList targets;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = line.indexOf(QLatin1String("[["), from);
        if (open < 0)
            break;
        // An opening "[[" without its "]]" ends the scan, and the targets found before it are
        // kept: "[[a|b]] or [[c" gives just "a".
        const qsizetype close = line.indexOf(QLatin1String("]]"), open + 2);
        if (close < 0)
            break;
        const QString inner = line.mid(open + 2, close - open - 2);
        targets.append(inner.section(QLatin1Char('|'), 0, 0).trimmed());
        from = close + 2;
    }
    return targets;
}

// Builds the topics line by line and notes what it has to skip.
class Parser
{
public:
    HelpFile parse(const QString &text)
    {
        QString source = text;
        // A byte order mark left in place would hide an '@' or '#' that begins the first line.
        if (source.startsWith(QChar(0xFEFF)))
            source.remove(0, 1);
        // "\r\n" stands first so that the pair counts as one line end; otherwise the line numbers
        // in the errors would run ahead.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        const QStringList lines = source.split(lineEnd);
        for (int i = 0; i < lines.size(); ++i)
            takeLine(i + 1, lines.at(i));
        // No @topic follows the last topic to close it, so it is stored here, before the link
        // check looks for it.
        finishTopic();
        checkLinks();
        // A member is not moved out by a plain return. The parser has given its result away after
        // this and serves for one text only.
        return std::move(file);
    }

private:
    // SkippingTopic follows a bad or repeated id: lines and directives are dropped without further
    // errors until the next @topic.
    enum class State { OutsideTopic, InTopic, SkippingTopic };

    void takeLine(int number, QString line)
    {
        // A line of blanks becomes empty here, which finishTopic() relies on when it trims the
        // body.
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        // Comment lines vanish even inside a body, so they do not end a paragraph. The '#' must be
        // the first character of the line.
        if (line.startsWith(QLatin1Char('#')))
            return;
        if (line.startsWith(QLatin1Char('@'))) {
            takeDirective(number, line);
            return;
        }
        switch (state) {
        case State::OutsideTopic:
            if (!line.trimmed().isEmpty())
                file.errors.append(lineError(number, QStringLiteral("text outside a topic")));
            return;
        case State::SkippingTopic:
            return;
        case State::InTopic:
            // The line goes in with its backslash and even when empty, as topicHtml() needs both:
            // one to tell text from markup, the other to end blocks.
            current.body.append(line);
            for (const QString &target : linkTargets(line))
                links.append({ number, target });
            return;
        }
    }

    void takeDirective(int number, const QString &line)
    {
        // For "@title Line breaks" the name is "title", and the value starts after its 5 letters
        // and the '@', at position 6. Only a space ends the name.
        const QString name = line.section(QLatin1Char(' '), 0, 0).mid(1);
        const QString value = line.mid(name.size() + 1).trimmed();
        // This comes before the state checks because @topic is the way out of both other states.
        if (name == QLatin1String("topic")) {
            startTopic(number, value);
            return;
        }
        if (state == State::SkippingTopic)
            return;
        if (state == State::OutsideTopic) {
            file.errors.append(lineError(number, QStringLiteral("@%1 outside a topic").arg(name)));
            return;
        }
        if (name == QLatin1String("title")) {
            if (value.isEmpty())
                file.errors.append(lineError(number, QStringLiteral("empty title")));
            else
                current.title = value;
        } else if (name == QLatin1String("context")) {
            takeContext(number, value);
        } else if (name == QLatin1String("keywords")) {
            // Several @keywords lines add up, and empty pieces drop out: "heading; ; line break"
            // gives two keywords.
            for (const QString &keyword : value.split(QLatin1Char(';'))) {
                if (!keyword.trimmed().isEmpty())
                    current.keywords.append(keyword.trimmed());
            }
        } else {
            file.errors.append(lineError(number, QStringLiteral("unknown @%1").arg(name)));
        }
    }

    // Numbers are unique over the whole file, and the first topic to claim one keeps it. A
    // rejected number costs the topic nothing else; its title and text still count.
    void takeContext(int number, const QString &value)
    {
        bool ok = false;
        const int context = value.toInt(&ok);
        if (!ok || context < 0) {
            file.errors.append(lineError(number, QStringLiteral("bad context \"%1\"").arg(value)));
        } else if (contexts.contains(context)) {
            file.errors.append(
                lineError(number, QStringLiteral("context %1 given twice").arg(context)));
        } else {
            contexts.insert(context);
            current.context = context;
        }
    }

    void startTopic(int number, const QString &id)
    {
        // The open topic has to be stored before current is overwritten below.
        finishTopic();
        if (!isValidId(id)) {
            file.errors.append(lineError(number, QStringLiteral("bad topic id \"%1\"").arg(id)));
            state = State::SkippingTopic;
        } else if (ids.contains(id)) {
            file.errors.append(
                lineError(number, QStringLiteral("topic \"%1\" given twice").arg(id)));
            state = State::SkippingTopic;
        } else {
            ids.insert(id);
            current = {};
            current.id = id;
            currentLine = number;
            state = State::InTopic;
        }
    }

    // Stores the open topic, if there is one, so callers need not check the state first.
    void finishTopic()
    {
        if (state != State::InTopic)
            return;
        if (current.title.isEmpty()) {
            // Only the end of a topic shows that the title is missing, so the error names the line
            // of its @topic. The id then stands in as the title.
            file.errors.append(lineError(
                currentLine, QStringLiteral("topic \"%1\" has no title").arg(current.id)));
            current.title = current.id;
        }
        // Empty lines go from both ends only: "", "One", "", "Two", "" becomes "One", "", "Two".
        while (!current.body.isEmpty() && current.body.front().isEmpty())
            current.body.removeFirst();
        while (!current.body.isEmpty() && current.body.back().isEmpty())
            current.body.removeLast();
        file.topics.append(std::move(current));
        // A moved-from topic has no dependable contents, so it is reset.
        current = {};
        state = State::OutsideTopic;
    }

    // Only reports: the link stays in the body and inlineHtml() shows it as plain text. These
    // errors follow all the others, so the list is not in line order throughout.
    void checkLinks()
    {
        for (const auto &[number, target] : std::as_const(links)) {
            if (!file.topic(target))
                file.errors.append(
                    lineError(number, QStringLiteral("link to unknown topic \"%1\"").arg(target)));
        }
    }

    struct Link
    {
        int line;
        QString target;
    };

    HelpFile file;
    HelpTopic current;
    int currentLine = 0;
    State state = State::OutsideTopic;
    QSet<QString> ids;
    QSet<int> contexts;
    QList<Link> links;
};

// Drops one backslash at most: "\@home" gives "@home".
QString escapedLine(const QString &line)
{
    return line.startsWith(QLatin1Char('\\')) ? line.mid(1) : line;
}

// Bold runs and links of one block of text, in one pass: the closing "]]" found for one
// "[[" serves every later "[[" before it, and once none is left no further search runs.
QString inlineHtml(const QString &text, const HelpFile &file)
{
    const QStringView view(text);
    QString html;
    bool bold = false;
    qsizetype plainFrom = 0;
    qsizetype close = -1;
    bool closeLeft = true;
    // Writes the waiting plain text, escaped, so that '<' or '&' in a help file shows as itself.
    // It has to run before a tag is added, or the text would land behind the tag.
    auto flushPlain = [&](qsizetype upTo) {
        html += view.sliced(plainFrom, upTo - plainFrom).toString().toHtmlEscaped();
    };
    qsizetype i = 0;
    while (i + 1 < view.size()) {
        const QStringView pair = view.sliced(i, 2);
        // Each "**" flips bold: "a **b** c" gives "a <b>b</b> c".
        if (pair == u"**") {
            flushPlain(i);
            html += bold ? QStringLiteral("</b>") : QStringLiteral("<b>");
            bold = !bold;
            i += 2;
            plainFrom = i;
            continue;
        }
        if (pair == u"[[" && closeLeft) {
            // A close before the text of this link is used up, and the -1 at the start counts as
            // such. When no "]]" is left, this and every later "[[" stays plain text.
            if (close < i + 2) {
                close = view.indexOf(u"]]", i + 2);
                closeLeft = close >= 0;
            }
            if (closeLeft) {
                flushPlain(i);
                const QString inner = view.sliced(i + 2, close - i - 2).toString();
                const QString id = inner.section(QLatin1Char('|'), 0, 0).trimmed();
                const HelpTopic *target = file.topic(id);
                // Everything after the first '|' is the text, further bars included. Without a bar
                // the target's title shows, or the bare id when the topic is unknown.
                const QString shown = inner.contains(QLatin1Char('|'))
                    ? inner.section(QLatin1Char('|'), 1).trimmed()
                    : (target ? target->title : id);
                // The id belongs to a known topic and so needs no escaping. The three values go in
                // with one arg() call, so a "%1" in the shown text is not taken for a place to
                // fill.
                if (target)
                    html += QStringLiteral("<a href=\"%1:%2\">%3</a>")
                                .arg(TopicLinkScheme, id, shown.toHtmlEscaped());
                else
                    html += shown.toHtmlEscaped();
                i = close + 2;
                plainFrom = i;
                continue;
            }
        }
        ++i;
    }
    // Also covers the last character, which the loop never reaches because it needs a pair.
    flushPlain(view.size());
    // Bold left open ends with its block, so the tags stay balanced.
    if (bold)
        html += QStringLiteral("</b>");
    return html;
}

} // namespace

const HelpTopic *HelpFile::topic(const QString &id) const
{
    const auto found = std::find_if(topics.cbegin(), topics.cend(),
                                    [&](const HelpTopic &t) { return t.id == id; });
    return found == topics.cend() ? nullptr : &*found;
}

// A topic without a context compares unequal to every number, so it is never found here.
const HelpTopic *HelpFile::topicForContext(int context) const
{
    const auto found = std::find_if(topics.cbegin(), topics.cend(),
                                    [&](const HelpTopic &t) { return t.context == context; });
    return found == topics.cend() ? nullptr : &*found;
}

const HelpTopic *HelpFile::contents() const
{
    if (const HelpTopic *named = topic(ContentsId))
        return named;
    return topics.isEmpty() ? nullptr : &topics.front();
}

// The first spelling in the file wins: "Printing" followed by "printing" lists only "Printing".
QStringList HelpFile::keywords() const
{
    QStringList all;
    QSet<QString> seen;
    for (const HelpTopic &t : topics) {
        for (const QString &keyword : t.keywords) {
            if (!seen.contains(keyword.toCaseFolded())) {
                seen.insert(keyword.toCaseFolded());
                all.append(keyword);
            }
        }
    }
    std::sort(all.begin(), all.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return all;
}

QList<const HelpTopic *> HelpFile::topicsForKeyword(const QString &keyword) const
{
    QList<const HelpTopic *> found;
    for (const HelpTopic &t : topics) {
        // The whole keyword has to match, not just its beginning, and a topic that repeats it is
        // still added once.
        if (t.keywords.contains(keyword, Qt::CaseInsensitive))
            found.append(&t);
    }
    return found;
}

HelpFile parseHelpFile(const QString &text)
{
    return Parser().parse(text);
}

// An empty file gives an empty text, not nothing; a directory or a missing path gives nothing.
std::optional<QString> readHelpText(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

QStringList matchingKeywords(const QStringList &keywords, const QString &typed)
{
    const QString key = typed.trimmed();
    if (key.isEmpty())
        return keywords;
    static const QRegularExpression wordBreak(QStringLiteral("[^\\w]+"));
    QStringList matches;
    for (const QString &keyword : keywords) {
        // Both tests are needed: "bre" finds "line break" by its second word, while "line br"
        // matches no single word and is found only by the start of the whole keyword.
        const bool matched = keyword.startsWith(key, Qt::CaseInsensitive)
            || std::ranges::any_of(keyword.split(wordBreak, Qt::SkipEmptyParts),
                                   [&](const QString &word) {
                                       return word.startsWith(key, Qt::CaseInsensitive);
                                   });
        if (matched)
            matches.append(keyword);
    }
    return matches;
}

// Walks the lines with one open block at a time: "- a", "b", "", "c" gives a list with the item "a
// b", then the paragraph "c".
QString topicHtml(const HelpTopic &topic, const HelpFile &file)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(topic.title.toHtmlEscaped());
    QString block; // the paragraph or list item being gathered
    enum class Block { None, Paragraph, Item } kind = Block::None;
    bool inList = false;

    const auto endBlock = [&] {
        if (kind == Block::Paragraph)
            html += QStringLiteral("<p>%1</p>").arg(inlineHtml(block, file));
        else if (kind == Block::Item)
            html += QStringLiteral("<li>%1</li>").arg(inlineHtml(block, file));
        block.clear();
        kind = Block::None;
    };
    const auto endList = [&] {
        // The item has to be written before the list around it is closed.
        endBlock();
        if (inList)
            html += QStringLiteral("</ul>");
        inList = false;
    };
    const auto append
        = [&](const QString &text) { block += block.isEmpty() ? text : QLatin1Char(' ') + text; };

    for (const QString &raw : topic.body) {
        // Markup is recognised on the raw line, so "\- x" is not an item but the text "- x".
        const QString line = escapedLine(raw);
        if (raw.trimmed().isEmpty()) {
            endList();
        } else if (raw.startsWith(QLatin1String("= "))) {
            endList();
            html += QStringLiteral("<h3>%1</h3>").arg(inlineHtml(raw.mid(2).trimmed(), file));
        } else if (raw.startsWith(QLatin1String("- "))) {
            // Ends only the item before, not the list, so neighbouring items share one list.
            endBlock();
            if (!inList)
                html += QStringLiteral("<ul>");
            inList = true;
            kind = Block::Item;
            append(raw.mid(2).trimmed());
        } else {
            // After an item kind is still Item, so a plain line continues that item; only after a
            // blank line or a heading does it start a paragraph.
            if (kind == Block::None)
                kind = inList ? Block::Item : Block::Paragraph;
            append(line.trimmed());
        }
    }
    // The body has no empty line at its end, so the last block and list are closed here.
    endList();
    return html;
}
