#include "platform/Memo.h"

#include "platform/LineEnds.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringDecoder>

#include <algorithm>
#include <string_view>

namespace {
constexpr long Utf16LineIndex = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;

// Text of document bytes, with NUL characters and a leading byte-order mark kept as text.
QString textOf(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

// A restrained palette on the memo's white: markup in the dark colours of the classic
// sixteen, the text itself black.
struct MarkupColour
{
    int style;
    QRgb colour;
};
constexpr QRgb Navy = 0x000080, Maroon = 0x800000, Teal = 0x006666, Purple = 0x800080,
               Grey = 0x808080, Olive = 0x606000;
constexpr MarkupColour markupColours[] = {
    { QsciLexerHTML::Tag, Navy },
    { QsciLexerHTML::UnknownTag, Navy },
    { QsciLexerHTML::XMLTagEnd, Navy },
    { QsciLexerHTML::XMLStart, Navy },
    { QsciLexerHTML::XMLEnd, Navy },
    { QsciLexerHTML::Script, Navy },
    { QsciLexerHTML::Attribute, Maroon },
    { QsciLexerHTML::UnknownAttribute, Maroon },
    { QsciLexerHTML::HTMLNumber, Teal },
    { QsciLexerHTML::HTMLDoubleQuotedString, Teal },
    { QsciLexerHTML::HTMLSingleQuotedString, Teal },
    { QsciLexerHTML::HTMLValue, Teal },
    { QsciLexerHTML::Entity, Purple },
    { QsciLexerHTML::HTMLComment, Grey },
    { QsciLexerHTML::SGMLComment, Grey },
    { QsciLexerHTML::SGMLDefault, Olive },
    { QsciLexerHTML::SGMLCommand, Olive },
    { QsciLexerHTML::SGMLParameter, Olive },
    { QsciLexerHTML::SGMLDoubleQuotedString, Olive },
    { QsciLexerHTML::SGMLSingleQuotedString, Olive },
    { QsciLexerHTML::CDATA, Olive },
};

long colourRef(QRgb rgb)
{
    return long(qRed(rgb)) | long(qGreen(rgb)) << 8 | long(qBlue(rgb)) << 16;
}
} // namespace

Memo::Memo(QWidget *parent) : QsciScintilla(parent)
{
    setUtf8(true);
    setEolMode(EolWindows);
    setEolVisibility(false);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1L);
    setWrapMode(WrapNone);
    setFolding(NoFoldStyle);
    for (int margin = 0; margin < 5; ++margin)
        setMarginWidth(margin, 0);
    setMarginLineNumbers(0, false);
    setIndentationsUseTabs(true);
    setTabWidth(8);
    setAutoIndent(false);
    setBraceMatching(NoBraceMatch);
    setCaretLineVisible(false);
    setScrollWidthTracking(false);
    setScrollWidth(1);
    // Both scroll bars always show, as on a plain memo.
    SendScintilla(SCI_SETHSCROLLBAR, 1L);
    SendScintilla(SCI_SETVSCROLLBAR, 1L);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    setFont(font);
    // The colours are set once; only the lexer that assigns them is switched.
    for (const auto &markup : markupColours)
        SendScintilla(SCI_STYLESETFORE, long(markup.style), colourRef(markup.colour));
    plainLexer = SendScintilla(SCI_GETLEXER);
    setColouring(true);
    keepStreamSelections();
    // The page's popup replaces the control's own context menu.
    setContextMenuPolicy(Qt::DefaultContextMenu);
    SendScintilla(SCI_USEPOPUP, 0L);
    // Only the notifications before a change: those after it make the control's own
    // accessibility support count the characters from the start of the text to the
    // change, which makes every edit deep in a large page slow.
    // Container steps carry the selection of the undo groups.
    SendScintilla(SCI_SETMODEVENTMASK,
                  long(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int token,
                   int) { onModified(type, position, length, token); });
}

// Every command works on one start and one length: rectangular and multiple selections,
// which they cannot express, are not offered (Alt+drag is taken as a plain drag).
void Memo::keepStreamSelections()
{
    SendScintilla(SCI_SETMULTIPLESELECTION, 0L);
    SendScintilla(SCI_SETADDITIONALSELECTIONTYPING, 0L);
    SendScintilla(SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 0L);
    // Undo and redo are the frame's Edit items, which restore the selection as well.
    const QsciCommand::Command unbound[] = { QsciCommand::Undo,
                                             QsciCommand::Redo,
                                             QsciCommand::LineDownRectExtend,
                                             QsciCommand::LineUpRectExtend,
                                             QsciCommand::CharLeftRectExtend,
                                             QsciCommand::CharRightRectExtend,
                                             QsciCommand::HomeRectExtend,
                                             QsciCommand::VCHomeRectExtend,
                                             QsciCommand::LineEndRectExtend,
                                             QsciCommand::PageUpRectExtend,
                                             QsciCommand::PageDownRectExtend };
    for (const auto command : unbound) {
        if (QsciCommand *bound = standardCommands()->find(command)) {
            bound->setKey(0);
            bound->setAlternateKey(0);
        }
    }
}

// Told before each change: the change event goes out once the edit is complete, at the end
// of the batch it belongs to, or for an edit made outside any batch as soon as the event
// loop runs.
void Memo::onModified(int modificationType, long position, long length, long token)
{
    if (modificationType & SC_MOD_CONTAINER) {
        if (token > 0 && std::size_t(token) <= stepSelections.size()) {
            const StepSelection &step = stepSelections[std::size_t(token) - 1];
            restoreSelection = (modificationType & SC_PERFORMED_UNDO)
                ? std::pair(step.anchorBefore, step.caretBefore)
                : std::pair(step.anchorAfter, step.caretAfter);
        }
        return;
    }
    if (!(modificationType & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    settleIndex();
    constexpr int BulkEditsKeptUp = 256;
    if (ownIndexInUse && bulkDepth > 0 && (indexStale || ++bulkEdits > BulkEditsKeptUp)) {
        indexStale = true;
    } else if (ownIndexInUse) {
        if (modificationType & SC_MOD_BEFOREDELETE) {
            ownIndex.deleted(position, length);
        } else {
            pendingInsertAt = position;
            pendingInsertLength = length;
        }
    }
    if (undoGroupDepth > 0)
        undoGroupChanged = true;
    changePending = true;
    if (batchDepth == 0 && !flushQueued) {
        flushQueued = true;
        QMetaObject::invokeMethod(this, &Memo::flushChange, Qt::QueuedConnection);
    }
}

void Memo::flushChange()
{
    flushQueued = false;
    if (batchDepth == 0 && changePending) {
        changePending = false;
        const long caretLine
            = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS));
        widenScrollTo(
            SendScintilla(SCI_GETCOLUMN, SendScintilla(SCI_GETLINEENDPOSITION, caretLine)));
        Q_EMIT changed();
    }
}

// The horizontal scroll range covers the widest line: set from the whole text when it is
// replaced, and widened when an edit makes the caret's line wider. The control's own width
// tracking lays out every line it draws to measure it, which made a page of long lines load
// half again as slowly.
void Memo::widenScrollTo(qsizetype columns)
{
    if (columns <= scrollColumns)
        return;
    scrollColumns = columns;
    const long charWidth = SendScintilla(SCI_TEXTWIDTH, long(STYLE_DEFAULT), "M");
    SendScintilla(SCI_SETSCROLLWIDTH, long(qMin<qsizetype>((columns + 1) * charWidth, 1 << 30)));
}

Memo::ChangeBatch::ChangeBatch(Memo &memo) : memo(memo)
{
    ++memo.batchDepth;
}

Memo::ChangeBatch::~ChangeBatch()
{
    if (--memo.batchDepth == 0)
        memo.flushChange();
}

Memo::BulkEdit::BulkEdit(Memo &memo) : memo(memo)
{
    ++memo.bulkDepth;
}

Memo::BulkEdit::~BulkEdit()
{
    if (--memo.bulkDepth > 0)
        return;
    memo.bulkEdits = 0;
    if (!memo.indexStale)
        return;
    memo.indexStale = false;
    memo.settleIndex();
    if (!memo.ownIndex.build(memo.documentUtf8()))
        memo.useControlIndex();
}

Memo::UndoGroup::UndoGroup(Memo &memo) : memo(memo), batch(memo)
{
    if (memo.undoGroupDepth++ == 0) {
        memo.undoGroupChanged = false;
        memo.groupSelection.anchorBefore = memo.SendScintilla(SCI_GETANCHOR);
        memo.groupSelection.caretBefore = memo.SendScintilla(SCI_GETCURRENTPOS);
    }
    memo.SendScintilla(SCI_BEGINUNDOACTION);
}

// A group that changed nothing leaves no step: an undo step of its own would undo nothing
// and take the page away from its saved state.
Memo::UndoGroup::~UndoGroup()
{
    if (--memo.undoGroupDepth == 0 && memo.undoGroupChanged) {
        memo.groupSelection.anchorAfter = memo.SendScintilla(SCI_GETANCHOR);
        memo.groupSelection.caretAfter = memo.SendScintilla(SCI_GETCURRENTPOS);
        memo.stepSelections.push_back(memo.groupSelection);
        memo.SendScintilla(SCI_ADDUNDOACTION, long(memo.stepSelections.size()), 0L);
    }
    memo.SendScintilla(SCI_ENDUNDOACTION);
}

bool Memo::canUndo() const
{
    return SendScintilla(SCI_CANUNDO) != 0;
}

bool Memo::canRedo() const
{
    return SendScintilla(SCI_CANREDO) != 0;
}

void Memo::undoStep()
{
    undoRedo(SCI_UNDO);
}

void Memo::redoStep()
{
    undoRedo(SCI_REDO);
}

// The control leaves the caret where the step's last change was; a step of a group puts
// back the selection the group began or ended with.
void Memo::undoRedo(int message)
{
    ChangeBatch batch(*this);
    BulkEdit bulk(*this);
    restoreSelection.reset();
    SendScintilla(message);
    if (restoreSelection) {
        SendScintilla(SCI_SETSEL, restoreSelection->first, restoreSelection->second);
        restoreSelection.reset();
    }
    SendScintilla(SCI_SCROLLCARET);
}

void Memo::clearUndoHistory()
{
    unsavedBase = Modified();
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    stepSelections.clear();
}

Memo::Needle Memo::needleFor(const QString &pattern, FindFlags flags)
{
    Needle needle;
    if (flags & FindFlag::MatchCase)
        needle.flags |= SCFIND_MATCHCASE;
    if (flags & FindFlag::RegularExpression)
        needle.flags |= SCFIND_REGEXP | SCFIND_CXX11REGEX;
    const bool foldOutsideAscii = !(flags & (FindFlag::MatchCase | FindFlag::RegularExpression))
        && std::any_of(pattern.cbegin(), pattern.cend(),
                       [](QChar c) { return c.unicode() >= 0x80 && c.toLower() != c.toUpper(); });
    if (!foldOutsideAscii) {
        needle.bytes = pattern.toUtf8();
        needle.plain = !(flags & FindFlag::RegularExpression);
        needle.checkWords = needle.plain && flags.testFlag(FindFlag::WholeWord);
        return needle;
    }
    QString expression;
    for (const char32_t c : pattern.toUcs4()) {
        const QString text = QString::fromUcs4(&c, 1);
        if (c < 0x80) {
            if (QByteArrayView("\\^$.|?*+()[]{}").contains(char(c)))
                expression += u'\\';
            expression += text;
        } else if (text.toLower() != text.toUpper()) {
            expression += u'[' + text.toLower() + text.toUpper() + u']';
        } else {
            expression += text;
        }
    }
    needle.bytes = expression.toUtf8();
    needle.flags |= SCFIND_REGEXP | SCFIND_CXX11REGEX;
    needle.checkWords = flags.testFlag(FindFlag::WholeWord);
    return needle;
}

namespace {
char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

bool equalFolded(const char *text, QByteArrayView pattern)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (foldAscii(text[i]) != foldAscii(pattern[i]))
            return false;
    }
    return true;
}

// The offset of the first (or last) place of the pattern in the text, or -1. A pattern of
// whole UTF-8 characters never matches inside one, and folding touches ASCII letters only.
qsizetype findIn(QByteArrayView text, QByteArrayView pattern, bool matchCase, bool forward)
{
    const std::string_view haystack(text.data(), std::size_t(text.size()));
    const std::string_view needle(pattern.data(), std::size_t(pattern.size()));
    if (matchCase) {
        const std::size_t at = forward ? haystack.find(needle) : haystack.rfind(needle);
        return at == std::string_view::npos ? -1 : qsizetype(at);
    }
    const qsizetype last = text.size() - pattern.size();
    const char first = foldAscii(pattern[0]);
    if (forward) {
        for (qsizetype i = 0; i <= last; ++i) {
            if (foldAscii(text[i]) == first && equalFolded(text.data() + i, pattern))
                return i;
        }
    } else {
        for (qsizetype i = last; i >= 0; --i) {
            if (foldAscii(text[i]) == first && equalFolded(text.data() + i, pattern))
                return i;
        }
    }
    return -1;
}
} // namespace

long Memo::searchBytes(const Needle &needle, long from, long to) const
{
    const long low = std::min(from, to);
    const long high = std::max(from, to);
    if (high - low < needle.bytes.size())
        return -1;
    const qsizetype at
        = findIn(rangeUtf8(low, high), needle.bytes, needle.flags & SCFIND_MATCHCASE, from <= to);
    return at < 0 ? -1 : low + long(at);
}

long Memo::searchTarget(const Needle &needle, long from, long to) const
{
    SendScintilla(SCI_SETSEARCHFLAGS, needle.flags);
    const bool forward = from <= to;
    for (;;) {
        long at;
        if (needle.plain) {
            at = searchBytes(needle, from, to);
            if (at >= 0)
                SendScintilla(SCI_SETTARGETRANGE, at, at + long(needle.bytes.size()));
        } else {
            SendScintilla(SCI_SETTARGETRANGE, from, to);
            // -1 when nothing matches, -2 for an invalid regular expression.
            at = SendScintilla(SCI_SEARCHINTARGET, long(needle.bytes.size()),
                               needle.bytes.constData());
        }
        if (at < 0)
            return -1;
        if (!needle.checkWords
            || SendScintilla(SCI_ISRANGEWORD, at, SendScintilla(SCI_GETTARGETEND)))
            return at;
        // Not a whole word: go on past the start of this match.
        // Backwards, a plain match may still start before this one and overlap it.
        const long next = forward ? long(SendScintilla(SCI_POSITIONAFTER, at))
            : needle.plain        ? at + long(needle.bytes.size()) - 1
                                  : long(SendScintilla(SCI_POSITIONBEFORE, at));
        const bool stuck
            = forward ? next <= at || next > to : next < to || (!needle.plain && next >= at);
        if (stuck)
            return -1;
        from = next;
    }
}

std::optional<Memo::Match> Memo::find(const QString &pattern, FindFlags flags, qsizetype from,
                                      qsizetype to) const
{
    const Needle needle = needleFor(pattern, flags);
    if (needle.bytes.isEmpty())
        return std::nullopt;
    const long at = searchTarget(needle, toByte(from), toByte(to));
    if (at < 0)
        return std::nullopt;
    const qsizetype start = fromByte(at);
    return Match { start, fromByte(SendScintilla(SCI_GETTARGETEND)) - start };
}

bool Memo::replaceSelection(const QString &pattern, const QString &replacement, FindFlags flags)
{
    const Needle needle = needleFor(pattern, flags);
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    if (needle.bytes.isEmpty() || start == end)
        return false;
    if (searchTarget(needle, start, end) != start || SendScintilla(SCI_GETTARGETEND) != end)
        return false;
    UndoGroup group(*this);
    const QByteArray with = withCrLfLineEnds(replacement.toUtf8(), FinalLineEnd::AsIs);
    SendScintilla(flags & FindFlag::RegularExpression ? SCI_REPLACETARGETRE : SCI_REPLACETARGET,
                  long(with.size()), with.constData());
    SendScintilla(SCI_SETEMPTYSELECTION, SendScintilla(SCI_GETTARGETEND));
    SendScintilla(SCI_SCROLLCARET);
    return true;
}

qsizetype Memo::replaceAll(const QString &pattern, const QString &replacement, FindFlags flags,
                           const std::function<void(qsizetype)> &progress)
{
    const Needle needle = needleFor(pattern, flags);
    if (needle.bytes.isEmpty())
        return 0;
    UndoGroup group(*this);
    BulkEdit bulk(*this);
    const QByteArray with = withCrLfLineEnds(replacement.toUtf8(), FinalLineEnd::AsIs);
    if (needle.plain)
        return replacePlain(needle, with, progress);
    const int replaceMessage
        = flags & FindFlag::RegularExpression ? SCI_REPLACETARGETRE : SCI_REPLACETARGET;
    qsizetype replaced = 0;
    long from = 0;
    for (;;) {
        const long at = searchTarget(needle, from, SendScintilla(SCI_GETLENGTH));
        if (at < 0)
            break;
        const bool empty = SendScintilla(SCI_GETTARGETEND) == at;
        from = at + SendScintilla(replaceMessage, long(with.size()), with.constData());
        ++replaced;
        // An empty match is replaced once; the search goes on after the next character.
        if (empty) {
            if (from >= SendScintilla(SCI_GETLENGTH))
                break;
            from = SendScintilla(SCI_POSITIONAFTER, from);
        }
        if (progress && replaced % 256 == 0)
            progress(replaced);
    }
    return replaced;
}

// Plain text is replaced in a few edits of long spans, each from one match to a later one:
// the control's edit by edit would take seconds for the hundred thousand tags of a large page.
qsizetype Memo::replacePlain(const Needle &needle, const QByteArray &with,
                             const std::function<void(qsizetype)> &progress)
{
    const long length = SendScintilla(SCI_GETLENGTH);
    const long patternLength = long(needle.bytes.size());
    std::vector<long> starts;
    for (long from = 0;;) {
        const long at = searchTarget(needle, from, length);
        if (at < 0)
            break;
        starts.push_back(at);
        from = at + patternLength;
        if (progress && starts.size() % 4096 == 0)
            progress(qsizetype(starts.size()));
    }
    if (starts.empty())
        return 0;
    // The selection keeps its place in the text around the matches; an end inside a match
    // moves to the start of its replacement.
    const long delta = long(with.size()) - patternLength;
    const auto moved = [&](long position) {
        const auto after = std::upper_bound(starts.begin(), starts.end(), position);
        long before = long(after - starts.begin());
        if (before > 0 && position < starts[std::size_t(before) - 1] + patternLength) {
            --before;
            position = starts[std::size_t(before)];
        }
        return position + before * delta;
    };
    const long anchor = moved(SendScintilla(SCI_GETANCHOR));
    const long caret = moved(SendScintilla(SCI_GETCURRENTPOS));
    // Spans of a few megabytes, each one edit, with the window repainted between them; the
    // matches after an edited span have moved by what its replacements added.
    constexpr long SpanBytes = 2 << 20;
    long shift = 0;
    // The memo shows the result when it is complete: drawn after each long edit, it would
    // take longer than the edits themselves. The rest of the window repaints in between.
    const bool wasEnabled = updatesEnabled();
    setUpdatesEnabled(false);
    for (std::size_t begin = 0; begin < starts.size();) {
        std::size_t end = begin + 1;
        while (end < starts.size() && starts[end] + patternLength - starts[begin] <= SpanBytes)
            ++end;
        const long first = starts[begin] + shift;
        const long last = starts[end - 1] + patternLength + shift;
        const QByteArrayView span = rangeUtf8(first, last);
        QByteArray result;
        result.reserve(qsizetype(span.size() + qint64(end - begin) * delta));
        long copied = first;
        for (std::size_t i = begin; i < end; ++i) {
            const long at = starts[i] + shift;
            result.append(span.sliced(copied - first, at - copied));
            result.append(with);
            copied = at + patternLength;
        }
        SendScintilla(SCI_SETTARGETRANGE, first, last);
        SendScintilla(SCI_REPLACETARGET, long(result.size()), result.constData());
        shift += long(end - begin) * delta;
        begin = end;
        if (progress)
            progress(qsizetype(begin));
    }
    setUpdatesEnabled(wasEnabled);
    SendScintilla(SCI_SETSEL, anchor, caret);
    return qsizetype(starts.size());
}

void Memo::setColouring(bool on)
{
    colouringOn = on;
    SendScintilla(SCI_SETLEXER, on ? long(SCLEX_HTML) : plainLexer);
    // The styles go; the control styles anew what it shows, as it is drawn.
    SendScintilla(SCI_CLEARDOCUMENTSTYLE);
    viewport()->update();
}

// The control tells of an insertion before its text is in place: the index takes the text
// at the next notification or query, when it is.
void Memo::settleIndex() const
{
    if (pendingInsertLength == 0 || indexStale)
        return;
    const QByteArrayView text = rangeUtf8(pendingInsertAt, pendingInsertAt + pendingInsertLength);
    const long at = pendingInsertAt;
    pendingInsertLength = 0;
    if (!ownIndex.inserted(at, text))
        const_cast<Memo *>(this)->useControlIndex();
}

// A page has few characters outside ASCII: our own index of them serves, built in one fast
// pass. A page full of them uses the control's UTF-16 line index instead.
void Memo::useControlIndex()
{
    ownIndexInUse = false;
    ownIndex.clear();
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, Utf16LineIndex);
}

long Memo::toByte(qsizetype position) const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    if (position <= 0)
        return 0;
    settleIndex();
    if (ownIndexInUse)
        return long(qMin<qint64>(ownIndex.byteFromUtf16(position), length));
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, long(position), Utf16LineIndex);
    const long lineStartUnits = SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, Utf16LineIndex);
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long byte
        = SendScintilla(SCI_POSITIONRELATIVECODEUNITS, lineStart, long(position - lineStartUnits));
    // A position past the end of the text gives 0 from the query above.
    if (byte == 0 && position > 0)
        return length;
    return byte;
}

qsizetype Memo::fromByte(long bytePosition) const
{
    settleIndex();
    if (ownIndexInUse)
        return ownIndex.utf16FromByte(bytePosition);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, bytePosition);
    const long lineStartUnits = SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, Utf16LineIndex);
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    return lineStartUnits + SendScintilla(SCI_COUNTCODEUNITS, lineStart, bytePosition);
}

qsizetype Memo::SelStart() const
{
    return fromByte(SendScintilla(SCI_GETSELECTIONSTART));
}

qsizetype Memo::SelLength() const
{
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    return fromByte(end) - fromByte(start);
}

void Memo::setSelStart(qsizetype position)
{
    const long byte = toByte(position);
    SendScintilla(SCI_SETEMPTYSELECTION, byte);
    SendScintilla(SCI_SCROLLCARET);
}

void Memo::setSelLength(qsizetype length)
{
    const qsizetype start = SelStart();
    SendScintilla(SCI_SETSEL, toByte(start), toByte(start + qMax<qsizetype>(0, length)));
}

void Memo::ensureSelectionVisible()
{
    SendScintilla(SCI_SCROLLRANGE, SendScintilla(SCI_GETANCHOR), SendScintilla(SCI_GETCURRENTPOS));
}

QString Memo::SelText() const
{
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    return textOf(rangeUtf8(start, end));
}

void Memo::setSelText(const QString &text)
{
    ChangeBatch batch(*this);
    const QByteArray utf8 = withCrLfLineEnds(text.toUtf8(), FinalLineEnd::AsIs);
    SendScintilla(SCI_SETTARGETRANGE, SendScintilla(SCI_GETSELECTIONSTART),
                  SendScintilla(SCI_GETSELECTIONEND));
    SendScintilla(SCI_REPLACETARGET, long(utf8.size()), utf8.constData());
    const long end = SendScintilla(SCI_GETTARGETEND);
    SendScintilla(SCI_SETEMPTYSELECTION, end);
    SendScintilla(SCI_SCROLLCARET);
}

qsizetype Memo::lineFromChar(qsizetype position) const
{
    settleIndex();
    if (ownIndexInUse)
        return SendScintilla(SCI_LINEFROMPOSITION, toByte(position));
    return SendScintilla(SCI_LINEFROMINDEXPOSITION, long(qMax<qsizetype>(0, position)),
                         Utf16LineIndex);
}

qsizetype Memo::lineIndex(qsizetype line) const
{
    if (line < 0 || line >= documentLines())
        return -1;
    settleIndex();
    if (ownIndexInUse)
        return fromByte(lineStartByte(line));
    return SendScintilla(SCI_INDEXPOSITIONFROMLINE, long(line), Utf16LineIndex);
}

qsizetype Memo::documentLines() const
{
    return SendScintilla(SCI_GETLINECOUNT);
}

qsizetype Memo::lineCount() const
{
    const qsizetype lines = documentLines();
    const long lastStart = SendScintilla(SCI_POSITIONFROMLINE, long(lines - 1));
    const bool lastEmpty = lastStart == SendScintilla(SCI_GETLENGTH);
    return lastEmpty ? lines - 1 : lines;
}

long Memo::lineStartByte(qsizetype line) const
{
    return SendScintilla(SCI_POSITIONFROMLINE, long(line));
}

long Memo::lineEndByte(qsizetype line) const
{
    return SendScintilla(SCI_GETLINEENDPOSITION, long(line));
}

QString Memo::lineText(qsizetype line) const
{
    if (line < 0 || line >= lineCount())
        return {};
    const long start = lineStartByte(line);
    const long end = lineEndByte(line);
    return textOf(rangeUtf8(start, end));
}

void Memo::replaceLine(qsizetype line, const QString &text)
{
    if (line < 0 || line >= lineCount())
        return;
    ChangeBatch batch(*this);
    const QByteArray utf8 = withCrLfLineEnds(text.toUtf8(), FinalLineEnd::AsIs);
    SendScintilla(SCI_SETTARGETRANGE, lineStartByte(line), lineEndByte(line));
    SendScintilla(SCI_REPLACETARGET, long(utf8.size()), utf8.constData());
}

// Through the target, which takes a length: a NUL character in the text is kept.
void Memo::insertBytes(long bytePosition, const QByteArray &utf8)
{
    SendScintilla(SCI_SETTARGETRANGE, bytePosition, bytePosition);
    SendScintilla(SCI_REPLACETARGET, long(utf8.size()), utf8.constData());
}

void Memo::insertLine(qsizetype line, const QString &text)
{
    if (line >= lineCount()) {
        appendLine(text);
        return;
    }
    ChangeBatch batch(*this);
    insertBytes(lineStartByte(qMax<qsizetype>(0, line)),
                withCrLfLineEnds((text + QStringLiteral("\r\n")).toUtf8(), FinalLineEnd::AsIs));
}

void Memo::appendLine(const QString &text)
{
    ChangeBatch batch(*this);
    const long length = SendScintilla(SCI_GETLENGTH);
    QByteArray utf8;
    // The last line may still lack its line end when the text was set without one.
    if (lineCount() > 0 && lineStartByte(documentLines() - 1) != length)
        utf8 = "\r\n";
    utf8 += withCrLfLineEnds((text + QStringLiteral("\r\n")).toUtf8(), FinalLineEnd::AsIs);
    SendScintilla(SCI_APPENDTEXT, long(utf8.size()), utf8.constData());
}

qsizetype Memo::textLength() const
{
    settleIndex();
    if (ownIndexInUse)
        return fromByte(SendScintilla(SCI_GETLENGTH));
    return SendScintilla(SCI_INDEXPOSITIONFROMLINE, long(documentLines()), Utf16LineIndex);
}

QByteArrayView Memo::documentUtf8() const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    const auto *data = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, length);
}

// Only a range that spans the control's gap makes it move text, not the whole document.
QByteArrayView Memo::rangeUtf8(long start, long end) const
{
    if (end <= start)
        return {};
    const auto *data
        = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, start, end - start));
    return QByteArrayView(data, end - start);
}

QString Memo::memoText() const
{
    return textOf(documentUtf8());
}

void Memo::setMemoText(const QString &text)
{
    setDocumentUtf8(withCrLfLineEnds(text.toUtf8(), FinalLineEnd::AsIs));
}

void Memo::setDocumentUtf8(const QByteArray &document)
{
    ChangeBatch batch(*this);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    // The index is built anew for the whole text once it is in: in one pass, rather than
    // kept up to date line by line while the text goes in.
    if (ownIndexInUse)
        ownIndex.clear();
    else
        SendScintilla(SCI_RELEASELINECHARACTERINDEX, Utf16LineIndex);
    ownIndexInUse = false;
    pendingInsertLength = 0;
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, long(document.size()), document.constData());
    scrollColumns = 0;
    widenScrollTo(widestLineColumns(document, tabWidth()));
    ownIndexInUse = ownIndex.build(document);
    if (!ownIndexInUse)
        useControlIndex();
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    stepSelections.clear();
    unsavedBase = true;
}

void Memo::clearMemo()
{
    setMemoText(QString());
    SetModified(false);
}

bool Memo::Modified() const
{
    return unsavedBase || SendScintilla(SCI_GETMODIFY) != 0;
}

void Memo::SetModified(bool modified)
{
    unsavedBase = modified;
    if (!modified)
        SendScintilla(SCI_SETSAVEPOINT);
}

// Key presses, drops and input-method commits may each make several document changes
// (a typed character replacing a selection is a delete and an insert); the page sees one.
void Memo::keyPressEvent(QKeyEvent *event)
{
    ChangeBatch batch(*this);
    QsciScintilla::keyPressEvent(event);
}

void Memo::inputMethodEvent(QInputMethodEvent *event)
{
    ChangeBatch batch(*this);
    QsciScintilla::inputMethodEvent(event);
}

void Memo::dropEvent(QDropEvent *event)
{
    ChangeBatch batch(*this);
    QsciScintilla::dropEvent(event);
}

void Memo::keyReleaseEvent(QKeyEvent *event)
{
    QsciScintilla::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        Q_EMIT keyUp(event->key());
}

namespace {
// The same mouse event without the Alt key, which would start a rectangular selection.
QMouseEvent withoutAlt(const QMouseEvent &event)
{
    return QMouseEvent(event.type(), event.position(), event.scenePosition(),
                       event.globalPosition(), event.button(), event.buttons(),
                       event.modifiers() & ~Qt::AltModifier, event.pointingDevice());
}
} // namespace

void Memo::mousePressEvent(QMouseEvent *event)
{
    ChangeBatch batch(*this);
    QMouseEvent plain = withoutAlt(*event);
    QsciScintilla::mousePressEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

void Memo::mouseMoveEvent(QMouseEvent *event)
{
    QMouseEvent plain = withoutAlt(*event);
    QsciScintilla::mouseMoveEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

void Memo::mouseReleaseEvent(QMouseEvent *event)
{
    {
        ChangeBatch batch(*this);
        QsciScintilla::mouseReleaseEvent(event);
    }
    Q_EMIT mouseUp(event->button());
}

void Memo::contextMenuEvent(QContextMenuEvent *event)
{
    if (popupMenu)
        popupMenu->popup(event->globalPos());
    event->accept();
}
