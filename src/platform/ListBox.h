// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <QVariant>

class QPainter;
class ListBoxModel;

// A list of text lines, each of which may carry an object of its own. Every line is drawn at
// one fixed height: as plain text, or, when owner drawing is on, by the drawItem handler.
// At most one line is selected; itemIndex is -1 while none is. Key presses reach the keyDown
// handler before the list or the dialog act on them, Tab and Enter included: a handler that
// accepts the event consumes the key.
class ListBox : public QListView
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    qsizetype count() const;
    QString text(qsizetype index) const;
    void setText(qsizetype index, const QString &text);
    QVariant object(qsizetype index) const;
    void setObject(qsizetype index, const QVariant &object);

    void addItem(const QString &text, const QVariant &object = {});
    void insertItem(qsizetype index, const QString &text, const QVariant &object = {});
    void removeItem(qsizetype index);
    void clear();
    QStringList texts() const;

    int itemIndex() const;
    // Selects line index and shows it; -1 (or a line that does not exist) selects none.
    void setItemIndex(int index);

    void setItemHeight(int height);
    int itemHeight() const { return fixedHeight; }
    void setOwnerDraw(bool ownerDraw);
    bool ownerDraw() const { return ownerDrawn; }

Q_SIGNALS:
    // The painter's brush is the line's background (the selection colour for the selected
    // line) and its pen the matching text colour; the handler fills rect and draws the line.
    void drawItem(QPainter *painter, int index, const QRect &rect, bool selected);
    void keyDown(QKeyEvent *event);
    // The user changed the selection, by mouse or key; changes made by code do not count.
    void click();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ListBoxModel *items = nullptr;
    int fixedHeight = 16;
    bool ownerDrawn = false;
    friend class ListBoxDelegate;
};
