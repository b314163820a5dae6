// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Memo.h"

#include "platform/ColourContrast.h"
#include "platform/CrossLineSearch.h"
#include "platform/DroppedFiles.h"
#include "platform/LineEnds.h"
#include "platform/Modal.h"
#include "platform/PageSettings.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <string_view>

using Sci = QsciScintillaBase;

namespace {
constexpr long Utf16LineIndex = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;

// Text of document bytes, with NUL characters and a leading byte-order mark kept as text,
// in exactly the code units the memo counts.
QString textOf(QByteArrayView utf8)
{
    return Utf16Index::decode(utf8);
}

// The document's bytes of a text: a lone surrogate keeps its code unit.
QByteArray bytesOf(const QString &text)
{
    return Utf16Index::encode(text);
}

// A restrained palette: markup in the dark colours of the classic sixteen on a light page,
// the same hues made light enough to read on a dark one.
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

// The edit control itself: its input events come to the memo, which keeps its bookkeeping
// around them.
class Memo::Control : public QsciScintilla
{
public:
    Control(Memo &memo) : QsciScintilla(&memo), memo(memo) { }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Memo &memo;
};

Memo::Memo(const PageSettings &settings, QWidget *parent)
    : QWidget(parent), control(new Control(*this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control);
    setFocusProxy(control);
    control->setObjectName(QStringLiteral("editControl"));

    control->setUtf8(true);
    control->setEolMode(QsciScintilla::EolWindows);
    control->setEolVisibility(false);
    control->SendScintilla(Sci::SCI_SETPASTECONVERTENDINGS, 1L);
    control->setWrapMode(QsciScintilla::WrapNone);
    control->setFolding(QsciScintilla::NoFoldStyle);
    for (int margin = 0; margin < 5; ++margin)
        control->setMarginWidth(margin, 0);
    control->setMarginLineNumbers(0, false);
    control->setIndentationsUseTabs(true);
    control->setTabWidth(settings.tabWidth);
    control->setAutoIndent(false);
    control->setBraceMatching(QsciScintilla::NoBraceMatch);
    control->setCaretLineVisible(false);
    control->setScrollWidthTracking(false);
    control->setScrollWidth(1);
    // Both scroll bars always show, as on a plain memo.
    control->SendScintilla(Sci::SCI_SETHSCROLLBAR, 1L);
    control->SendScintilla(Sci::SCI_SETVSCROLLBAR, 1L);
    control->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    control->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    control->setFont(font);
    // The colours stay while the lexer that assigns them is switched; the palette sets them.
    applyPalette();
    plainLexer = control->SendScintilla(Sci::SCI_GETLEXER);
    setColouring(true);
    keepStreamSelections();
    // The page's popup replaces the control's own context menu.
    control->setContextMenuPolicy(Qt::DefaultContextMenu);
    control->SendScintilla(Sci::SCI_USEPOPUP, 0L);
    // Only the notifications before a change: those after it make the control's own
    // accessibility support count the characters from the start of the text to the
    // change, which makes every edit deep in a large page slow.
    // Container steps carry the selection of the undo groups.
    control->SendScintilla(
        Sci::SCI_SETMODEVENTMASK,
        long(Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE | Sci::SC_MOD_CONTAINER));
    connect(control, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int token,
                   int) { onModified(type, position, length, token); });
    // Without colouring nothing styles the text, so every character keeps the default style:
    // the text counts as styled as soon as the control asks. Left unstyled, it asks again on
    // every repaint and then compares its layout of a very long line with the document at
    // each caret blink.
    connect(control, &QsciScintillaBase::SCN_STYLENEEDED, this, [this](int position) {
        control->SendScintilla(Sci::SCI_STARTSTYLING, long(position));
    });
    connect(control, &QsciScintillaBase::SCN_CHARADDED, this,
            [this](int character) { Q_EMIT characterTyped(char32_t(character)); });
    connect(control, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_SELECTION))
            Q_EMIT caretMoved(updated & Sci::SC_UPDATE_CONTENT);
    });
    caretRest.setSingleShot(true);
    caretRest.setInterval(CaretRestDelay);
    connect(&caretRest, &QTimer::timeout, this, [this] {
        caretResting = true;
        control->SendScintilla(Sci::SCI_SETCARETPERIOD, 0L);
    });
    caretRest.start();
}

void Memo::applyPalette()
{
    const QPalette &colours = control->palette();
    const QColor paper = colours.color(QPalette::Base);
    const QColor text = colours.color(QPalette::Text);
    control->setPaper(paper);
    control->setColor(text);
    // Every style, the lexer's embedded script and server styles as well, on the same paper.
    for (long style = 0; style <= Sci::STYLE_MAX; ++style) {
        control->SendScintilla(Sci::SCI_STYLESETBACK, style, colourRef(paper.rgb()));
        control->SendScintilla(Sci::SCI_STYLESETFORE, style, colourRef(text.rgb()));
    }
    for (const auto &markup : markupColours) {
        const QColor readable
            = ColourContrast::readableOn(QColor(markup.colour), paper, ColourContrast::TextMinimum);
        control->SendScintilla(Sci::SCI_STYLESETFORE, long(markup.style),
                               colourRef(readable.rgb()));
    }
    control->setSelectionBackgroundColor(colours.color(QPalette::Highlight));
    control->setSelectionForegroundColor(colours.color(QPalette::HighlightedText));
    control->setCaretForegroundColor(text);
}

void Memo::Control::changeEvent(QEvent *event)
{
    QsciScintilla::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        memo.applyPalette();
}

// The caret blinks while the user works and stays lit once nothing has happened for a while,
// as desktops that stop blinking do: a page left alone then costs no processor time.
void Memo::wakeCaret()
{
    if (caretResting) {
        caretResting = false;
        control->SendScintilla(Sci::SCI_SETCARETPERIOD, long(QApplication::cursorFlashTime() / 2));
    }
    caretRest.start();
}

bool Memo::caretBlinks() const
{
    return control->SendScintilla(Sci::SCI_GETCARETPERIOD) > 0;
}

// Every command works on one start and one length: rectangular and multiple selections,
// which they cannot express, are not offered (Alt+drag is taken as a plain drag).
void Memo::keepStreamSelections()
{
    control->SendScintilla(Sci::SCI_SETMULTIPLESELECTION, 0L);
    control->SendScintilla(Sci::SCI_SETADDITIONALSELECTIONTYPING, 0L);
    control->SendScintilla(Sci::SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 0L);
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
        if (QsciCommand *bound = control->standardCommands()->find(command)) {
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
    if (modificationType & Sci::SC_MOD_CONTAINER) {
        if (token > 0 && std::size_t(token) <= stepSelections.size()) {
            const StepSelection &step = stepSelections[std::size_t(token) - 1];
            restoreSelection = (modificationType & Sci::SC_PERFORMED_UNDO)
                ? std::pair(step.anchorBefore, step.caretBefore)
                : std::pair(step.anchorAfter, step.caretAfter);
        }
        return;
    }
    if (!(modificationType & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)))
        return;
    settleIndex();
    // Bytes inserted, or deleted when negative, and the text's length once they are.
    const long change = modificationType & Sci::SC_MOD_BEFOREDELETE ? -length : length;
    const long lengthAfter = control->SendScintilla(Sci::SCI_GETLENGTH) + change;
    constexpr int BulkEditsKeptUp = 256;
    if (ownIndexInUse && bulkDepth > 0 && (indexStale || ++bulkEdits > BulkEditsKeptUp)) {
        indexStale = true;
    } else if (ownIndexInUse) {
        pendingChangeAt = position;
        pendingChangeLength = change;
        pendingDocumentLength = lengthAfter;
    }
    noteGroupChange();
    if (undoGroupDepth > 0)
        groupChangeLength = lengthAfter;
    changePending = true;
    if (batchDepth == 0 && !flushQueued) {
        flushQueued = true;
        QMetaObject::invokeMethod(this, &Memo::flushChange, Qt::QueuedConnection);
    }
}

// An announced change counts for its group once it is made: one the control could not make
// for want of memory left the text as it was, and undoing the group would undo the step
// before it.
void Memo::noteGroupChange()
{
    if (groupChangeLength >= 0 && control->SendScintilla(Sci::SCI_GETLENGTH) == groupChangeLength)
        undoGroupChanged = true;
    groupChangeLength = -1;
}

void Memo::flushChange()
{
    flushQueued = false;
    if (batchDepth == 0 && changePending) {
        changePending = false;
        // The end of the caret's line as the control lays it out: it has just laid out that
        // line to show the caret, whereas counting its columns would walk a very long line
        // on every keystroke.
        const long caretLine = control->SendScintilla(
            Sci::SCI_LINEFROMPOSITION, control->SendScintilla(Sci::SCI_GETCURRENTPOS));
        const long lineEnd = control->SendScintilla(Sci::SCI_GETLINEENDPOSITION, caretLine);
        const long lineWidth = control->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0L, lineEnd)
            + control->SendScintilla(Sci::SCI_GETXOFFSET);
        // Typing at the end of the widest line would change the range, and so repaint the
        // scroll bar, on every key, at several times the cost of the key itself: the range
        // grows some columns ahead of the line, about as far as the control lets the view run
        // past the caret when it scrolls.
        constexpr qsizetype TypingAheadColumns = 8;
        widenScrollTo(
            lineWidth / control->SendScintilla(Sci::SCI_TEXTWIDTH, long(Sci::STYLE_DEFAULT), "M"),
            TypingAheadColumns);
        Q_EMIT changed();
    }
}

// The horizontal scroll range covers the widest line: set from the whole text when it is
// replaced, and widened when an edit makes the caret's line wider. The control's own width
// tracking lays out every line it draws to measure it, which made a page of long lines load
// half again as slowly.
void Memo::widenScrollTo(qsizetype columns, qsizetype ahead)
{
    if (columns <= scrollColumns)
        return;
    scrollColumns = columns + ahead;
    const long charWidth
        = control->SendScintilla(Sci::SCI_TEXTWIDTH, long(Sci::STYLE_DEFAULT), "M");
    control->SendScintilla(Sci::SCI_SETSCROLLWIDTH,
                           long(qMin<qsizetype>((scrollColumns + 1) * charWidth, 1 << 30)));
}

Memo::ChangeBatch::ChangeBatch(Memo &memo) : memo(memo)
{
    ++memo.batchDepth;
}

// A destructor must not throw, also while an edit that ran out of memory unwinds: the
// change is then told with the next one.
Memo::ChangeBatch::~ChangeBatch()
{
    if (--memo.batchDepth != 0)
        return;
    try {
        memo.flushChange();
    } catch (const std::bad_alloc &) {
        memo.changePending = true;
    }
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
    try {
        memo.settleIndex();
        if (!memo.ownIndex.build(memo.documentUtf8()))
            memo.useControlIndex();
    } catch (const std::bad_alloc &) {
        memo.useControlIndex();
    }
}

Memo::UndoGroup::UndoGroup(Memo &memo) : memo(memo), batch(memo)
{
    if (memo.undoGroupDepth++ == 0) {
        memo.undoGroupChanged = false;
        memo.groupSelection.anchorBefore = memo.control->SendScintilla(Sci::SCI_GETANCHOR);
        memo.groupSelection.caretBefore = memo.control->SendScintilla(Sci::SCI_GETCURRENTPOS);
    }
    memo.control->SendScintilla(Sci::SCI_BEGINUNDOACTION);
}

// A group that changed nothing leaves no step: an undo step of its own would undo nothing
// and take the page away from its saved state.
// Without memory for the step's selection the step is still one undo step, only without
// the selection to restore.
Memo::UndoGroup::~UndoGroup()
{
    memo.noteGroupChange();
    try {
        if (--memo.undoGroupDepth == 0 && memo.undoGroupChanged) {
            memo.groupSelection.anchorAfter = memo.control->SendScintilla(Sci::SCI_GETANCHOR);
            memo.groupSelection.caretAfter = memo.control->SendScintilla(Sci::SCI_GETCURRENTPOS);
            memo.stepSelections.push_back(memo.groupSelection);
            memo.control->SendScintilla(Sci::SCI_ADDUNDOACTION, long(memo.stepSelections.size()),
                                        0L);
        }
    } catch (const std::bad_alloc &) { }
    memo.control->SendScintilla(Sci::SCI_ENDUNDOACTION);
}

bool Memo::editWhole(const std::function<void()> &edit)
{
    try {
        UndoGroup step(*this);
        edit();
        return true;
    } catch (const std::bad_alloc &) { }
    // The group has ended as one undo step of what the edit changed: undoing it puts the
    // page back.
    if (undoGroupChanged) {
        try {
            undoRedo(Sci::SCI_UNDO);
        } catch (const std::bad_alloc &) { }
    }
    tellOutOfMemory();
    return false;
}

void Memo::survivingOutOfMemory(const std::function<void()> &edit)
{
    try {
        edit();
    } catch (const std::bad_alloc &) {
        tellOutOfMemory();
    }
}

void Memo::tellOutOfMemory()
{
    try {
        Modal::message(Modal::MessageKind::Error,
                       tr("There is not enough memory for this change. The page is as it was."),
                       QMessageBox::Ok);
    } catch (const std::bad_alloc &) {
        QApplication::beep();
    }
}

namespace {

// A field of /proc/meminfo in bytes; -1 without it.
qint64 memInfoBytes(QByteArrayView field)
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray info = file.readAll();
    for (const QByteArray &line : info.split('\n')) {
        if (line.startsWith(field) && line.mid(field.size()).startsWith(':')) {
            bool ok = false;
            const qint64 kilobytes
                = line.mid(field.size() + 1).simplified().split(' ').value(0).toLongLong(&ok);
            return ok ? kilobytes * 1024 : -1;
        }
    }
    return -1;
}

// The address space the process already takes, from /proc/self/statm.
qint64 addressSpaceUsed()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 pages = file.readLine().split(' ').value(0).toLongLong(&ok);
    return ok ? pages * sysconf(_SC_PAGESIZE) : -1;
}

} // namespace

// The control keeps a style byte beside each byte of text, and grows each buffer by a new
// copy while the old one is still there; its layout of a line takes a character, a style
// and a position (eight bytes) for each byte, and a little more.
qint64 Memo::memoryNeeded(qint64 documentBytes, qint64 longestLineBytes)
{
    constexpr qint64 PerTextByte = 4;
    constexpr qint64 PerLaidOutByte = 12;
    return documentBytes * PerTextByte + longestLineBytes * PerLaidOutByte;
}

qint64 Memo::memoryAvailable()
{
    qint64 available = memInfoBytes("MemAvailable");
    rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const qint64 used = addressSpaceUsed();
        if (used >= 0) {
            const qint64 room = qMax<qint64>(0, qint64(limit.rlim_cur) - used);
            available = available < 0 ? room : qMin(available, room);
        }
    }
    return available;
}

// Small edits are not measured: reading the machine's figures costs more than they do.
void Memo::ensureRoomFor(qint64 insertedBytes) const
{
    constexpr qint64 MeasuredFrom = 1 << 16;
    if (insertedBytes < MeasuredFrom)
        return;
    const qint64 length = control->SendScintilla(Sci::SCI_GETLENGTH);
    const qint64 available = memoryAvailable();
    // The text and its styles in new buffers beside the old ones, and its copy for undo.
    const qint64 needed = 2 * (length + insertedBytes) + insertedBytes;
    if (available >= 0 && needed > available)
        throw std::bad_alloc();
}

bool Memo::canUndo() const
{
    return control->SendScintilla(Sci::SCI_CANUNDO) != 0;
}

bool Memo::canRedo() const
{
    return control->SendScintilla(Sci::SCI_CANREDO) != 0;
}

void Memo::undo()
{
    survivingOutOfMemory([this] { undoRedo(Sci::SCI_UNDO); });
}

void Memo::redo()
{
    survivingOutOfMemory([this] { undoRedo(Sci::SCI_REDO); });
}

// The control leaves the caret where the step's last change was; a step of a group puts
// back the selection the group began or ended with.
void Memo::undoRedo(int message)
{
    ChangeBatch batch(*this);
    BulkEdit bulk(*this);
    restoreSelection.reset();
    control->SendScintilla(message);
    if (restoreSelection) {
        control->SendScintilla(Sci::SCI_SETSEL, restoreSelection->first, restoreSelection->second);
        restoreSelection.reset();
    }
    control->SendScintilla(Sci::SCI_SCROLLCARET);
}

void Memo::clearUndoHistory()
{
    unsavedBase = isModified();
    control->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    stepSelections.clear();
}

Memo::Needle Memo::needleFor(const QString &pattern, FindFlags flags)
{
    Needle needle;
    if (flags & FindFlag::MatchCase)
        needle.flags |= Sci::SCFIND_MATCHCASE;
    if (flags & FindFlag::RegularExpression)
        needle.flags |= Sci::SCFIND_REGEXP | Sci::SCFIND_CXX11REGEX;
    const bool foldOutsideAscii = !(flags & (FindFlag::MatchCase | FindFlag::RegularExpression))
        && std::any_of(pattern.cbegin(), pattern.cend(),
                       [](QChar c) { return c.unicode() >= 0x80 && c.toLower() != c.toUpper(); });
    if (!foldOutsideAscii) {
        needle.bytes = bytesOf(pattern);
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
    needle.bytes = bytesOf(expression);
    needle.flags |= Sci::SCFIND_REGEXP | Sci::SCFIND_CXX11REGEX;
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
    const qsizetype at = findIn(rangeUtf8(low, high), needle.bytes,
                                needle.flags & Sci::SCFIND_MATCHCASE, from <= to);
    return at < 0 ? -1 : low + long(at);
}

long Memo::searchTarget(const Needle &needle, long from, long to) const
{
    control->SendScintilla(Sci::SCI_SETSEARCHFLAGS, needle.flags);
    const bool forward = from <= to;
    for (;;) {
        long at;
        if (needle.plain) {
            at = searchBytes(needle, from, to);
            if (at >= 0)
                control->SendScintilla(Sci::SCI_SETTARGETRANGE, at, at + long(needle.bytes.size()));
        } else {
            control->SendScintilla(Sci::SCI_SETTARGETRANGE, from, to);
            // -1 when nothing matches, -2 for an invalid regular expression.
            at = control->SendScintilla(Sci::SCI_SEARCHINTARGET, long(needle.bytes.size()),
                                        needle.bytes.constData());
        }
        if (at < 0)
            return -1;
        if (!needle.checkWords
            || control->SendScintilla(Sci::SCI_ISRANGEWORD, at,
                                      control->SendScintilla(Sci::SCI_GETTARGETEND)))
            return at;
        // Not a whole word: go on past the start of this match.
        // Backwards, a plain match may still start before this one and overlap it.
        const long next = forward ? long(control->SendScintilla(Sci::SCI_POSITIONAFTER, at))
            : needle.plain        ? at + long(needle.bytes.size()) - 1
                                  : long(control->SendScintilla(Sci::SCI_POSITIONBEFORE, at));
        const bool stuck
            = forward ? next <= at || next > to : next < to || (!needle.plain && next >= at);
        if (stuck)
            return -1;
        from = next;
    }
}

namespace {
bool searchesAcrossLines(const QString &pattern, Memo::FindFlags flags)
{
    return flags.testFlag(Memo::FindFlag::RegularExpression)
        && CrossLineSearch::mayMatchLineEnd(pattern);
}

QRegularExpression crossLineExpression(const QString &pattern, Memo::FindFlags flags)
{
    return CrossLineSearch::expressionFor(pattern, flags.testFlag(Memo::FindFlag::MatchCase));
}

// The replacement as the control takes it. The control would put the line ends that a
// regular expression's \n and \r stand for into the text as they are; written out here, they
// are stored as CR LF, as every line end of the document is.
QByteArray replacementBytes(const QString &replacement, Memo::FindFlags flags)
{
    if (!flags.testFlag(Memo::FindFlag::RegularExpression))
        return withCrLfLineEnds(bytesOf(replacement), FinalLineEnd::AsIs);
    QString text;
    text.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar next = i + 1 < replacement.size() ? replacement.at(i + 1) : QChar();
        if (replacement.at(i) != u'\\' || next.isNull()) {
            text += replacement.at(i);
            continue;
        }
        if (next == u'n')
            text += u'\n';
        else if (next == u'r')
            text += u'\r';
        else
            text += QStringView(replacement).sliced(i, 2);
        ++i;
    }
    return withCrLfLineEnds(bytesOf(text), FinalLineEnd::AsIs);
}
} // namespace

std::optional<Memo::Match> Memo::findAcrossLines(const QRegularExpression &expression,
                                                 qsizetype from, qsizetype to) const
{
    if (!expression.isValid())
        return std::nullopt;
    const QString text = CrossLineSearch::subjectOf(documentUtf8());
    if (from <= to) {
        const QRegularExpressionMatch match = expression.match(text, from);
        if (!match.hasMatch() || match.capturedEnd() > to)
            return std::nullopt;
        return Match { match.capturedStart(), match.capturedLength() };
    }
    // Backwards the matches are those a search forwards meets, the last one first.
    std::optional<Match> last;
    QRegularExpressionMatchIterator matches = expression.globalMatch(text, to);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedStart() >= from || match.capturedEnd() > from)
            break;
        last = Match { match.capturedStart(), match.capturedLength() };
    }
    return last;
}

std::optional<Memo::Match> Memo::find(const QString &pattern, FindFlags flags, qsizetype from,
                                      qsizetype to) const
{
    if (searchesAcrossLines(pattern, flags))
        return findAcrossLines(crossLineExpression(pattern, flags), from, to);
    const Needle needle = needleFor(pattern, flags);
    if (needle.bytes.isEmpty())
        return std::nullopt;
    const long at = searchTarget(needle, toByte(from), toByte(to));
    if (at < 0)
        return std::nullopt;
    const qsizetype start = fromByte(at);
    return Match { start, fromByte(control->SendScintilla(Sci::SCI_GETTARGETEND)) - start };
}

bool Memo::replaceSelection(const QString &pattern, const QString &replacement, FindFlags flags)
{
    if (searchesAcrossLines(pattern, flags)) {
        const QRegularExpression expression = crossLineExpression(pattern, flags);
        const qsizetype start = selectionStart();
        const qsizetype length = selectionLength();
        if (!expression.isValid() || length == 0)
            return false;
        const QRegularExpressionMatch match = expression.match(
            CrossLineSearch::subjectOf(documentUtf8()), start, QRegularExpression::NormalMatch,
            QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch() || match.capturedLength() != length)
            return false;
        UndoGroup group(*this);
        replaceSelectedText(CrossLineSearch::substitute(match, replacement));
        return true;
    }
    const Needle needle = needleFor(pattern, flags);
    const long start = control->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = control->SendScintilla(Sci::SCI_GETSELECTIONEND);
    if (needle.bytes.isEmpty() || start == end)
        return false;
    if (searchTarget(needle, start, end) != start
        || control->SendScintilla(Sci::SCI_GETTARGETEND) != end)
        return false;
    UndoGroup group(*this);
    const QByteArray with = replacementBytes(replacement, flags);
    control->SendScintilla(flags & FindFlag::RegularExpression ? Sci::SCI_REPLACETARGETRE
                                                               : Sci::SCI_REPLACETARGET,
                           long(with.size()), with.constData());
    control->SendScintilla(Sci::SCI_SETEMPTYSELECTION,
                           control->SendScintilla(Sci::SCI_GETTARGETEND));
    control->SendScintilla(Sci::SCI_SCROLLCARET);
    return true;
}

qsizetype Memo::replaceAll(const QString &pattern, const QString &replacement, FindFlags flags,
                           const std::function<void(qsizetype)> &progress)
{
    qsizetype replaced = 0;
    if (!editWhole([&] { replaced = replaceEvery(pattern, replacement, flags, progress); }))
        return 0;
    return replaced;
}

qsizetype Memo::replaceEvery(const QString &pattern, const QString &replacement, FindFlags flags,
                             const std::function<void(qsizetype)> &progress)
{
    if (searchesAcrossLines(pattern, flags))
        return replaceAcrossLines(crossLineExpression(pattern, flags), replacement, progress);
    const Needle needle = needleFor(pattern, flags);
    if (needle.bytes.isEmpty())
        return 0;
    BulkEdit bulk(*this);
    const QByteArray with = replacementBytes(replacement, flags);
    if (needle.plain)
        return replacePlain(needle, with, progress);
    const int replaceMessage
        = flags & FindFlag::RegularExpression ? Sci::SCI_REPLACETARGETRE : Sci::SCI_REPLACETARGET;
    qsizetype replaced = 0;
    long from = 0;
    for (;;) {
        const long at = searchTarget(needle, from, control->SendScintilla(Sci::SCI_GETLENGTH));
        if (at < 0)
            break;
        const bool empty = control->SendScintilla(Sci::SCI_GETTARGETEND) == at;
        from = at + control->SendScintilla(replaceMessage, long(with.size()), with.constData());
        ++replaced;
        // An empty match is replaced once; the search goes on after the next character.
        if (empty) {
            if (from >= control->SendScintilla(Sci::SCI_GETLENGTH))
                break;
            from = control->SendScintilla(Sci::SCI_POSITIONAFTER, from);
        }
        if (progress && replaced % 256 == 0)
            progress(replaced);
    }
    return replaced;
}

// Every match is found before the first edit, and the edits run from the last match to the
// first, so that the positions still to be replaced do not move.
qsizetype Memo::replaceAcrossLines(const QRegularExpression &expression, const QString &replacement,
                                   const std::function<void(qsizetype)> &progress)
{
    if (!expression.isValid())
        return 0;
    struct Edit
    {
        long start;
        long end;
        QByteArray with;
    };
    std::vector<Edit> edits;
    QRegularExpressionMatchIterator matches
        = expression.globalMatch(CrossLineSearch::subjectOf(documentUtf8()));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        edits.push_back({ toByte(match.capturedStart()), toByte(match.capturedEnd()),
                          withCrLfLineEnds(bytesOf(CrossLineSearch::substitute(match, replacement)),
                                           FinalLineEnd::AsIs) });
    }
    BulkEdit bulk(*this);
    qsizetype replaced = 0;
    for (auto edit = edits.crbegin(); edit != edits.crend(); ++edit) {
        control->SendScintilla(Sci::SCI_SETTARGETRANGE, edit->start, edit->end);
        control->SendScintilla(Sci::SCI_REPLACETARGET, long(edit->with.size()),
                               edit->with.constData());
        ++replaced;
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
    const long length = control->SendScintilla(Sci::SCI_GETLENGTH);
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
    const long anchor = moved(control->SendScintilla(Sci::SCI_GETANCHOR));
    const long caret = moved(control->SendScintilla(Sci::SCI_GETCURRENTPOS));
    // Spans of a few megabytes, each one edit, with the window repainted between them; the
    // matches after an edited span have moved by what its replacements added.
    constexpr long SpanBytes = 2 << 20;
    long shift = 0;
    // The memo shows the result when it is complete: drawn after each long edit, it would
    // take longer than the edits themselves. The rest of the window repaints in between.
    const bool wasEnabled = control->updatesEnabled();
    control->setUpdatesEnabled(false);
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
        control->SendScintilla(Sci::SCI_SETTARGETRANGE, first, last);
        control->SendScintilla(Sci::SCI_REPLACETARGET, long(result.size()), result.constData());
        shift += long(end - begin) * delta;
        begin = end;
        if (progress)
            progress(qsizetype(begin));
    }
    control->setUpdatesEnabled(wasEnabled);
    control->SendScintilla(Sci::SCI_SETSEL, anchor, caret);
    return qsizetype(starts.size());
}

void Memo::setColouring(bool on)
{
    colouringOn = on;
    control->SendScintilla(Sci::SCI_SETLEXER, on ? long(Sci::SCLEX_HTML) : plainLexer);
    // The styles go; the control styles anew what it shows, as it is drawn.
    control->SendScintilla(Sci::SCI_CLEARDOCUMENTSTYLE);
    control->viewport()->update();
}

// The control tells of a change before it makes it: the index follows at the next
// notification or query, when an insertion's text is in place. A change the control could
// not make for want of memory left the text as it was, and the index too.
void Memo::settleIndex() const
{
    if (pendingChangeLength == 0 || indexStale)
        return;
    const long at = pendingChangeAt;
    const long length = pendingChangeLength;
    if (control->SendScintilla(Sci::SCI_GETLENGTH) == pendingDocumentLength) {
        // Without memory for the index the change stays pending, and the query fails.
        if (length < 0)
            ownIndex.deleted(at, -length);
        else if (!ownIndex.inserted(at, rangeUtf8(at, at + length)))
            const_cast<Memo *>(this)->useControlIndex();
    }
    pendingChangeLength = 0;
}

// A page has few characters outside ASCII: our own index of them serves, built in one fast
// pass. A page full of them uses the control's UTF-16 line index instead, which counts code
// units as ours does: every edit would shift hundreds of thousands of our entries.
void Memo::useControlIndex()
{
    ownIndexInUse = false;
    ownIndex.clear();
    control->SendScintilla(Sci::SCI_ALLOCATELINECHARACTERINDEX, Utf16LineIndex);
}

long Memo::toByte(qsizetype position) const
{
    const long length = control->SendScintilla(Sci::SCI_GETLENGTH);
    if (position <= 0)
        return 0;
    settleIndex();
    if (ownIndexInUse)
        return long(qMin<qint64>(ownIndex.byteFromUtf16(position), length));
    const long line
        = control->SendScintilla(Sci::SCI_LINEFROMINDEXPOSITION, long(position), Utf16LineIndex);
    const long lineStartUnits
        = control->SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, Utf16LineIndex);
    const long lineStart = control->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    const long byte = control->SendScintilla(Sci::SCI_POSITIONRELATIVECODEUNITS, lineStart,
                                             long(position - lineStartUnits));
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
    const long line = control->SendScintilla(Sci::SCI_LINEFROMPOSITION, bytePosition);
    const long lineStartUnits
        = control->SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, Utf16LineIndex);
    const long lineStart = control->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    return lineStartUnits
        + control->SendScintilla(Sci::SCI_COUNTCODEUNITS, lineStart, bytePosition);
}

qsizetype Memo::selectionStart() const
{
    return fromByte(control->SendScintilla(Sci::SCI_GETSELECTIONSTART));
}

qsizetype Memo::selectionLength() const
{
    const long start = control->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = control->SendScintilla(Sci::SCI_GETSELECTIONEND);
    return fromByte(end) - fromByte(start);
}

void Memo::setSelectionStart(qsizetype position)
{
    const long byte = toByte(position);
    control->SendScintilla(Sci::SCI_SETEMPTYSELECTION, byte);
    control->SendScintilla(Sci::SCI_SCROLLCARET);
}

void Memo::setSelectionLength(qsizetype length)
{
    const qsizetype start = selectionStart();
    control->SendScintilla(Sci::SCI_SETSEL, toByte(start),
                           toByte(start + qMax<qsizetype>(0, length)));
}

void Memo::ensureSelectionVisible()
{
    control->SendScintilla(Sci::SCI_SCROLLRANGE, control->SendScintilla(Sci::SCI_GETANCHOR),
                           control->SendScintilla(Sci::SCI_GETCURRENTPOS));
}

Memo::ScrollPosition Memo::scrollPosition() const
{
    return { qsizetype(control->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE)),
             int(control->SendScintilla(Sci::SCI_GETXOFFSET)) };
}

void Memo::setScrollPosition(const ScrollPosition &position)
{
    control->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, long(position.firstLine));
    control->SendScintilla(Sci::SCI_SETXOFFSET, long(position.horizontalOffset));
}

QString Memo::selectedText() const
{
    const long start = control->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = control->SendScintilla(Sci::SCI_GETSELECTIONEND);
    return textOf(rangeUtf8(start, end));
}

void Memo::replaceSelectedText(const QString &text)
{
    ChangeBatch batch(*this);
    const QByteArray utf8 = withCrLfLineEnds(bytesOf(text), FinalLineEnd::AsIs);
    ensureRoomFor(utf8.size());
    control->SendScintilla(Sci::SCI_SETTARGETRANGE,
                           control->SendScintilla(Sci::SCI_GETSELECTIONSTART),
                           control->SendScintilla(Sci::SCI_GETSELECTIONEND));
    control->SendScintilla(Sci::SCI_REPLACETARGET, long(utf8.size()), utf8.constData());
    const long end = control->SendScintilla(Sci::SCI_GETTARGETEND);
    control->SendScintilla(Sci::SCI_SETEMPTYSELECTION, end);
    control->SendScintilla(Sci::SCI_SCROLLCARET);
}

qsizetype Memo::lineFromChar(qsizetype position) const
{
    settleIndex();
    if (ownIndexInUse)
        return control->SendScintilla(Sci::SCI_LINEFROMPOSITION, toByte(position));
    return control->SendScintilla(Sci::SCI_LINEFROMINDEXPOSITION,
                                  long(qMax<qsizetype>(0, position)), Utf16LineIndex);
}

qsizetype Memo::lineIndex(qsizetype line) const
{
    if (line < 0 || line >= documentLines())
        return -1;
    settleIndex();
    if (ownIndexInUse)
        return fromByte(lineStartByte(line));
    return control->SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, long(line), Utf16LineIndex);
}

qsizetype Memo::documentLines() const
{
    return control->SendScintilla(Sci::SCI_GETLINECOUNT);
}

qsizetype Memo::lineCount() const
{
    const qsizetype lines = documentLines();
    const long lastStart = control->SendScintilla(Sci::SCI_POSITIONFROMLINE, long(lines - 1));
    const bool lastEmpty = lastStart == control->SendScintilla(Sci::SCI_GETLENGTH);
    return lastEmpty ? lines - 1 : lines;
}

long Memo::lineStartByte(qsizetype line) const
{
    return control->SendScintilla(Sci::SCI_POSITIONFROMLINE, long(line));
}

long Memo::lineEndByte(qsizetype line) const
{
    return control->SendScintilla(Sci::SCI_GETLINEENDPOSITION, long(line));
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
    const QByteArray utf8 = withCrLfLineEnds(bytesOf(text), FinalLineEnd::AsIs);
    ensureRoomFor(utf8.size());
    control->SendScintilla(Sci::SCI_SETTARGETRANGE, lineStartByte(line), lineEndByte(line));
    control->SendScintilla(Sci::SCI_REPLACETARGET, long(utf8.size()), utf8.constData());
}

// Through the target, which takes a length: a NUL character in the text is kept.
void Memo::insertBytes(long bytePosition, const QByteArray &utf8)
{
    ensureRoomFor(utf8.size());
    control->SendScintilla(Sci::SCI_SETTARGETRANGE, bytePosition, bytePosition);
    control->SendScintilla(Sci::SCI_REPLACETARGET, long(utf8.size()), utf8.constData());
}

void Memo::insertLine(qsizetype line, const QString &text)
{
    if (line >= lineCount()) {
        appendLine(text);
        return;
    }
    ChangeBatch batch(*this);
    insertBytes(lineStartByte(qMax<qsizetype>(0, line)),
                withCrLfLineEnds(bytesOf(text + QStringLiteral("\r\n")), FinalLineEnd::AsIs));
}

void Memo::appendLine(const QString &text)
{
    ChangeBatch batch(*this);
    const long length = control->SendScintilla(Sci::SCI_GETLENGTH);
    QByteArray utf8;
    // The last line may still lack its line end when the text was set without one.
    if (lineCount() > 0 && lineStartByte(documentLines() - 1) != length)
        utf8 = "\r\n";
    utf8 += withCrLfLineEnds(bytesOf(text + QStringLiteral("\r\n")), FinalLineEnd::AsIs);
    ensureRoomFor(utf8.size());
    control->SendScintilla(Sci::SCI_APPENDTEXT, long(utf8.size()), utf8.constData());
}

qsizetype Memo::textLength() const
{
    settleIndex();
    if (ownIndexInUse)
        return fromByte(control->SendScintilla(Sci::SCI_GETLENGTH));
    return control->SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, long(documentLines()),
                                  Utf16LineIndex);
}

QByteArrayView Memo::documentUtf8() const
{
    const long length = control->SendScintilla(Sci::SCI_GETLENGTH);
    const auto *data
        = reinterpret_cast<const char *>(control->SendScintilla(Sci::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, length);
}

void Memo::appendDocumentTo(QByteArray &out) const
{
    const long length = control->SendScintilla(Sci::SCI_GETLENGTH);
    const long gap = qBound(0L, long(control->SendScintilla(Sci::SCI_GETGAPPOSITION)), length);
    out.reserve(out.size() + length);
    for (const auto &[start, end] : { std::pair(0L, gap), std::pair(gap, length) }) {
        if (end > start)
            out.append(reinterpret_cast<const char *>(
                           control->SendScintilla(Sci::SCI_GETRANGEPOINTER, start, end - start)),
                       end - start);
    }
}

// Only a range that spans the control's gap makes it move text, not the whole document.
QByteArrayView Memo::rangeUtf8(long start, long end) const
{
    if (end <= start)
        return {};
    const auto *data = reinterpret_cast<const char *>(
        control->SendScintilla(Sci::SCI_GETRANGEPOINTER, start, end - start));
    return QByteArrayView(data, end - start);
}

QString Memo::memoText() const
{
    return textOf(documentUtf8());
}

void Memo::setMemoText(const QString &text)
{
    setDocumentUtf8(withCrLfLineEnds(bytesOf(text), FinalLineEnd::AsIs));
}

void Memo::setDocumentUtf8(const QByteArray &document)
{
    setDocumentUtf8(document, widestLineColumns(document, control->tabWidth()));
}

void Memo::setDocumentUtf8(const QByteArray &document, qsizetype widestColumns)
{
    ChangeBatch batch(*this);
    ensureRoomFor(document.size() - control->SendScintilla(Sci::SCI_GETLENGTH));
    control->SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0L);
    // The index is built anew for the whole text once it is in: in one pass, rather than
    // kept up to date line by line while the text goes in.
    if (ownIndexInUse)
        ownIndex.clear();
    else
        control->SendScintilla(Sci::SCI_RELEASELINECHARACTERINDEX, Utf16LineIndex);
    ownIndexInUse = false;
    pendingChangeLength = 0;
    control->SendScintilla(Sci::SCI_CLEARALL);
    // Room for typing behind the text: the control would leave a gap of a few bytes, and a
    // few keys into typing copy the whole text and its styles into new buffers, a pause of a
    // tenth of a second on a large page.
    const qsizetype typingRoom = document.size() / 64 + 65536;
    control->SendScintilla(Sci::SCI_ALLOCATE, long(document.size() + typingRoom));
    control->SendScintilla(Sci::SCI_APPENDTEXT, long(document.size()), document.constData());
    scrollColumns = 0;
    widenScrollTo(widestColumns);
    ownIndexInUse = ownIndex.build(document);
    if (!ownIndexInUse)
        useControlIndex();
    control->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    control->SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 1L);
    stepSelections.clear();
    unsavedBase = true;
}

void Memo::clearMemo()
{
    setMemoText(QString());
    setModified(false);
}

void Memo::cut()
{
    survivingOutOfMemory([this] {
        ChangeBatch batch(*this);
        control->cut();
    });
}

void Memo::copy()
{
    control->copy();
}

void Memo::paste()
{
    survivingOutOfMemory([this] {
        ChangeBatch batch(*this);
        ensureRoomFor(QApplication::clipboard()->text().size() * 3);
        control->paste();
    });
}

QsciScintillaBase *Memo::scintilla() const
{
    return control;
}

QWidget *Memo::textArea() const
{
    return control->viewport();
}

qsizetype Memo::documentBytes() const
{
    return control->SendScintilla(Sci::SCI_GETLENGTH);
}

qsizetype Memo::caretByte() const
{
    return control->SendScintilla(Sci::SCI_GETCURRENTPOS);
}

QByteArrayView Memo::documentRange(qsizetype start, qsizetype end) const
{
    return rangeUtf8(long(start), long(end));
}

void Memo::defineMark(int mark, MarkStyle style, const QColor &colour)
{
    const long indicator = long(Sci::INDIC_CONTAINER) + mark;
    control->SendScintilla(
        Sci::SCI_INDICSETSTYLE, indicator,
        long(style == MarkStyle::Box ? Sci::INDIC_ROUNDBOX : Sci::INDIC_SQUIGGLE));
    control->SendScintilla(Sci::SCI_INDICSETFORE, indicator, colourRef(colour.rgb()));
    control->SendScintilla(Sci::SCI_INDICSETALPHA, indicator, 70L);
    control->SendScintilla(Sci::SCI_INDICSETOUTLINEALPHA, indicator, 200L);
    control->SendScintilla(Sci::SCI_INDICSETUNDER, indicator, 1L);
}

void Memo::addMark(int mark, qsizetype start, qsizetype end)
{
    control->SendScintilla(Sci::SCI_SETINDICATORCURRENT, long(Sci::INDIC_CONTAINER) + mark);
    control->SendScintilla(Sci::SCI_INDICATORFILLRANGE, long(start), long(end - start));
}

void Memo::clearMark(int mark, qsizetype start, qsizetype end)
{
    control->SendScintilla(Sci::SCI_SETINDICATORCURRENT, long(Sci::INDIC_CONTAINER) + mark);
    control->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, long(start), long(end - start));
}

Memo::RepaintHold::RepaintHold(Memo &memo) : memo(memo), wasEnabled(memo.updatesEnabled())
{
    memo.setUpdatesEnabled(false);
}

Memo::RepaintHold::~RepaintHold()
{
    memo.setUpdatesEnabled(wasEnabled);
}

bool Memo::isModified() const
{
    return unsavedBase || control->SendScintilla(Sci::SCI_GETMODIFY) != 0;
}

void Memo::setModified(bool modified)
{
    unsavedBase = modified;
    if (!modified)
        control->SendScintilla(Sci::SCI_SETSAVEPOINT);
}

// A key the control leaves unhandled comes back to the memo, its parent: that one goes on to
// the memo's parent as usual.
void Memo::forwardKey(QKeyEvent *event)
{
    if (forwardingKey) {
        event->ignore();
        return;
    }
    const QScopedValueRollback forwarding(forwardingKey, true);
    QCoreApplication::sendEvent(control, event);
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    forwardKey(event);
}

void Memo::keyReleaseEvent(QKeyEvent *event)
{
    forwardKey(event);
}

// Key presses, drops and input-method commits may each make several document changes
// (a typed character replacing a selection is a delete and an insert); the page sees one.
void Memo::Control::keyPressEvent(QKeyEvent *event)
{
    memo.wakeCaret();
    memo.survivingOutOfMemory([this, event] {
        ChangeBatch batch(memo);
        QsciScintilla::keyPressEvent(event);
    });
}

void Memo::Control::inputMethodEvent(QInputMethodEvent *event)
{
    memo.wakeCaret();
    memo.survivingOutOfMemory([this, event] {
        ChangeBatch batch(memo);
        QsciScintilla::inputMethodEvent(event);
    });
}

// Files dragged from a file manager are left to the frame, which opens them as pages; only
// text is dropped into the page.
namespace {
bool leftToFrame(QDropEvent *event)
{
    if (droppedFiles(event->mimeData()).isEmpty())
        return false;
    event->ignore();
    return true;
}
} // namespace

void Memo::Control::dragEnterEvent(QDragEnterEvent *event)
{
    if (!leftToFrame(event))
        QsciScintilla::dragEnterEvent(event);
}

void Memo::Control::dragMoveEvent(QDragMoveEvent *event)
{
    if (!leftToFrame(event))
        QsciScintilla::dragMoveEvent(event);
}

void Memo::Control::dropEvent(QDropEvent *event)
{
    if (leftToFrame(event))
        return;
    memo.survivingOutOfMemory([this, event] {
        ChangeBatch batch(memo);
        QsciScintilla::dropEvent(event);
    });
}

void Memo::Control::keyReleaseEvent(QKeyEvent *event)
{
    QsciScintilla::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        Q_EMIT memo.keyUp(event->key());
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

void Memo::Control::mousePressEvent(QMouseEvent *event)
{
    memo.wakeCaret();
    ChangeBatch batch(memo);
    QMouseEvent plain = withoutAlt(*event);
    QsciScintilla::mousePressEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

void Memo::Control::mouseMoveEvent(QMouseEvent *event)
{
    QMouseEvent plain = withoutAlt(*event);
    QsciScintilla::mouseMoveEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

void Memo::Control::mouseReleaseEvent(QMouseEvent *event)
{
    {
        ChangeBatch batch(memo);
        QsciScintilla::mouseReleaseEvent(event);
    }
    Q_EMIT memo.mouseUp(event->button());
}

void Memo::Control::focusInEvent(QFocusEvent *event)
{
    memo.wakeCaret();
    QsciScintilla::focusInEvent(event);
}

void Memo::Control::contextMenuEvent(QContextMenuEvent *event)
{
    if (memo.popupMenu)
        memo.popupMenu->popup(event->globalPos());
    event->accept();
}

bool Memo::isMarked(int mark, qsizetype byte) const
{
    return control->SendScintilla(Sci::SCI_INDICATORVALUEAT, long(Sci::INDIC_CONTAINER) + mark,
                                  long(byte))
        != 0;
}

namespace {
// The margin that holds the problem signs, and the first of the markers and indicators they
// use, one for each kind, clear of those the colouring and the search use.
constexpr int ProblemMargin = 1;
constexpr int FirstProblemMarker = 20;
constexpr int FirstProblemIndicator = 20;
constexpr int ProblemKinds = 3;
} // namespace

void Memo::clearProblemMarks()
{
    for (int kind = 0; kind < ProblemKinds; ++kind) {
        control->SendScintilla(Sci::SCI_MARKERDELETEALL, long(FirstProblemMarker) + kind);
        control->SendScintilla(Sci::SCI_SETINDICATORCURRENT, long(FirstProblemIndicator) + kind);
        control->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0L,
                               control->SendScintilla(Sci::SCI_GETLENGTH));
    }
    problemMarks.clear();
    control->setMarginWidth(ProblemMargin, 0);
}

void Memo::addProblemMarks(const QList<ProblemMark> &marks)
{
    static const QColor Colours[ProblemKinds]
        = { QColor(0xd0, 0x10, 0x10), QColor(0xe0, 0x90, 0x00), QColor(0x20, 0x60, 0xd0) };
    if (marks.isEmpty())
        return;
    if (problemMarks.isEmpty()) {
        long mask = 0;
        for (int kind = 0; kind < ProblemKinds; ++kind) {
            const int marker = FirstProblemMarker + kind;
            const int indicator = FirstProblemIndicator + kind;
            mask |= 1L << marker;
            control->SendScintilla(Sci::SCI_MARKERDEFINE, long(marker),
                                   long(kind == 0 ? Sci::SC_MARK_CIRCLE : Sci::SC_MARK_SHORTARROW));
            control->SendScintilla(Sci::SCI_MARKERSETFORE, long(marker), Colours[kind].darker(150));
            control->SendScintilla(Sci::SCI_MARKERSETBACK, long(marker), Colours[kind]);
            control->SendScintilla(Sci::SCI_INDICSETSTYLE, long(indicator),
                                   long(Sci::INDIC_SQUIGGLE));
            control->SendScintilla(Sci::SCI_INDICSETFORE, long(indicator), Colours[kind]);
            control->SendScintilla(Sci::SCI_INDICSETUNDER, long(indicator), 1L);
        }
        control->SendScintilla(Sci::SCI_SETMARGINTYPEN, long(ProblemMargin),
                               long(Sci::SC_MARGIN_SYMBOL));
        control->SendScintilla(Sci::SCI_SETMARGINMASKN, long(ProblemMargin), mask);
        control->setMarginWidth(ProblemMargin, QFontMetrics(font()).height());
    }
    problemMarks.reserve(problemMarks.size() + marks.size());
    for (const ProblemMark &mark : marks) {
        const int kind = int(mark.kind);
        const long start = toByte(mark.position);
        const long end = toByte(mark.position + qMax<qsizetype>(1, mark.length));
        const long line = control->SendScintilla(Sci::SCI_LINEFROMPOSITION, start);
        const int handle = int(
            control->SendScintilla(Sci::SCI_MARKERADD, line, long(FirstProblemMarker) + kind));
        control->SendScintilla(Sci::SCI_SETINDICATORCURRENT, long(FirstProblemIndicator) + kind);
        control->SendScintilla(Sci::SCI_INDICATORFILLRANGE, start, qMax(1L, end - start));
        problemMarks.append({ handle, mark.position - lineIndex(line) });
    }
}

qsizetype Memo::problemMarkPosition(qsizetype index) const
{
    if (index < 0 || index >= problemMarks.size())
        return -1;
    const PlacedMark &mark = problemMarks.at(index);
    const long line = control->SendScintilla(Sci::SCI_MARKERLINEFROMHANDLE, long(mark.handle));
    if (line < 0)
        return -1;
    const qsizetype start = lineIndex(line);
    return start + qMin(mark.column, qsizetype(lineText(line).size()));
}
