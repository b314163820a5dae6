// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Utf16Index.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QRegularExpression;
class QsciScintillaBase;
struct PageSettings;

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
    // Takes its tab stops from settings.
    explicit Memo(const PageSettings &settings, QWidget *parent = nullptr);

    qsizetype selectionStart() const;
    qsizetype selectionLength() const;
    // The caret moves to position and the selection becomes empty.
    void setSelectionStart(qsizetype position);
    // Selects length characters from the current selectionStart.
    void setSelectionLength(qsizetype length);
    QString selectedText() const;
    // Scrolls so that the whole selection shows, as far as the window allows.
    void ensureSelectionVisible();
    // Where the view stands: its first line and how far it is scrolled to the right, to be
    // put back after the text has been replaced.
    struct ScrollPosition
    {
        qsizetype firstLine = 0;
        int horizontalOffset = 0;
    };
    ScrollPosition scrollPosition() const;
    void setScrollPosition(const ScrollPosition &position);
    // Replaces the selection; the caret stands after text and changed() fires once.
    void replaceSelectedText(const QString &text);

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
    // Appends the same bytes to out, copied from either side of the control's gap so that
    // none of the text moves: quick enough to take a snapshot of a large page while typing.
    void appendDocumentTo(QByteArray &out) const;
    // Replaces the whole text in one step, storing every line end as CR LF; undo history
    // is not kept for it, so a large page costs no copy in the undo buffer.
    void setMemoText(const QString &text);
    // The same for text already in the document's form (UTF-8, every line end CR LF), as
    // a page file is loaded: the bytes go to the control as they are.
    void setDocumentUtf8(const QByteArray &document);
    // The same where the columns of its widest line at the settings' tab width are known.
    void setDocumentUtf8(const QByteArray &document, qsizetype widestColumns);
    void clearMemo();

    // Set by every change of the text, cleared by the file commands and the close query, and
    // cleared again by undoing or redoing back to the state they left.
    bool isModified() const;
    void setModified(bool modified);

    // Undo and redo restore the text and the selection as they were before or after the
    // step; each of them is one change.
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // Forgets every step, as a freshly made or loaded page has none to undo.
    void clearUndoHistory();

    // Searching works on the document's bytes; positions in and out are the memo's.
    enum class FindFlag { MatchCase = 1, WholeWord = 2, RegularExpression = 4 };
    Q_DECLARE_FLAGS(FindFlags, FindFlag)
    struct Match
    {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    // The first match from from towards to; the search runs backwards when to is before from.
    // Regular expressions are ECMAScript's, run one line at a time; one that can match a line
    // end runs over the whole text, through QRegularExpression, and may span lines (^ and $
    // still stand at every line's start and end). Nothing is found for an invalid expression.
    std::optional<Match> find(const QString &pattern, FindFlags flags, qsizetype from,
                              qsizetype to) const;
    // Replaces the selection when it is exactly one match, the caret standing after the
    // replacement; a regular expression's replacement may name its groups as \1 to \9.
    bool replaceSelection(const QString &pattern, const QString &replacement, FindFlags flags);
    // Replaces every match as one undo step and one change; progress runs now and then so the
    // window can repaint. Returns the number of matches replaced; out of memory, none is.
    qsizetype replaceAll(const QString &pattern, const QString &replacement, FindFlags flags,
                         const std::function<void(qsizetype replaced)> &progress = {});

    // Memory. The bytes the memo needs to hold a document of this many bytes whose longest
    // line has that many: the text and its styles, room for the control's buffers to grow,
    // and the layout of the longest line, which the control makes whole to show it.
    static qint64 memoryNeeded(qint64 documentBytes, qint64 longestLineBytes);
    // What the machine can still give the program: the memory available to new work, and
    // the room left under the process's address-space limit. -1 where neither is known.
    static qint64 memoryAvailable();
    // Runs edit as one undo step, outside any other group. Where memory runs out on the way,
    // what it changed is undone, the user is told, and false comes back: the page is as it was.
    bool editWhole(const std::function<void()> &edit);

    // Markup colouring: tags, attributes, values, entities and comments in their own colours.
    // It changes neither the text nor any position.
    bool colouring() const { return colouringOn; }
    void setColouring(bool on);

    void setPopupMenu(QMenu *menu) { popupMenu = menu; }

    // The caret blinks for this long after the last key, click or focus, then stays lit.
    static constexpr int CaretRestDelay = 10000;
    void setCaretRestDelay(int milliseconds) { caretRest.setInterval(milliseconds); }
    bool caretBlinks() const;

    // The clipboard, in plain text; a cut or paste is one change.
    void cut();
    void copy();
    void paste();
    // The part of the control that shows the text and takes the mouse.
    QWidget *textArea() const;

    // The document's bytes for the markup scans of the writing tools: positions here are
    // byte offsets into documentUtf8(), converted to and from the memo's own positions.
    qsizetype byteFromPosition(qsizetype position) const { return toByte(position); }
    qsizetype positionFromByte(qsizetype byte) const { return fromByte(long(byte)); }
    qsizetype documentBytes() const;
    qsizetype caretByte() const;
    // The bytes from start to end; valid until the next change of the text. A range that ends
    // at the caret while typing moves no text.
    QByteArrayView documentRange(qsizetype start, qsizetype end) const;
    // Marks over byte ranges, drawn by the control: one style per mark, in a colour.
    enum class MarkStyle { Box, Squiggle };
    void defineMark(int mark, MarkStyle style, const QColor &colour);
    void addMark(int mark, qsizetype start, qsizetype end);
    void clearMark(int mark, qsizetype start, qsizetype end);
    bool isMarked(int mark, qsizetype byte) const;

    // Marks of problems found in the text: a sign in the margin of the line and a squiggle
    // under the text from the position on. They move with the text as it is edited.
    enum class MarkKind { Error, Warning, Info };
    struct ProblemMark
    {
        qsizetype position = 0;
        qsizetype length = 1;
        MarkKind kind = MarkKind::Error;
    };
    // Takes every mark away and hides the margin; adds marks after those there are, which
    // a large set can be given in parts.
    void clearProblemMarks();
    void addProblemMarks(const QList<ProblemMark> &marks);
    qsizetype problemMarkCount() const { return problemMarks.size(); }
    // Where a mark now is: its line as edited since, at its column or that line's end.
    qsizetype problemMarkPosition(qsizetype index) const;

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

    // Makes every change from here to the end of the scope one undo step, which also restores
    // the selection from before the first change. Groups nest; the outermost one counts.
    class UndoGroup
    {
    public:
        explicit UndoGroup(Memo &memo);
        ~UndoGroup();
        UndoGroup(const UndoGroup &) = delete;
        UndoGroup &operator=(const UndoGroup &) = delete;

    private:
        Memo &memo;
        ChangeBatch batch;
    };

Q_SIGNALS:
    void changed();
    void keyUp(int key);
    void mouseUp(Qt::MouseButton button);
    // A character typed or entered through an input method; not a paste or a drop.
    void characterTyped(char32_t character);
    // The caret or the text has moved, before the control draws it.
    void caretMoved(bool textChanged);

protected:
    // Keys sent to the memo itself go to its control, as if it had the focus.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    class Control;
    // Its test compares the memo's positions with the control's own.
    friend class MemoTest;
    friend class ColouringTest;
    QsciScintillaBase *scintilla() const;
    void forwardKey(QKeyEvent *event);

    // An edit that inserts this many bytes is refused (std::bad_alloc, nothing changed) when
    // there is clearly no memory for it: the control, out of memory halfway through an
    // edit, would be left inconsistent.
    void ensureRoomFor(qint64 insertedBytes) const;
    // Runs an edit that comes from the user's input; out of memory, the user is told.
    void survivingOutOfMemory(const std::function<void()> &edit);
    static void tellOutOfMemory();
    long toByte(qsizetype position) const;
    qsizetype fromByte(long bytePosition) const;
    long lineStartByte(qsizetype line) const;
    long lineEndByte(qsizetype line) const;
    QByteArrayView rangeUtf8(long start, long end) const;
    qsizetype documentLines() const;
    void insertBytes(long bytePosition, const QByteArray &utf8);
    void onModified(int modificationType, long position, long length, long token);
    void settleIndex() const;
    void noteGroupChange();
    void useControlIndex();
    void flushChange();
    void widenScrollTo(qsizetype columns, qsizetype ahead = 0);
    void wakeCaret();
    void keepStreamSelections();
    // The page's colours come from the palette: every style on its base colour, the text
    // in its text colour and the markup in colours that read on that base.
    void applyPalette();
    // Edits by the thousand (replace all, or the undo of it) leave the UTF-16 index to be
    // built once at the end instead of kept up to date edit by edit.
    class BulkEdit
    {
    public:
        explicit BulkEdit(Memo &memo);
        ~BulkEdit();
        BulkEdit(const BulkEdit &) = delete;
        BulkEdit &operator=(const BulkEdit &) = delete;

    private:
        Memo &memo;
    };
    void undoRedo(int message);
    // A search as the control runs it. The control folds the case of ASCII letters only, so
    // a search that ignores case spells each other letter as a class of its cases, in a
    // regular expression; whole words are then checked on each match.
    struct Needle
    {
        QByteArray bytes;
        long flags = 0;
        bool checkWords = false;
        // Plain text is searched in the document's bytes directly, many times faster than
        // the control's search, which steps a character at a time.
        bool plain = false;
    };
    long searchBytes(const Needle &needle, long from, long to) const;
    qsizetype replaceEvery(const QString &pattern, const QString &replacement, FindFlags flags,
                           const std::function<void(qsizetype)> &progress);
    qsizetype replacePlain(const Needle &needle, const QByteArray &with,
                           const std::function<void(qsizetype)> &progress);
    static Needle needleFor(const QString &pattern, FindFlags flags);
    // The search of a regular expression that can match a line end, over the whole text,
    // in the memo's positions: the first match from from on that ends by to, or backwards
    // the last of the matches from to on that ends by from.
    std::optional<Match> findAcrossLines(const QRegularExpression &expression, qsizetype from,
                                         qsizetype to) const;
    qsizetype replaceAcrossLines(const QRegularExpression &expression, const QString &replacement,
                                 const std::function<void(qsizetype)> &progress);
    // The first match in the byte range (backwards when to is before from), left as the
    // target; -1 when there is none.
    long searchTarget(const Needle &needle, long from, long to) const;

    // The selection before and after each undo step of a group, in bytes, which an undo or
    // redo gives the same meaning.
    struct StepSelection
    {
        long anchorBefore, caretBefore, anchorAfter, caretAfter;
    };

    Control *control;
    QMenu *popupMenu = nullptr;
    QTimer caretRest;
    bool caretResting = false;
    // The state at the save point was never saved either: text set without undo history.
    bool unsavedBase = false;
    bool colouringOn = false;
    // Each problem mark's margin handle and its column in its line.
    struct PlacedMark
    {
        int handle;
        qsizetype column;
    };
    QList<PlacedMark> problemMarks;
    long plainLexer = 0;
    int undoGroupDepth = 0;
    bool undoGroupChanged = false;
    // The text's length once the change the control announced inside a group is made; -1
    // when none is pending.
    long groupChangeLength = -1;
    StepSelection groupSelection {};
    std::vector<StepSelection> stepSelections;
    std::optional<std::pair<long, long>> restoreSelection;
    bool forwardingKey = false;
    int batchDepth = 0;
    bool changePending = false;
    bool flushQueued = false;
    qsizetype scrollColumns = 0;
    // The index is brought up to date lazily, by queries too.
    mutable Utf16Index ownIndex;
    mutable bool ownIndexInUse = true;
    // The change the control has announced: bytes inserted (a positive length) or deleted
    // (a negative one) at a byte position, and the text's length once it is made.
    mutable long pendingChangeAt = 0;
    mutable long pendingChangeLength = 0;
    mutable long pendingDocumentLength = 0;
    int bulkDepth = 0;
    int bulkEdits = 0;
    bool indexStale = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Memo::FindFlags)
