// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

// A framed, captioned column of radio buttons of which at most one is chosen. Unlike a
// plain button group it reports every click on an item, also on the one already chosen,
// so a handler can act on "the user picked this" rather than on "the choice changed".
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &captions);
    int count() const;
    QRadioButton *item(int index) const;
    QString itemCaption(int index) const;
    void setItemCaption(int index, const QString &caption);

    // The chosen item, or -1 when none is chosen.
    int itemIndex() const;
    void setItemIndex(int index);

    // Lays the items out side by side, one column each, instead of one above the other.
    void setItemsSideBySide(bool sideBySide);

    // Every item row is this many pixels high, so labels beside the group can line up with
    // its rows.
    void setItemHeight(int height);
    // The top of item index's row in the group's own coordinates, once laid out.
    int itemTop(int index);

Q_SIGNALS:
    void itemClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QButtonGroup *buttons = nullptr;
    QVBoxLayout *column = nullptr;
    int itemHeight = 0;
};
