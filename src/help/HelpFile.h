// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The help file: plain UTF-8 text made of topics.
//
//   # a comment line
//   @topic headings                  starts a topic; the id is letters, digits, '-' and '_'
//   @title Headings and line breaks  the title shown above the text and in lists
//   @context 10                      optional: the number the program's Help buttons ask for
//   @keywords heading; line break    the keywords under which the search finds the topic
//   Body text. An empty line ends a paragraph.
//   = A sub-heading
//   - an item of a bulleted list
//   **bold words**, [[other-topic]] (a link showing that topic's title) and
//   [[other-topic|a link with its own text]].
//
// A line that must begin with '@' or '#' as text starts with a backslash, which is dropped.
// The topic whose id is "contents" is the contents topic; without one, the first topic is.
struct HelpTopic
{
    QString id;
    QString title;
    std::optional<int> context;
    QStringList keywords;
    QStringList body; // the topic's text lines, as written

    bool operator==(const HelpTopic &) const = default;
};

struct HelpFile
{
    QList<HelpTopic> topics;
    // What the parser skipped or could not resolve, as "line N: ..." texts; the rest of the
    // file is still usable.
    QStringList errors;

    const HelpTopic *topic(const QString &id) const;
    const HelpTopic *topicForContext(int context) const;
    const HelpTopic *contents() const;
    // Every keyword once, in alphabetical order without regard to case.
    QStringList keywords() const;
    // The topics filed under a keyword (compared without regard to case), in file order.
    QList<const HelpTopic *> topicsForKeyword(const QString &keyword) const;

    bool operator==(const HelpFile &) const = default;
};

HelpFile parseHelpFile(const QString &text);

// The file's text, or nothing when it cannot be read.
std::optional<QString> readHelpText(const QString &path);

// The keywords that the search offers for what the user typed: those with a word that
// begins with the text, without regard to case. An empty text matches every keyword.
QStringList matchingKeywords(const QStringList &keywords, const QString &typed);

// A topic as rich text for the viewer; links go to "topic:<id>", and a link to a topic the
// file lacks shows as plain text.
QString topicHtml(const HelpTopic &topic, const HelpFile &file);

// The scheme of the links between topics in topicHtml().
inline const QString TopicLinkScheme = QStringLiteral("topic");
