#pragma once

#include "platform/Utf16Index.h"

#include <QWidget>

class QMenu;
class QsciScintillaBase;

// The page's multi-line edit control. Positions count UTF-16 code units from the start of
// the text with every line end counting two (CR LF), which is how the document stores line
// ends; every conversion to the control's byte positions goes through a UTF-16 index in
// O(log n): our own of the characters outside ASCII, or the control's line index for a page
// full of them. The control is the memo's own: every edit goes through the memo, so its
// bookkeeping cannot be bypassed.
class Memo : public QWidget
{
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

    qsizetype SelStart() const;
    qsizetype SelLength() const;
    // The caret moves to position and the selection becomes empty.
    void setSelStart(qsizetype position);
    // Selects length characters from the current SelStart.
    void setSelLength(qsizetype length);
    QString SelText() const;
    // Replaces the selection; the caret stands after text and changed() fires once.
    void setSelText(const QString &text);

    qsizetype lineFromChar(qsizetype position) const;
    qsizetype lineIndex(qsizetype line) const;

    // The lines as a list of texts: a final line end does not start another line, so an
    // empty memo holds no line and "a\r\nb\r\n" holds two.
    qsizetype lineCount() const;
    QString lineText(qsizetype line) const;
    void replaceLine(qsizetype line, const QString &text);
    void insertLine(qsizetype line, const QString &text);
    void appendLine(const QString &text);

    qsizetype textLength() const;
    QString memoText() const;
    // The document as the control holds it: UTF-8 with CR LF line ends. The view is valid
    // until the next change of the text.
    QByteArrayView documentUtf8() const;
    // Replaces the whole text in one step, storing every line end as CR LF; undo history
    // is not kept for it, so a large page costs no copy in the undo buffer.
    void setMemoText(const QString &text);
    // The same for text already in the document's form (UTF-8, every line end CR LF), as
    // a page file is loaded: the bytes go to the control as they are.
    void setDocumentUtf8(const QByteArray &document);
    void clearMemo();

    // Set by every change of the text, cleared only by the file commands and the close
    // query; undoing back to a saved state leaves it set.
    bool Modified() const { return modifiedFlag; }
    void SetModified(bool modified);

    void setPopupMenu(QMenu *menu) { popupMenu = menu; }

    // The clipboard, in plain text; a cut or paste is one change.
    void cut();
    void copy();
    void paste();
    void undo();
    // The part of the control that shows the text and takes the mouse.
    QWidget *textArea() const;

    // Stops the memo repainting while it lives, as text is loaded or built line by line.
    class RepaintHold
    {
    public:
        explicit RepaintHold(Memo &memo);
        ~RepaintHold();
        RepaintHold(const RepaintHold &) = delete;
        RepaintHold &operator=(const RepaintHold &) = delete;

    private:
        Memo &memo;
        bool wasEnabled;
    };

    // Collects the change notifications of one edit made of several steps (a replace is a
    // delete and an insert) into one changed().
    class ChangeBatch
    {
    public:
        explicit ChangeBatch(Memo &memo);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch &) = delete;
        ChangeBatch &operator=(const ChangeBatch &) = delete;

    private:
        Memo &memo;
    };

Q_SIGNALS:
    void changed();
    void keyUp(int key);
    void mouseUp(Qt::MouseButton button);

protected:
    // Keys sent to the memo itself go to its control, as if it had the focus.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    class Control;
    // Its test compares the memo's positions with the control's own.
    friend class MemoTest;
    QsciScintillaBase *scintilla() const;
    void forwardKey(QKeyEvent *event);

    long toByte(qsizetype position) const;
    qsizetype fromByte(long bytePosition) const;
    long lineStartByte(qsizetype line) const;
    long lineEndByte(qsizetype line) const;
    QByteArrayView rangeUtf8(long start, long end) const;
    qsizetype documentLines() const;
    void insertBytes(long bytePosition, const QByteArray &utf8);
    void onModified(int modificationType, long position, long length);
    void settleIndex() const;
    void useControlIndex();
    void flushChange();
    void widenScrollTo(qsizetype columns);

    Control *control;
    QMenu *popupMenu = nullptr;
    bool modifiedFlag = false;
    bool forwardingKey = false;
    int batchDepth = 0;
    bool changePending = false;
    bool flushQueued = false;
    qsizetype scrollColumns = 0;
    // The index is brought up to date lazily, by queries too.
    mutable Utf16Index ownIndex;
    mutable bool ownIndexInUse = true;
    mutable long pendingInsertAt = 0;
    mutable long pendingInsertLength = 0;
};
