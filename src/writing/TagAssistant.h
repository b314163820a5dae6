// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writing/OpenElementIndex.h"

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
    void caretMoved();
    void updateMarks();
    void markCaretTag();
    void clearMarks();
    void defineMarks();
    // The start tag of the innermost element open at byte.
    std::optional<Tag> openElementAt(qsizetype byte);
    // Reads the page into the index up to about target, some bytes more; whether it got
    // there.
    bool readIndexTowards(qsizetype target, qsizetype bytes);
    void readIndexOn();
    bool indexReady(char32_t character);
    // Where the element of a start tag ends, the whole page read if need be; in bytes.
    std::optional<qsizetype> elementEnd(QByteArrayView text, const Tag &start) const;

    Memo &memo;
    const WritingOptions &options;
    bool marked = false;
    // The text has changed since the caret was last told to have moved.
    bool textEdited = false;
    // Where the caret stood then.
    qsizetype markedCaret = -1;
    QTimer typingPause;
    // The elements open through the page, read up to the caret between events.
    OpenElementIndex openElements;
    QTimer indexing;
    // A key that waits for the index, and where the caret stood after it.
    struct DeferredKey
    {
        char32_t character;
        qsizetype caret;
    };
    std::optional<DeferredKey> deferred;
};
