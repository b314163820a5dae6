#include "platform/Memo.h"

#include "platform/LineEnds.h"

#include <Qsci/qsciscintilla.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStringDecoder>
#include <QVBoxLayout>

using Sci = QsciScintillaBase;

namespace {
constexpr long Utf16LineIndex = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;

// Text of document bytes, with NUL characters and a leading byte-order mark kept as text.
QString textOf(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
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
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Memo &memo;
};

Memo::Memo(QWidget *parent) : QWidget(parent), control(new Control(*this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control);
    setFocusProxy(control);
    control->setObjectName(QStringLiteral("MemoControl"));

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
    control->setTabWidth(8);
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
    // The page's popup replaces the control's own context menu.
    control->setContextMenuPolicy(Qt::DefaultContextMenu);
    control->SendScintilla(Sci::SCI_USEPOPUP, 0L);
    // Only the notifications before a change: those after it make the control's own
    // accessibility support count the characters from the start of the text to the
    // change, which makes every edit deep in a large page slow.
    control->SendScintilla(Sci::SCI_SETMODEVENTMASK,
                           long(Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE));
    connect(control, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                onModified(type, position, length);
            });
}

// Told before each change: the change event goes out once the edit is complete, at the end
// of the batch it belongs to, or for an edit made outside any batch as soon as the event
// loop runs.
void Memo::onModified(int modificationType, long position, long length)
{
    if (!(modificationType & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)))
        return;
    settleIndex();
    if (ownIndexInUse) {
        if (modificationType & Sci::SC_MOD_BEFOREDELETE) {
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
        const long caretLine = control->SendScintilla(
            Sci::SCI_LINEFROMPOSITION, control->SendScintilla(Sci::SCI_GETCURRENTPOS));
        widenScrollTo(control->SendScintilla(
            Sci::SCI_GETCOLUMN, control->SendScintilla(Sci::SCI_GETLINEENDPOSITION, caretLine)));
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
    const long charWidth
        = control->SendScintilla(Sci::SCI_TEXTWIDTH, long(Sci::STYLE_DEFAULT), "M");
    control->SendScintilla(Sci::SCI_SETSCROLLWIDTH,
                           long(qMin<qsizetype>((columns + 1) * charWidth, 1 << 30)));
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

qsizetype Memo::SelStart() const
{
    return fromByte(control->SendScintilla(Sci::SCI_GETSELECTIONSTART));
}

qsizetype Memo::SelLength() const
{
    const long start = control->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = control->SendScintilla(Sci::SCI_GETSELECTIONEND);
    return fromByte(end) - fromByte(start);
}

void Memo::setSelStart(qsizetype position)
{
    const long byte = toByte(position);
    control->SendScintilla(Sci::SCI_SETEMPTYSELECTION, byte);
    control->SendScintilla(Sci::SCI_SCROLLCARET);
}

void Memo::setSelLength(qsizetype length)
{
    const qsizetype start = SelStart();
    control->SendScintilla(Sci::SCI_SETSEL, toByte(start),
                           toByte(start + qMax<qsizetype>(0, length)));
}

QString Memo::SelText() const
{
    const long start = control->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = control->SendScintilla(Sci::SCI_GETSELECTIONEND);
    return textOf(rangeUtf8(start, end));
}

void Memo::setSelText(const QString &text)
{
    ChangeBatch batch(*this);
    const QByteArray utf8 = withCrLfLineEnds(text.toUtf8(), FinalLineEnd::AsIs);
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
    const QByteArray utf8 = withCrLfLineEnds(text.toUtf8(), FinalLineEnd::AsIs);
    control->SendScintilla(Sci::SCI_SETTARGETRANGE, lineStartByte(line), lineEndByte(line));
    control->SendScintilla(Sci::SCI_REPLACETARGET, long(utf8.size()), utf8.constData());
}

// Through the target, which takes a length: a NUL character in the text is kept.
void Memo::insertBytes(long bytePosition, const QByteArray &utf8)
{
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
                withCrLfLineEnds((text + QStringLiteral("\r\n")).toUtf8(), FinalLineEnd::AsIs));
}

void Memo::appendLine(const QString &text)
{
    ChangeBatch batch(*this);
    const long length = control->SendScintilla(Sci::SCI_GETLENGTH);
    QByteArray utf8;
    // The last line may still lack its line end when the text was set without one.
    if (lineCount() > 0 && lineStartByte(documentLines() - 1) != length)
        utf8 = "\r\n";
    utf8 += withCrLfLineEnds((text + QStringLiteral("\r\n")).toUtf8(), FinalLineEnd::AsIs);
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
    setDocumentUtf8(withCrLfLineEnds(text.toUtf8(), FinalLineEnd::AsIs));
}

void Memo::setDocumentUtf8(const QByteArray &document)
{
    ChangeBatch batch(*this);
    control->SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0L);
    // The index is built anew for the whole text once it is in: in one pass, rather than
    // kept up to date line by line while the text goes in.
    if (ownIndexInUse)
        ownIndex.clear();
    else
        control->SendScintilla(Sci::SCI_RELEASELINECHARACTERINDEX, Utf16LineIndex);
    ownIndexInUse = false;
    pendingInsertLength = 0;
    control->SendScintilla(Sci::SCI_CLEARALL);
    control->SendScintilla(Sci::SCI_APPENDTEXT, long(document.size()), document.constData());
    scrollColumns = 0;
    widenScrollTo(widestLineColumns(document, control->tabWidth()));
    ownIndexInUse = ownIndex.build(document);
    if (!ownIndexInUse)
        useControlIndex();
    control->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    control->SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 1L);
}

void Memo::clearMemo()
{
    setMemoText(QString());
    SetModified(false);
}

void Memo::cut()
{
    ChangeBatch batch(*this);
    control->cut();
}

void Memo::copy()
{
    control->copy();
}

void Memo::paste()
{
    ChangeBatch batch(*this);
    control->paste();
}

void Memo::undo()
{
    ChangeBatch batch(*this);
    control->undo();
}

QsciScintillaBase *Memo::scintilla() const
{
    return control;
}

QWidget *Memo::textArea() const
{
    return control->viewport();
}

Memo::RepaintHold::RepaintHold(Memo &memo) : memo(memo), wasEnabled(memo.updatesEnabled())
{
    memo.setUpdatesEnabled(false);
}

Memo::RepaintHold::~RepaintHold()
{
    memo.setUpdatesEnabled(wasEnabled);
}

void Memo::SetModified(bool modified)
{
    modifiedFlag = modified;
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
    ChangeBatch batch(memo);
    QsciScintilla::keyPressEvent(event);
}

void Memo::Control::inputMethodEvent(QInputMethodEvent *event)
{
    ChangeBatch batch(memo);
    QsciScintilla::inputMethodEvent(event);
}

void Memo::Control::dropEvent(QDropEvent *event)
{
    ChangeBatch batch(memo);
    QsciScintilla::dropEvent(event);
}

void Memo::Control::keyReleaseEvent(QKeyEvent *event)
{
    QsciScintilla::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        Q_EMIT memo.keyUp(event->key());
}

void Memo::Control::mousePressEvent(QMouseEvent *event)
{
    ChangeBatch batch(memo);
    QsciScintilla::mousePressEvent(event);
}

void Memo::Control::mouseReleaseEvent(QMouseEvent *event)
{
    {
        ChangeBatch batch(memo);
        QsciScintilla::mouseReleaseEvent(event);
    }
    Q_EMIT memo.mouseUp(event->button());
}

void Memo::Control::contextMenuEvent(QContextMenuEvent *event)
{
    if (memo.popupMenu)
        memo.popupMenu->popup(event->globalPos());
    event->accept();
}
