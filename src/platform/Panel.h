// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A rectangular panel with an optional caption, drawn with an outer and an inner bevel
// around a border, in a colour of its own.
class Panel : public QWidget
{
    Q_OBJECT
public:
    enum class Bevel { None, Lowered, Raised };

    explicit Panel(QWidget *parent = nullptr);

    QString caption() const { return captionText; }
    void setCaption(const QString &text);
    // What assistive technology calls the panel while its caption is empty.
    void setAccessibleLabel(const QString &label) { accessibleLabel = label; }
    QString accessibleText() const { return captionText.isEmpty() ? accessibleLabel : captionText; }
    void setBevelOuter(Bevel bevel);
    void setBevelInner(Bevel bevel);
    void setBorderWidth(int width);
    void setColor(const QColor &color);
    void setCaptionAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString captionText;
    QString accessibleLabel;
    Bevel outer = Bevel::Raised;
    Bevel inner = Bevel::None;
    int borderWidth = 0;
    Qt::Alignment alignment = Qt::AlignCenter;
};

// A one-pixel lowered line or frame, as used to separate regions of a panel.
class BevelLine : public QWidget
{
    Q_OBJECT
public:
    explicit BevelLine(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
