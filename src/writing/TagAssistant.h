// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class Memo;
struct Tag;
struct WritingOptions;

// The tag help of one page's memo: completes end tags as they are typed, marks the tag the
// caret is in together with its partner, and goes to the partner or selects the element on
// request.
class TagAssistant : public QObject
{
    Q_OBJECT
public:
    // The marks drawn on the text: a tag and its partner, or a tag without one.
    enum Mark { MatchedMark = 0, UnmatchedMark = 1 };

    TagAssistant(Memo &memo, const WritingOptions &options);

    // The assistant of a memo, once made.
    static TagAssistant *of(Memo &memo);

    // Moves the caret to the partner of the tag it is in. Returns the note for the status
    // line: empty when the caret moved.
    QString goToMatchingTag();
    // Selects the element the caret is in, or the one around the selected element.
    QString selectElement();

    // After a change of the text the marks wait for the typing to pause.
    static constexpr int TypingPause = 200;
    bool marksPending() const { return typingPause.isActive(); }

Q_SIGNALS:
    void marksUpdated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void characterTyped(char32_t character);
    void completeEndTag();
    void closeStartTag();
    void insertAtCaret(const QString &text, qsizetype caretAfter);
    void caretMoved(bool textChanged);
    void updateMarks();
    void markCaretTag();
    void clearMarks();
    void defineMarks();
    // Where the element of a start tag ends, the whole page read if need be; in bytes.
    std::optional<qsizetype> elementEnd(QByteArrayView text, const Tag &start) const;

    Memo &memo;
    const WritingOptions &options;
    bool marked = false;
    QTimer typingPause;
};
