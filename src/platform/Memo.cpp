#include "platform/Memo.h"

#include "platform/LineEnds.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringDecoder>

namespace {
constexpr long Utf16LineIndex = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;

// Text of document bytes, with NUL characters and a leading byte-order mark kept as text.
QString textOf(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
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
    // The page's popup replaces the control's own context menu.
    setContextMenuPolicy(Qt::DefaultContextMenu);
    SendScintilla(SCI_USEPOPUP, 0L);
    // Only the notifications before a change: those after it make the control's own
    // accessibility support count the characters from the start of the text to the
    // change, which makes every edit deep in a large page slow.
    SendScintilla(SCI_SETMODEVENTMASK, long(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                onModified(type, position, length);
            });
    // Nothing styles the text, so every character keeps the default style: the text counts
    // as styled as soon as the control asks. Left unstyled, it asks again on every repaint
    // and then compares its layout of a very long line with the document at each caret
    // blink.
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this,
            [this](int position) { SendScintilla(SCI_STARTSTYLING, long(position)); });
    caretRest.setSingleShot(true);
    caretRest.setInterval(CaretRestDelay);
    connect(&caretRest, &QTimer::timeout, this, [this] {
        caretResting = true;
        SendScintilla(SCI_SETCARETPERIOD, 0L);
    });
    caretRest.start();
}

// The caret blinks while the user works and stays lit once nothing has happened for a while,
// as desktops that stop blinking do: a page left alone then costs no processor time.
void Memo::wakeCaret()
{
    if (caretResting) {
        caretResting = false;
        SendScintilla(SCI_SETCARETPERIOD, long(QApplication::cursorFlashTime() / 2));
    }
    caretRest.start();
}

bool Memo::caretBlinks() const
{
    return SendScintilla(SCI_GETCARETPERIOD) > 0;
}

// Told before each change: the change event goes out once the edit is complete, at the end
// of the batch it belongs to, or for an edit made outside any batch as soon as the event
// loop runs.
void Memo::onModified(int modificationType, long position, long length)
{
    if (!(modificationType & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    settleIndex();
    if (ownIndexInUse) {
        if (modificationType & SC_MOD_BEFOREDELETE) {
            ownIndex.deleted(position, length);
        } else {
            pendingInsertAt = position;
            pendingInsertLength = length;
        }
    }
    modifiedFlag = true;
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
        // The end of the caret's line as the control lays it out: it has just laid out that
        // line to show the caret, whereas counting its columns would walk a very long line
        // on every keystroke.
        const long caretLine
            = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS));
        const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, caretLine);
        const long lineWidth
            = SendScintilla(SCI_POINTXFROMPOSITION, 0L, lineEnd) + SendScintilla(SCI_GETXOFFSET);
        widenScrollTo(lineWidth / SendScintilla(SCI_TEXTWIDTH, long(STYLE_DEFAULT), "M"));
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

// The control tells of an insertion before its text is in place: the index takes the text
// at the next notification or query, when it is.
void Memo::settleIndex() const
{
    if (pendingInsertLength == 0)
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
}

void Memo::clearMemo()
{
    setMemoText(QString());
    SetModified(false);
}

void Memo::SetModified(bool modified)
{
    modifiedFlag = modified;
    if (!modified)
        SendScintilla(SCI_SETSAVEPOINT);
}

// Key presses, drops and input-method commits may each make several document changes
// (a typed character replacing a selection is a delete and an insert); the page sees one.
void Memo::keyPressEvent(QKeyEvent *event)
{
    wakeCaret();
    ChangeBatch batch(*this);
    QsciScintilla::keyPressEvent(event);
}

void Memo::inputMethodEvent(QInputMethodEvent *event)
{
    wakeCaret();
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

void Memo::mousePressEvent(QMouseEvent *event)
{
    wakeCaret();
    ChangeBatch batch(*this);
    QsciScintilla::mousePressEvent(event);
}

void Memo::mouseReleaseEvent(QMouseEvent *event)
{
    {
        ChangeBatch batch(*this);
        QsciScintilla::mouseReleaseEvent(event);
    }
    Q_EMIT mouseUp(event->button());
}

void Memo::focusInEvent(QFocusEvent *event)
{
    wakeCaret();
    QsciScintilla::focusInEvent(event);
}

void Memo::contextMenuEvent(QContextMenuEvent *event)
{
    if (popupMenu)
        popupMenu->popup(event->globalPos());
    event->accept();
}
