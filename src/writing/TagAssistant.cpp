// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/TagAssistant.h"

#include "platform/Memo.h"
#include "writing/ElementRules.h"
#include "writing/ElementScan.h"
#include "writing/TagScan.h"
#include "writing/TextChanges.h"
#include "writing/WritingOptions.h"

#include <QEvent>
#include <QPalette>

#include <utility>

namespace {

using ElementScan::ElementEnd;

// How far around the caret the tag it is in is looked for.
constexpr qsizetype TagWindow = qsizetype(64) * 1024;
// How far the marks look for a tag's partner: the search runs at every caret move, so an
// element larger than this (BODY in a large page) shows no partner until asked for.
constexpr qsizetype PartnerWindow = qsizetype(1024) * 1024;
// The open-element index reads the page this many bytes at a time; as much as a few
// milliseconds' worth at each turn of the event loop, and up to some more for a key typed
// where it has not yet read.
constexpr qsizetype IndexSlice = qsizetype(256) * 1024;
constexpr qsizetype IndexTurnBytes = qsizetype(512) * 1024;
constexpr qsizetype IndexKeyBytes = qsizetype(2) * 1024 * 1024;

// A byte range of the document and the text in it.
struct Window
{
    qsizetype base = 0;
    QByteArrayView text;
    bool reachesEnd = false;
};

Window windowOf(const Memo &memo, qsizetype start, qsizetype end)
{
    const qsizetype length = memo.documentBytes();
    start = qBound<qsizetype>(0, start, length);
    end = qBound(start, end, length);
    return { start, memo.documentRange(start, end), end == length };
}

Tag shifted(Tag tag, qsizetype by)
{
    tag.start += by;
    tag.end += by;
    return tag;
}

// Where an element whose end tag is implied stops: before the blank text that comes ahead of
// the tag that ends it.
qsizetype contentEnd(QByteArrayView text, const Tag &start, qsizetype at)
{
    while (at > start.end && QChar::isSpace(uchar(text[at - 1])))
        --at;
    return at;
}

} // namespace

TagAssistant::TagAssistant(Memo &memo, const WritingOptions &options)
    : QObject(&memo), memo(memo), options(options)
{
    setObjectName(QStringLiteral("tagAssistant"));
    defineMarks();
    memo.installEventFilter(this);
    connect(&memo, &Memo::characterTyped, this, &TagAssistant::characterTyped);
    connect(&memo, &Memo::caretMoved, this, &TagAssistant::caretMoved);
    typingPause.setSingleShot(true);
    typingPause.setInterval(TypingPause);
    connect(&typingPause, &QTimer::timeout, this, &TagAssistant::updateMarks);
    TextChanges::watch(memo, this, [this](qsizetype byte) {
        openElements.forgetFrom(byte);
        deferred.reset();
        textEdited = true;
    });
    indexing.setInterval(0);
    connect(&indexing, &QTimer::timeout, this, &TagAssistant::readIndexOn);
}

TagAssistant *TagAssistant::of(Memo &memo)
{
    return memo.findChild<TagAssistant *>(QStringLiteral("tagAssistant"),
                                          Qt::FindDirectChildrenOnly);
}

// The marks follow the palette: the selection's colour for a pair, red for a tag alone.
void TagAssistant::defineMarks()
{
    const QPalette palette = memo.palette();
    memo.defineMark(MatchedMark, Memo::MarkStyle::Box, palette.color(QPalette::Highlight));
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    memo.defineMark(UnmatchedMark, Memo::MarkStyle::Squiggle,
                    dark ? QColor(0xff, 0x70, 0x70) : QColor(0xd0, 0x00, 0x00));
}

bool TagAssistant::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        defineMarks();
    return QObject::eventFilter(watched, event);
}

void TagAssistant::readIndexOn()
{
    const qsizetype caret = memo.caretByte();
    if (!readIndexTowards(caret, IndexTurnBytes))
        return;
    indexing.stop();
    const std::optional<DeferredKey> waiting = std::exchange(deferred, std::nullopt);
    if (waiting && waiting->caret == caret)
        characterTyped(waiting->character);
}

// Where the index has not read as far as the caret and cannot in the time of a key, the key
// waits for the reading between events: its tag comes then, unless the text changes first.
bool TagAssistant::indexReady(char32_t character)
{
    const qsizetype caret = memo.caretByte();
    if (readIndexTowards(caret, IndexKeyBytes))
        return true;
    deferred = DeferredKey { character, caret };
    indexing.start();
    return false;
}

void TagAssistant::characterTyped(char32_t character)
{
    if (character == U'/' && options.completeClosingTags)
        completeEndTag();
    else if (character == U'>' && options.closeTagsAutomatically)
        closeStartTag();
}

// Inserted as a step of its own, so that an undo takes back the tag and not the typing.
void TagAssistant::insertAtCaret(const QString &text, qsizetype caretAfter)
{
    Memo::UndoGroup step(memo);
    const qsizetype at = memo.selectionStart();
    memo.replaceSelectedText(text);
    memo.setSelectionStart(at + caretAfter);
}

// What comes before the caret is read back to the index's last point before it: a range that
// ends where the typing is moves no text.
void TagAssistant::completeEndTag()
{
    const qsizetype caret = memo.caretByte();
    const qsizetype lt = caret - 2;
    if (lt < 0 || memo.documentRange(lt, caret) != "</")
        return;
    if (!indexReady(U'/'))
        return;
    const qsizetype from = openElements.pointBefore(lt).at;
    if (TagScan::insideMarkup(memo.documentRange(from, caret), lt - from))
        return;
    const std::optional<Tag> open = openElementAt(lt);
    if (!open || ElementRules::isCode(open->name))
        return;
    const QString name = QString::fromLatin1(open->name) + u'>';
    insertAtCaret(name, name.size());
}

void TagAssistant::closeStartTag()
{
    const qsizetype caret = memo.caretByte();
    const Window window = windowOf(memo, caret - TagWindow, caret + TagWindow);
    const qsizetype at = caret - window.base;
    const std::optional<Tag> tag = TagScan::tagAround(window.text, at - 1);
    if (!tag || !tag->isStart() || !tag->finished || tag->end != at || tag->selfClosing
        || ElementRules::isVoid(tag->name) || TagScan::inComment(window.text, tag->start))
        return;
    const qsizetype tagStart = tag->start + window.base;
    if (!indexReady(U'>'))
        return;
    const qsizetype from = openElements.pointBefore(tagStart).at;
    // No raw text runs across a point of the index.
    if (TagScan::rawTextAround(memo.documentRange(from, caret), tagStart - from))
        return;
    const QByteArray endTag = "</" + tag->name.toByteArray() + '>';
    const QByteArrayView after = window.text.sliced(at);
    if (after.size() >= endTag.size() && ElementRules::sameName(after.first(endTag.size()), endTag))
        return;
    insertAtCaret(QString::fromLatin1(endTag), 0);
}

// The end tags met on the way back to the index's point that closed nothing there close the
// innermost start tags of their names open at the point; of the rest, the nearest that no tag
// since has ended the way a browser ends it is the one.
std::optional<Tag> TagAssistant::openElementAt(qsizetype byte)
{
    const OpenElementIndex::Point &point = openElements.pointBefore(byte);
    const Window back = windowOf(memo, point.at, byte);
    QHash<QByteArray, int> ended;
    if (const auto open = ElementScan::innermostOpen(back.text, byte - back.base, &ended))
        return shifted(*open, back.base);
    OpenElementIndex::OpenStarts starts = openElements.openAt(point, ended);
    while (const std::optional<qsizetype> start = starts.next()) {
        const Window element = windowOf(memo, *start, byte);
        const std::optional<Tag> tag = TagScan::parseTag(element.text, 0);
        if (!tag || !tag->isStart())
            continue;
        if (ElementRules::hasOptionalEnd(tag->name)
            && ElementScan::endOf(element.text, *tag, element.text.size(), false).state
                != ElementEnd::State::Unknown)
            continue;
        return shifted(*tag, element.base);
    }
    return std::nullopt;
}

// Reads no further than target, where the typing is, so that no range read crosses the
// control's gap.
bool TagAssistant::readIndexTowards(qsizetype target, qsizetype bytes)
{
    const qsizetype length = memo.documentBytes();
    target = qMin(target, length);
    const qsizetype stop = openElements.readTo() + bytes;
    qsizetype slice = IndexSlice;
    while (openElements.readTo() + OpenElementIndex::Spacing < target) {
        if (openElements.readTo() >= stop)
            return false;
        const qsizetype from = openElements.readTo();
        const qsizetype to = qMin(from + slice, target);
        if (openElements.read(memo.documentRange(from, to), to == length))
            slice = IndexSlice;
        else if (to == target)
            break;
        else
            slice *= 2;
    }
    return true;
}

void TagAssistant::clearMarks()
{
    if (!marked)
        return;
    marked = false;
    const qsizetype length = memo.documentBytes();
    memo.clearMark(MatchedMark, 0, length);
    memo.clearMark(UnmatchedMark, 0, length);
}

// Typing only takes the marks away: a tag being typed has no partner yet, and looking for
// one at every key would read the whole partner window each time. The control counts its
// marks as content too: what changed is told by the text's own change notice, and the marks
// are made again only where the caret has moved, or each paint would take them away.
void TagAssistant::caretMoved()
{
    const qsizetype caret = memo.caretByte();
    if ((options.completeClosingTags || options.closeTagsAutomatically) && !indexing.isActive()
        && openElements.readTo() + 2 * OpenElementIndex::Spacing < caret)
        indexing.start();
    const bool moved = caret != markedCaret;
    markedCaret = caret;
    if (std::exchange(textEdited, false)) {
        clearMarks();
        typingPause.start();
    } else if (moved && !typingPause.isActive()) {
        updateMarks();
    }
}

// Cheap unless the caret is in a tag, and then bounded by the partner window.
void TagAssistant::updateMarks()
{
    clearMarks();
    markCaretTag();
    Q_EMIT marksUpdated();
}

void TagAssistant::markCaretTag()
{
    const qsizetype caret = memo.caretByte();
    const Window around = windowOf(memo, caret - TagWindow, caret + TagWindow);
    const std::optional<Tag> found = TagScan::tagAround(around.text, caret - around.base);
    if (!found || TagScan::inComment(around.text, found->start))
        return;
    const Tag tag = shifted(*found, around.base);
    if (tag.isStart() && (tag.selfClosing || ElementRules::isVoid(tag.name)))
        return;
    std::optional<std::pair<qsizetype, qsizetype>> partner;
    bool known = true;
    if (tag.isStart()) {
        const Window ahead = windowOf(memo, tag.start, tag.end + PartnerWindow);
        const ElementEnd end = ElementScan::endOf(ahead.text, shifted(tag, -ahead.base),
                                                  ahead.text.size(), ahead.reachesEnd);
        known = end.state != ElementEnd::State::Unknown;
        if (end.state == ElementEnd::State::Closed)
            partner = { end.endTag->start + ahead.base, end.endTag->end + ahead.base };
        else if (end.state == ElementEnd::State::Implied)
            partner = std::pair<qsizetype, qsizetype>(-1, -1);
    } else {
        const Window behind = windowOf(memo, tag.start - PartnerWindow, tag.end);
        if (const auto start = ElementScan::startOf(behind.text, shifted(tag, -behind.base)))
            partner = { start->start + behind.base, start->end + behind.base };
        else
            known = behind.base == 0;
    }
    if (!known)
        return;
    marked = true;
    if (!partner) {
        memo.addMark(UnmatchedMark, tag.start, tag.end);
        return;
    }
    memo.addMark(MatchedMark, tag.start, tag.end);
    if (partner->first >= 0)
        memo.addMark(MatchedMark, partner->first, partner->second);
}

std::optional<qsizetype> TagAssistant::elementEnd(QByteArrayView text, const Tag &start) const
{
    const ElementEnd end = ElementScan::endOf(text, start, text.size(), true);
    if (end.state == ElementEnd::State::Closed)
        return end.at;
    if (end.state == ElementEnd::State::Implied)
        return contentEnd(text, start, end.at);
    return std::nullopt;
}

QString TagAssistant::goToMatchingTag()
{
    const QByteArrayView text = memo.documentUtf8();
    const std::optional<Tag> tag = TagScan::tagAround(text, memo.caretByte());
    if (!tag || TagScan::inComment(text, tag->start))
        return tr("The cursor is not in a tag");
    qsizetype target = -1;
    if (tag->isStart()) {
        if (tag->selfClosing || ElementRules::isVoid(tag->name))
            return tr("<%1> has no end tag").arg(QString::fromLatin1(tag->name));
        const ElementEnd end = ElementScan::endOf(text, *tag, text.size(), true);
        if (end.state == ElementEnd::State::Closed)
            target = end.endTag->start;
        else if (end.state == ElementEnd::State::Implied)
            target = contentEnd(text, *tag, end.at);
        else
            return tr("<%1> is not closed").arg(QString::fromLatin1(tag->name));
    } else {
        const std::optional<Tag> start = ElementScan::startOf(text, *tag);
        if (!start)
            return tr("</%1> closes no element").arg(QString::fromLatin1(tag->name));
        target = start->start;
    }
    memo.setSelectionStart(memo.positionFromByte(target));
    return QString();
}

QString TagAssistant::selectElement()
{
    const QByteArrayView text = memo.documentUtf8();
    const qsizetype selectionFrom = memo.byteFromPosition(memo.selectionStart());
    const qsizetype selectionTo
        = memo.byteFromPosition(memo.selectionStart() + memo.selectionLength());
    std::optional<Tag> start;
    if (selectionFrom == selectionTo) {
        if (const auto tag = TagScan::tagAround(text, selectionFrom);
            tag && !TagScan::inComment(text, tag->start))
            start = tag->isStart() ? tag : ElementScan::startOf(text, *tag);
        if (start && !elementEnd(text, *start))
            start.reset();
    }
    if (!start)
        start = ElementScan::innermostOpen(text, selectionFrom);
    for (; start; start = ElementScan::innermostOpen(text, start->start)) {
        const std::optional<qsizetype> end = elementEnd(text, *start);
        if (!end)
            continue;
        if (start->start <= selectionFrom && *end >= selectionTo
            && (start->start != selectionFrom || *end != selectionTo)) {
            const qsizetype from = memo.positionFromByte(start->start);
            memo.setSelectionStart(from);
            memo.setSelectionLength(memo.positionFromByte(*end) - from);
            memo.ensureSelectionVisible();
            return QString();
        }
    }
    return tr("No element holds the selection");
}
