// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/InsertCommands.h"

#include "inserts/DefinitionListDialog.h"
#include "inserts/ImageDialog.h"
#include "inserts/ItemListDialog.h"
#include "inserts/PageColoursDialog.h"
#include "inserts/RuledLineDialog.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace GlyphPainting;

namespace {

// Each row: popup item and caption, button, hint, place, enable group, trigger, operation or
// tags, and the button's picture.
const PageCommand rows[] = {
    {
        .item = "insertImageItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Insert Image"),
        .button = "imageButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Insert an Image into the Page"),
        .bar = ButtonBar::SpeedBar,
        .place = 488,
        .group = EnableGroup::Page,
        .operation = insertImage,
        .glyph =
            [](QPainter &p) {
                // Painted from back to front, sky, hills and then sun, as each shape covers what
                // lies under it.
                p.setPen(pen(Ink));
                p.setBrush(QColor(0xa8, 0xd8, 0xff));
                p.drawRect(QRectF(1.5, 3.5, 16, 12));
                // The painter keeps its pen between calls, so without this the hills would get the
                // frame's outline.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x20, 0x90, 0x30));
                // From the left foot up to a peak at (7, 8), down to a dip, up to a lower peak at
                // (12.5, 9.5) and down to the right foot. y grows downwards, so 8 is higher than
                // 9.5.
                p.drawPolygon(QPolygonF({ QPointF(2, 15), QPointF(7, 8), QPointF(10, 12),
                                          QPointF(12.5, 9.5), QPointF(17, 15) }));
                p.setBrush(QColor(0xf0, 0xc0, 0x00));
                // The pen has to be set again, since the hills switched it off.
                p.setPen(pen(QColor(0xa0, 0x70, 0x00), 0.6));
                // With a radius of 1.8 the sun's fill spans 4.7 to 8.3 in height, clear of the
                // second peak at 9.5.
                p.drawEllipse(QPointF(13.5, 6.5), 1.8, 1.8);
            },
    },
    {
        .item = "insertRuledLineItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Insert Ruled Line"),
        .button = "ruledLineButton",
        .hint = QT_TRANSLATE_NOOP(
            "PageCommand",
            "Left Button: Insert a Ruled Line Across the Page.  Right Button: Edit Default "
            "Line Attributes"),
        .bar = ButtonBar::SpeedBar,
        .place = 512,
        .group = EnableGroup::Page,
        .trigger = Trigger::MouseUp,
        .operation = insertRuledLine,
        .glyph =
            [](QPainter &p) {
                // Text above and below leaves the middle band free for the rule.
                textLines(p, { { 3, 3.5, 16, 3.5 }, { 3, 15.5, 12, 15.5 } }, Grey, 1.2);
                // The rule itself, shaded like a browser draws it.
                p.setPen(Qt::NoPen);
                // Two filled bands, dark from 8 to 9.5 and lighter from 9.5 to 11, meet without a
                // gap. A pen would outline each and spoil the edge between them.
                p.setBrush(Ink);
                p.drawRect(QRectF(1, 8, 17, 1.5));
                p.setBrush(QColor(0x90, 0x90, 0x90));
                p.drawRect(QRectF(1, 9.5, 17, 1.5));
            },
    },
    {
        .item = "createDefinitionListItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Create Definition List"),
        .button = "definitionListButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Make the Selected Text into a Definition List"),
        .bar = ButtonBar::ExtraPanel,
        .place = 0,
        .group = EnableGroup::Page,
        .operation = createDefinitionList,
        .glyph =
            [](QPainter &p) {
                // The terms: short, thick lines starting at the left.
                textLines(p, { { 2, 3, 9, 3 }, { 2, 11, 10, 11 } }, Ink, 2.2);
                // The definitions: thinner and indented to 6. The second has two lines, at 15 and
                // 18, like a definition with a continuation line.
                textLines(p, { { 6, 7, 17, 7 }, { 6, 15, 17, 15 }, { 6, 18, 14, 18 } }, Navy, 1.4);
            },
    },
    {
        .item = "createItemListItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Create Item List"),
        .button = "itemListButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand",
                                  "Make the Selected Text into an Unnumbered, Numbered or "
                                  "Directory List, or into a Menu"),
        .bar = ButtonBar::ExtraPanel,
        .place = 1,
        .group = EnableGroup::Page,
        .operation = createItemList,
        .glyph =
            [](QPainter &p) {
                // Each y is both the centre of a bullet and the height of its text line, so the
                // two stay level.
                for (const qreal y : { 3.5, 9.5, 15.5 }) {
                    // Set again in each pass, so a bullet does not depend on the pen and brush
                    // that textLines leaves behind.
                    p.setPen(Qt::NoPen);
                    p.setBrush(Navy);
                    // The bullet covers 1.5 to 5.5 across, two pixels short of where its line
                    // starts.
                    p.drawEllipse(QPointF(3.5, y), 2, 2);
                    textLines(p, { { 7.5, y, 17.5, y } }, Ink, 1.6);
                }
            },
    },
    {
        .button = "pageColoursButton",
        .hint
        = QT_TRANSLATE_NOOP("PageCommand", "Change the Colour of the Background, Text and Links"),
        .bar = ButtonBar::SpeedBar,
        .place = 464,
        .group = EnableGroup::Page,
        .operation = changePageColours,
        .glyph =
            [](QPainter &p) {
                QPainterPath palette;
                palette.addEllipse(QRectF(1.5, 2.5, 16, 14));
                QPainterPath thumb;
                // This circle lies wholly inside the ellipse, so subtracting it cuts a hole rather
                // than a notch.
                thumb.addEllipse(QRectF(9, 10.5, 4, 4));
                p.setPen(pen(Ink));
                p.setBrush(QColor(0xf0, 0xdc, 0xb0));
                // One path for both shapes lets the background show through the hole, and the pen
                // outlines the hole as well as the rim.
                p.drawPath(palette.subtracted(thumb));
                // Each entry is a paint dot's centre and its fill, so another dot needs only
                // another entry here.
                const std::pair<QPointF, QColor> dots[]
                    = { { { 5.5, 7 }, Red },
                        { { 9.5, 5.5 }, QColor(0xf0, 0xd0, 0x00) },
                        { { 13.5, 7 }, QColor(0x20, 0xa0, 0x20) },
                        { { 5.5, 11.5 }, QColor(0x20, 0x40, 0xe0) } };
                for (const auto &[at, colour] : dots) {
                    p.setBrush(colour);
                    // The thin outline is shared by the dots, while the fill changes with each.
                    p.setPen(pen(Ink, 0.6));
                    p.drawEllipse(at, 1.8, 1.8);
                }
            },
    },
};

} // namespace

// The span points at a table that lives as long as the program, so a caller may keep it. Captions
// and hints in it are marked for translation but still untranslated, so they need translating
// where they are shown. The page colours row names no item or caption, so those members keep their
// defaults.
std::span<const PageCommand> insertCommands()
{
    return rows;
}
