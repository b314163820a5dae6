// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

// A flat toolbar button of fixed size. Buttons of one parent that share a group index above
// 0 stay down after a click and put the others of the group up; with all-up allowed, a
// click on the down button puts it up again. It also reports the release of any mouse
// button (left, right or middle) that was pressed on it.
class SpeedButton : public QToolButton
{
    Q_OBJECT
public:
    explicit SpeedButton(QWidget *parent = nullptr);

    int groupIndex() const { return group; }
    void setGroupIndex(int index);
    bool allowAllUp() const { return allUpAllowed; }
    void setAllowAllUp(bool allow) { allUpAllowed = allow; }
    // A grouped button that stays down is checked; putting one down puts its group mates up.
    void setDown(bool down);

    // The hint goes to the status line (the status tip) and names the button for
    // assistive technology; no tooltip is shown.
    void setHint(const QString &hint);
    QString hint() const { return statusTip(); }

Q_SIGNALS:
    void mouseUp(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void nextCheckState() override;

private:
    QList<SpeedButton *> groupMates() const;

    int group = 0;
    bool allUpAllowed = false;
    Qt::MouseButtons pressedButtons;
};
