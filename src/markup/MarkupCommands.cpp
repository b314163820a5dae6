// SPDX-License-Identifier: GPL-3.0-or-later
#include "markup/MarkupCommands.h"

#include "markup/BaseFontDialog.h"
#include "markup/ExtendedCharacterDialog.h"
#include "markup/FontSizeDialog.h"
#include "markup/HeadingDialog.h"
#include "markup/LineBreakDialog.h"
#include "markup/SimpleTags.h"
#include "markup/StripTags.h"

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
        .item = "insertLineBreakItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Insert Line Break"),
        .button = "insertLineBreakButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Insert a Line Break (CR) at Cursor"),
        .bar = ButtonBar::SpeedBar,
        .place = 136,
        .group = EnableGroup::Page,
        .trigger = Trigger::MouseUp,
        .operation = insertLineBreak,
        .glyph
        = [](QPainter &p) { returnArrow(p, Navy, Stroke::Solid, QRectF(2.5, 3, 13.5, 8.5)); },
    },
    {
        .item = "insertParagraphItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Insert Paragraph"),
        .button = "insertParagraphButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Insert a Paragraph Break (Empty Line) at Cursor"),
        .bar = ButtonBar::SpeedBar,
        .place = 160,
        .group = EnableGroup::Page,
        .operation = insertSimpleTag,
        .openTag = "<P>",
        .glyph =
            [](QPainter &p) {
                // The paragraph sign is written as an escape, which keeps the source independent
                // of the file's encoding.
                letters(p, QStringLiteral("\u00b6"), Face::Serif, Style::Bold, 17, Navy);
            },
    },
    {
        .item = "createHeadingItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Create Heading"),
        .button = "createHeadingButton",
        .hint = QT_TRANSLATE_NOOP(
            "PageCommand",
            "Left Button: Make Selected Text into a Heading.  Right Button: Edit Default "
            "Heading Size"),
        .bar = ButtonBar::SpeedBar,
        .place = 192,
        .group = EnableGroup::Selection,
        .trigger = Trigger::MouseUp,
        .operation = createHeading,
        .glyph
        = [](QPainter &p) { letters(p, QStringLiteral("H"), Face::Sans, Style::Bold, 17, Navy); },
    },
    {
        .item = "centerTextItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Center Text"),
        .button = "centerTextButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text Centered on the page"),
        .bar = ButtonBar::SpeedBar,
        .place = 216,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<CENTER>",
        .closeTag = "</CENTER>",
        .glyph =
            [](QPainter &p) {
                // Each line is given as x1, y1, x2, y2, and all five have their middle at x = 9.5:
                // 2 to 17, 5 to 14, 3 to 16, 6 to 13 and 2 to 17 again. That shared middle is what
                // makes the picture read as centred text. The rows are 3.5 apart, from 3.5 to
                // 17.5, so a changed line end needs the opposite change at its other end.
                textLines(p,
                          { { 2, 3.5, 17, 3.5 },
                            { 5, 7, 14, 7 },
                            { 3, 10.5, 16, 10.5 },
                            { 6, 14, 13, 14 },
                            { 2, 17.5, 17, 17.5 } },
                          Ink, 1.8);
            },
    },
    {
        .item = "makeBoldItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Bold"),
        .button = "makeBoldButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text in Bold Type"),
        .bar = ButtonBar::SpeedBar,
        .place = 248,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<B>",
        .closeTag = "</B>",
        .glyph
        = [](QPainter &p) { letters(p, QStringLiteral("B"), Face::Serif, Style::Bold, 17, Ink); },
    },
    {
        .item = "makeItalicsItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Italics"),
        .button = "makeItalicsButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text in Italics Type"),
        .bar = ButtonBar::SpeedBar,
        .place = 272,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<I>",
        .closeTag = "</I>",
        .glyph =
            [](QPainter &p) {
                // The slant comes from the style alone; face, size and colour are those of the B
                // on the bold button, so the two look like a pair.
                letters(p, QStringLiteral("I"), Face::Serif, Style::BoldItalic, 17, Ink);
            },
    },
    {
        .item = "makeUnderlineItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Underline"),
        .button = "makeUnderlineButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text in Underline Type"),
        .bar = ButtonBar::SpeedBar,
        .place = 296,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<U>",
        .closeTag = "</U>",
        .glyph =
            [](QPainter &p) {
                // The letter is smaller than the B and the I, 14 against 17, and its rectangle
                // ends at y = -1 + 17 = 16. That leaves the bottom of the picture to the line
                // drawn next at y = 17. The underline is a line of its own and not a font
                // attribute, so its length and weight don't depend on the font.
                letters(p, QStringLiteral("U"), Face::Serif, Style::Bold, 14, Ink,
                        QRectF(0, -1, 19, 17));
                textLines(p, { { 3, 17, 16, 17 } }, Ink, 2);
            },
    },
    {
        .item = "makeFlashingTextItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Flashing Text"),
        .button = "makeFlashingTextButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text as Flashing Text"),
        .bar = ButtonBar::ExtraPanel,
        .place = 14,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<BLINK>",
        .closeTag = "</BLINK>",
        .glyph =
            [](QPainter &p) {
                // An eight-pointed star as a polygon of 16 corners around (9.5, 9.5). Even corners
                // lie on the outer radius and odd ones on the inner, so tips and notches
                // alternate; an odd number of corners would put two tips side by side where the
                // outline closes.
                QPolygonF star;
                for (int i = 0; i < 16; ++i) {
                    const qreal radius = i % 2 == 0 ? 8.5 : 3.8;
                    // The corners are 360 / 16 = 22.5 degrees apart, and the -90 puts the first at
                    // the top because y grows downwards. Corner 0 lands on (9.5, 1), corner 1 at
                    // -67.5 degrees on about (10.95, 5.99), and corner 4 at 0 degrees on (18,
                    // 9.5).
                    const qreal angle = qDegreesToRadians(i * 22.5 - 90);
                    star << QPointF(9.5 + radius * qCos(angle), 9.5 + radius * qSin(angle));
                }
                // The painter's pen draws the outline and its brush fills the star, so both are
                // set before the one drawPolygon call, which also joins the last corner to the
                // first.
                p.setPen(pen(QColor(0x90, 0x50, 0x00), 0.9));
                p.setBrush(QColor(0xff, 0xc8, 0x00));
                p.drawPolygon(star);
            },
    },
    {
        .item = "makeCodeItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Code"),
        .button = "makeCodeButton",
        .hint = QT_TRANSLATE_NOOP(
            "PageCommand", "Show the Selected Text as an Example of Code. (Monospaced font)"),
        .bar = ButtonBar::ExtraPanel,
        .place = 15,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<CODE>",
        .closeTag = "</CODE>",
        .glyph =
            [](QPainter &p) {
                letters(p, QStringLiteral("{}"), Face::Mono, Style::Bold, 15,
                        QColor(0x60, 0x10, 0x80));
            },
    },
    {
        .item = "makePreformattedItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Preformatted"),
        .button = "makePreformattedButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand",
                                  "Make the Selected Text into Preformatted, monospaced text"),
        .bar = ButtonBar::SpeedBar,
        .place = 328,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<PRE>",
        .closeTag = "</PRE>",
        .glyph =
            [](QPainter &p) {
                // Monospaced lines that keep their own indentation.
                p.setPen(pen(Ink));
                // The sheet comes first, with outline and fill; the pen is then switched off so
                // that the small squares standing for characters are filled without an outline
                // that would make them run together.
                p.setBrush(Paper);
                p.drawRect(QRectF(1.5, 1.5, 16, 16));
                p.setPen(Qt::NoPen);
                p.setBrush(Navy);
                // Each pair is the first column and the number of characters, so the lines start
                // at columns 0, 1, 2 and 0. Inside this function the name hides the command table
                // of the same name. First column plus count is at most 4, which puts the rightmost
                // edge at 3.5 + 3 * 3 + 2 = 14.5, inside the sheet's edge at 17.5.
                const int rows[4][2] = { { 0, 4 }, { 1, 3 }, { 2, 2 }, { 0, 3 } };
                for (int row = 0; row < 4; ++row) {
                    // The end column is exclusive. Row 1 starts at 1 with 3 characters and so
                    // fills columns 1, 2 and 3, with left edges at 6.5, 9.5 and 12.5. Squares 2
                    // wide at a spacing of 3 leave a gap of 1. Vertically the last row begins at
                    // 3.5 + 3 * 3.5 = 14 and ends at 16.
                    for (int col = rows[row][0]; col < rows[row][0] + rows[row][1]; ++col)
                        p.drawRect(QRectF(3.5 + col * 3, 3.5 + row * 3.5, 2, 2));
                }
            },
    },
    {
        .item = "makeQuoteItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Quote"),
        .button = "makeQuoteButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text as a Quotation"),
        .bar = ButtonBar::SpeedBar,
        .place = 352,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<BLOCKQUOTE>",
        .closeTag = "</BLOCKQUOTE>",
        .glyph =
            [](QPainter &p) {
                // Two opening quotation marks drawn as filled "66" shapes.
                p.setPen(Qt::NoPen);
                p.setBrush(Navy);
                // The value x is the centre of a mark's round part, and everything else in the
                // loop is relative to it, so both marks are the same shape. With a radius of 3 the
                // first dot spans 2 to 8 and the second 9.5 to 15.5, which leaves 1.5 between
                // them.
                for (const qreal x : { 5.0, 12.5 }) {
                    p.drawEllipse(QPointF(x, 11), 3, 3);
                    QPainterPath tail;
                    // The tail starts at the leftmost point of the dot. The curve's control point
                    // lies straight above it, so the tail leaves upwards in the direction of the
                    // circle's own edge and the outline has no kink there.
                    tail.moveTo(x - 3, 11);
                    tail.quadTo(x - 3, 5, x + 2.5, 3.5);
                    tail.lineTo(x + 2.5, 5.2);
                    // The inner curve returns to the centre of the dot, and closing the path runs
                    // along y = 11 back to its left edge. That closing line lies inside the dot,
                    // so with no pen set the two filled shapes merge into one.
                    tail.quadTo(x - 0.5, 6.5, x, 11);
                    tail.closeSubpath();
                    p.drawPath(tail);
                }
            },
    },
    {
        .item = "makeAddressItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Address"),
        .button = "makeAddressButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text as a mail Address"),
        .bar = ButtonBar::SpeedBar,
        .place = 384,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<ADDRESS>",
        .closeTag = "</ADDRESS>",
        .glyph =
            [](QPainter &p) {
                // The envelope spans 1.5 to 17.5 across and 4.5 to 15.5 down. The flap runs from
                // its top left corner to (9.5, 11), halfway across, and up to the top right
                // corner. It is drawn after the filled rectangle, which would otherwise cover it,
                // and as an open polyline because the rectangle already supplies the top edge.
                p.setPen(pen(Ink));
                p.setBrush(Paper);
                p.drawRect(QRectF(1.5, 4.5, 16, 11));
                p.setBrush(Qt::NoBrush);
                QPolygonF flap;
                flap << QPointF(1.5, 4.5) << QPointF(9.5, 11) << QPointF(17.5, 4.5);
                p.drawPolyline(flap);
            },
    },
    {
        .item = "stripTagsItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Strip Tags"),
        .button = "stripTagsButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Remove HTML Tags from the Selected Text"),
        .bar = ButtonBar::SpeedBar,
        .place = 544,
        .group = EnableGroup::Selection,
        .operation = stripTags,
        .glyph =
            [](QPainter &p) {
                // The two angle brackets mirror each other around x = 9.5: their open ends are at
                // 7.5 and 11.5, their points at 2 and 17. The polylines stay open, which gives
                // brackets and not triangles.
                p.setPen(pen(Navy, 2));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(QPolygonF({ QPointF(7.5, 4), QPointF(2, 9.5), QPointF(7.5, 15) }));
                p.drawPolyline(
                    QPolygonF({ QPointF(11.5, 4), QPointF(17, 9.5), QPointF(11.5, 15) }));
                // The red stroke comes last so that it lies over both brackets and crosses them
                // out, from the lower left to the upper right.
                p.setPen(pen(Red, 2));
                p.drawLine(QLineF(2.5, 17.5, 16.5, 1.5));
            },
    },
    {
        .item = "makeEmphasizedItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Emphasized"),
        .button = "makeEmphasizedButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text as Emphasied Text"),
        .bar = ButtonBar::ExtraPanel,
        .place = 8,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<EM>",
        .closeTag = "</EM>",
        .glyph =
            [](QPainter &p) {
                // The rectangle reaches from x = -1 to 19, one unit further left than a 19 unit
                // wide one starting at 0, which gives the two letters more room than the
                // single-letter pictures have.
                letters(p, QStringLiteral("em"), Face::Serif, Style::Italic, 13, darkRed,
                        QRectF(-1, 0, 20, 19));
            },
    },
    {
        .item = "makeStrongItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Strong"),
        .button = "makeStrongButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text as Strong Text"),
        .bar = ButtonBar::ExtraPanel,
        .place = 9,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<STRONG>",
        .closeTag = "</STRONG>",
        .glyph =
            [](QPainter &p) {
                letters(p, QStringLiteral("S"), Face::Sans, Style::Bold, 18, darkRed);
            },
    },
    {
        .item = "makeSampleItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Sample"),
        .button = "makeSampleButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text as Sample Text"),
        .bar = ButtonBar::ExtraPanel,
        .place = 10,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<SAMP>",
        .closeTag = "</SAMP>",
        .glyph =
            [](QPainter &p) {
                // Sample output of a program, on a terminal screen.
                p.setPen(pen(Ink));
                // The dark screen has to be painted before the green strokes, since its fill would
                // cover them. It spans 1.5 to 17.5 across and 2.5 to 16.5 down, and all the
                // strokes stay inside it.
                p.setBrush(QColor(0x10, 0x10, 0x10));
                p.drawRect(QRectF(1.5, 2.5, 16, 14));
                // Two strokes that meet at (7, 8.5) form a prompt sign pointing right: one comes
                // down from (4, 6), the other goes on down to (4, 11). The separate line at y =
                // 12.5 stands to the right of it, like a cursor.
                textLines(p, { { 4, 6, 7, 8.5 }, { 7, 8.5, 4, 11 } }, QColor(0x40, 0xe0, 0x40),
                          1.4);
                textLines(p, { { 9, 12.5, 14, 12.5 } }, QColor(0x40, 0xe0, 0x40), 1.4);
            },
    },
    {
        .item = "makeVariableItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Variable"),
        .button = "makeVariableButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text as a Variable"),
        .bar = ButtonBar::ExtraPanel,
        .place = 11,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<VAR>",
        .closeTag = "</VAR>",
        .glyph =
            [](QPainter &p) {
                // The rectangle is moved up by 2, so its middle is at y = 7.5 instead of 9.5. A
                // lower-case x has no ascender, and centring the font's full line height would
                // leave it low in the picture.
                letters(p, QStringLiteral("x"), Face::Serif, Style::BoldItalic, 19, Navy,
                        QRectF(0, -2, 19, 19));
            },
    },
    {
        .item = "makeTypewriterStyleItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Typewriter-Style"),
        .button = "makeTypewriterStyleButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Show the Selected Text as Typewriter Text"),
        .bar = ButtonBar::ExtraPanel,
        .place = 12,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<TT>",
        .closeTag = "</TT>",
        .glyph
        = [](QPainter &p) { letters(p, QStringLiteral("Tt"), Face::Mono, Style::Bold, 12, Ink); },
    },
    {
        .item = "makeCitationItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Citation"),
        .button = "makeCitationButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand",
                                  "Show the Selected Text as a Name or Title of a cited work"),
        .bar = ButtonBar::ExtraPanel,
        .place = 6,
        .group = EnableGroup::Selection,
        .startsEnabled = true,
        .operation = insertSimpleTag,
        .openTag = "<CITE>",
        .closeTag = "</CITE>",
        .glyph =
            [](QPainter &p) {
                // A closed book, the cited work.
                p.setPen(pen(Ink));
                // The pages are painted first and the cover over them, one unit further left and
                // up. What remains visible of the pages is a strip at the right, from 15.5 to
                // 16.5, and one at the bottom, from 16.5 to 17.5. Painted in the other order, the
                // pages would hide the cover.
                p.setBrush(Paper);
                p.drawRect(QRectF(4.5, 2.5, 12, 15));
                p.setBrush(darkRed);
                p.drawRect(QRectF(3.5, 1.5, 12, 15));
                // The darker spine has the cover's left edge, top and height, and ends at x = 3.5
                // + 2.5 = 6. The title line starts at 8, clear of it, and ends at 13.5, before the
                // cover's edge at 15.5.
                p.setBrush(QColor(0x60, 0x08, 0x08));
                p.drawRect(QRectF(3.5, 1.5, 2.5, 15));
                textLines(p, { { 8, 6, 13.5, 6 } }, QColor(0xf0, 0xd0, 0x60), 1.5);
            },
    },
    {
        .item = "makeCommentItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Comment"),
        .button = "makeCommentButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand",
                                  "Make the Selected Text into a Comment.  The Web Browser will "
                                  "not display Commented Text"),
        .bar = ButtonBar::ExtraPanel,
        .place = 7,
        .group = EnableGroup::Selection,
        .operation = insertSimpleTag,
        .openTag = "<!-- ",
        .closeTag = " -->",
        .glyph =
            [](QPainter &p) {
                // Three monospaced characters have to fit where the code button has two, so the
                // size is 10 here against 15 there.
                letters(p, QStringLiteral("<!>"), Face::Mono, Style::Bold, 10, darkGreen);
            },
    },
    {
        .item = "makeNoBreaksItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make No-Breaks"),
        .button = "makeNoBreaksButton",
        .hint = QT_TRANSLATE_NOOP(
            "PageCommand",
            "Force the Selected Text to be displayed Without any Line Breaks (No-Breaks)"),
        .bar = ButtonBar::ExtraPanel,
        .place = 4,
        .group = EnableGroup::Selection,
        .startsEnabled = true,
        .operation = insertSimpleTag,
        .openTag = "<NOBR>",
        .closeTag = "</NOBR>",
        .glyph =
            [](QPainter &p) {
                // The arrow of the line break button, but smaller: 9.5 by 6.5 instead of 13.5 by
                // 8.5, so that it fits inside the ring drawn around it.
                returnArrow(p, Ink, Stroke::Solid, QRectF(4.5, 5, 9.5, 6.5));
                p.setPen(pen(Red, 1.8));
                // Without this the ellipse would be filled with whatever brush the painter still
                // holds and could cover the arrow.
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(9.5, 9.5), 7.6, 7.6);
                // The stroke ends on the ring: each end is 5.3 away from the centre in x and in y,
                // which is about 7.5 along the diagonal, just under the radius of 7.6. A change of
                // the radius needs new end points.
                p.drawLine(QLineF(4.2, 4.2, 14.8, 14.8));
            },
    },
    {
        .item = "insertWordBreakItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Insert Word-Break"),
        .button = "insertWordBreakButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Insert an optional line break (CR)."),
        .bar = ButtonBar::ExtraPanel,
        .place = 5,
        .group = EnableGroup::Page,
        .startsEnabled = true,
        .operation = insertSimpleTag,
        .openTag = "<WBR>",
        .glyph =
            [](QPainter &p) {
                // A break that the browser may or may not make: the arrow of a line break,
                // dashed.
                returnArrow(p, darkGreen, Stroke::Dashed, QRectF(2.5, 3, 13.5, 8.5));
            },
    },
    {
        .item = "changeFontSizeItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Change Font Size"),
        .button = "changeFontSizeButton",
        .hint
        = QT_TRANSLATE_NOOP("PageCommand", "Change the Font Size of the text following this point"),
        .bar = ButtonBar::ExtraPanel,
        .place = 2,
        .group = EnableGroup::Page,
        .startsEnabled = true,
        .operation = changeFontSize,
        .glyph =
            [](QPainter &p) {
                // The two rectangles share their lower edge at y = 19 and overlap by 2, the first
                // reaching from -1 to 12 and the second from 10 to 19. Size 16 beside size 9 shows
                // the change of size.
                letters(p, QStringLiteral("A"), Face::Sans, Style::Bold, 16, Ink,
                        QRectF(-1, 0, 13, 19));
                letters(p, QStringLiteral("A"), Face::Sans, Style::Bold, 9, Ink,
                        QRectF(10, 6, 9, 13));
            },
    },
    {
        .item = "changeBaseFontSizeItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Change Base Font Size"),
        .button = "changeBaseFontSizeButton",
        .hint = QT_TRANSLATE_NOOP(
            "PageCommand", "Change the Base (default) Font Size of the text folowing this point"),
        .bar = ButtonBar::ExtraPanel,
        .place = 3,
        .group = EnableGroup::Page,
        .startsEnabled = true,
        .operation = changeBaseFontSize,
        .glyph =
            [](QPainter &p) {
                // The letter's rectangle ends at y = 15, and the bar that stands for the base
                // begins at 14.5, drawn afterwards so that it lies on top where they meet. The bar
                // spans 1.5 to 17.5 across.
                letters(p, QStringLiteral("A"), Face::Sans, Style::Bold, 13, Ink,
                        QRectF(0, -1, 19, 16));
                p.setPen(pen(Ink));
                p.setBrush(QColor(0x60, 0x80, 0xc0));
                p.drawRect(QRectF(1.5, 14.5, 16, 3));
            },
    },
    {
        .item = "insertExtendedCharacterItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Insert Extended Character"),
        .button = "insertExtendedCharacterButton",
        .hint = QT_TRANSLATE_NOOP(
            "PageCommand",
            "Left Button: Insert a Extended Character into the text.  Right Button: Change "
            "current Extended Character"),
        .bar = ButtonBar::ExtraPanel,
        .place = 13,
        .group = EnableGroup::Page,
        .trigger = Trigger::MouseUp,
        .operation = insertExtendedCharacter,
        .glyph =
            [](QPainter &p) {
                // An e with an acute accent, written as an escape. The rectangle is moved up by
                // one unit.
                letters(p, QStringLiteral("\u00e9"), Face::Serif, Style::Bold, 17, Navy,
                        QRectF(0, -1, 19, 19));
            },
    },
};

} // namespace

// The span refers to the static table and copies nothing, so it stays valid as long as the program
// runs. Fields that a row leaves out take the defaults of PageCommand. Captions and hints are only
// marked for translation here, so whoever shows them must translate them in the context
// "PageCommand". Rows with insertSimpleTag carry their tags as data, and those for P and WBR have
// no closing tag. The line break, heading and extended character rows use Trigger::MouseUp, and
// their operations depend on which mouse button was used.
std::span<const PageCommand> markupCommands()
{
    // The length of the span comes from the array type, so adding a row needs no count to be
    // changed.
    return rows;
}
