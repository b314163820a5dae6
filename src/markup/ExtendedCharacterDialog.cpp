// SPDX-License-Identifier: GPL-3.0-or-later
#include "markup/ExtendedCharacterDialog.h"

#include "help/Help.h"
#include "markup/Wrap.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/DialogSet.h"
#include "platform/DrawnIcon.h"
#include "platform/Modal.h"
#include "platform/SpeedButton.h"

#include <QPainter>
#include <QPushButton>
#include <iterator>

namespace {

// Row 0 is the top row of eight; rows 1 to 5 and columns 1 to 12 are the letter block.
struct EntityPlace
{
    // Runs from 1 to 68 without gaps or repeats, though not in table order. The button is stored
    // at number - 1 and named after it, so a new entry must take the next free number.
    int number;
    int row;
    int column;
    // The text inserted into the page, also shown as the tooltip. It is empty for None, which is
    // how choosing None comes to insert nothing.
    const char16_t *entity;
    const char16_t *character;
};

// Row by row, left to right, which is also the keyboard order.
const EntityPlace entityPlaces[] = {
    { 61, 0, 1, u"&lt;", u"<" },      { 62, 0, 2, u"&gt;", u">" },
    { 63, 0, 3, u"&amp;", u"&" },     { 65, 0, 4, u"&reg;", u"®" },
    { 66, 0, 5, u"&copy;", u"©" },    { 53, 0, 6, u"&szlig;", u"ß" },
    { 60, 0, 7, u"&yuml;", u"ÿ" },    { 64, 0, 8, u"", u"" },
    { 1, 1, 1, u"&AElig;", u"Æ" },    { 6, 1, 2, u"&Atilde;", u"Ã" },
    { 11, 1, 3, u"&Ecirc;", u"Ê" },   { 16, 1, 4, u"&Igrave;", u"Ì" },
    { 21, 1, 5, u"&Ograve;", u"Ò" },  { 26, 1, 6, u"&Uacute;", u"Ú" },
    { 33, 1, 7, u"&aelig;", u"æ" },   { 36, 1, 8, u"&atilde;", u"ã" },
    { 40, 1, 9, u"&ecirc;", u"ê" },   { 46, 1, 10, u"&igrave;", u"ì" },
    { 51, 1, 11, u"&ograve;", u"ò" }, { 55, 1, 12, u"&uacute;", u"ú" },
    { 2, 2, 1, u"&Aacute;", u"Á" },   { 7, 2, 2, u"&Auml;", u"Ä" },
    { 12, 2, 3, u"&Egrave;", u"È" },  { 17, 2, 4, u"&Iuml;", u"Ï" },
    { 22, 2, 5, u"&Oslash;", u"Ø" },  { 27, 2, 6, u"&Ucirc;", u"Û" },
    { 31, 2, 7, u"&aacute;", u"á" },  { 37, 2, 8, u"&auml;", u"ä" },
    { 41, 2, 9, u"&egrave;", u"è" },  { 47, 2, 10, u"&iuml;", u"ï" },
    { 52, 2, 11, u"&oslash;", u"ø" }, { 56, 2, 12, u"&ucirc;", u"û" },
    { 3, 3, 1, u"&Acirc;", u"Â" },    { 8, 3, 2, u"&Ccedil;", u"Ç" },
    { 13, 3, 3, u"&Euml;", u"Ë" },    { 18, 3, 4, u"&Ntilde;", u"Ñ" },
    { 23, 3, 5, u"&Otilde;", u"Õ" },  { 28, 3, 6, u"&Ugrave;", u"Ù" },
    { 32, 3, 7, u"&acirc;", u"â" },   { 38, 3, 8, u"&ccedil;", u"ç" },
    { 43, 3, 9, u"&euml;", u"ë" },    { 48, 3, 10, u"&ntilde;", u"ñ" },
    { 67, 3, 11, u"&otilde;", u"õ" }, { 57, 3, 12, u"&ugrave;", u"ù" },
    { 4, 4, 1, u"&Agrave;", u"À" },   { 9, 4, 2, u"&ETH;", u"Ð" },
    { 14, 4, 3, u"&Iacute;", u"Í" },  { 19, 4, 4, u"&Oacute;", u"Ó" },
    { 24, 4, 5, u"&Ouml;", u"Ö" },    { 29, 4, 6, u"&Uuml;", u"Ü" },
    { 34, 4, 7, u"&agrave;", u"à" },  { 42, 4, 8, u"&eth;", u"ð" },
    { 44, 4, 9, u"&iacute;", u"í" },  { 49, 4, 10, u"&oacute;", u"ó" },
    { 68, 4, 11, u"&ouml;", u"ö" },   { 58, 4, 12, u"&uuml;", u"ü" },
    { 5, 5, 1, u"&Aring;", u"Å" },    { 10, 5, 2, u"&Eacute;", u"É" },
    { 15, 5, 3, u"&Icirc;", u"Î" },   { 20, 5, 4, u"&Ocirc;", u"Ô" },
    { 25, 5, 5, u"&THORN;", u"Þ" },   { 30, 5, 6, u"&Yacute;", u"Ý" },
    { 35, 5, 7, u"&aring;", u"å" },   { 39, 5, 8, u"&eacute;", u"é" },
    { 45, 5, 9, u"&icirc;", u"î" },   { 50, 5, 10, u"&ocirc;", u"ô" },
    { 54, 5, 11, u"&thorn;", u"þ" },  { 59, 5, 12, u"&yacute;", u"ý" },
};

// The number of the table entry with the empty entity; the two must stay in step.
constexpr int NoneButton = 64;
constexpr int ButtonSize = 25;
constexpr int Margin = 8;
constexpr int PairGap = 6;
// The letter block starts below the top row and a second margin: 8 + 25 + 8 = 41.
constexpr int BlockTop = Margin + ButtonSize + Margin;

// Turns a table position into pixels. The top row is packed without gaps, so column 8 starts at 8
// + 7 * 25 = 183. In the block, the integer division adds a gap after every second column: row 2,
// column 5 gives x = 8 + 4 * 25 + 2 * 6 = 120 and y = 41 + 25 = 66.
QPoint placeOf(const EntityPlace &button)
{
    if (button.row == 0)
        return { Margin + (button.column - 1) * ButtonSize, Margin };
    const int column = button.column - 1;
    return { Margin + column * ButtonSize + (column / 2) * PairGap,
             BlockTop + (button.row - 1) * ButtonSize };
}

// The markup characters and the two signs show as captions, the letters as pictures.
bool showsCaption(int number)
{
    return number == 63 || number == 64 || number == 65 || number == 66;
}

QIcon pictureOf(const QString &character, const QSize &size, const QFont &font)
{
    // The character, size and font are captured by value, so the drawing function does not depend
    // on the caller's variables still existing when it runs.
    return drawnIcon(
        [character, size, font](QPainter &painter) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, character);
        },
        size);
}

} // namespace

ExtendedCharacterDialog::ExtendedCharacterDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("extendedCharacterDialog"));
    setWindowTitle(tr("Extended Character Selection"));

    QFont characterFont = font();
    characterFont.setPixelSize(15);
    // Hinting at this size flattens a tilde into a bar (Õ would read as Ō); the accents are
    // what the pictures are for.
    characterFont.setHintingPreference(QFont::PreferNoHinting);
    // Sized before the loop because the slots are filled out of order: the first entry, number 61,
    // goes straight into slot 60.
    entityButtons.resize(std::size(entityPlaces));
    for (const EntityPlace &entry : entityPlaces) {
        auto *button = new SpeedButton(this);
        button->setObjectName(QStringLiteral("entityButton%1").arg(entry.number));
        // All the buttons share one group. takeChosenEntity stops at the first checked button, so
        // it relies on no more than one being down.
        button->setGroupIndex(1);
        // Lets the buttons be reached with Tab as well as by clicking. They are created in table
        // order, which makes that the tab order too.
        button->setFocusPolicy(Qt::StrongFocus);
        button->move(placeOf(entry));
        const QString character = QString::fromUtf16(entry.character);
        if (entry.number == NoneButton) {
            // None is two buttons wide, covering x from 183 to 233 at the end of the top row.
            button->setFixedSize(2 * ButtonSize, ButtonSize);
            button->setText(tr("None"));
            button->setAccessibleName(tr("None"));
        } else {
            button->setFont(characterFont);
            button->setAccessibleName(character);
            button->setToolTip(QString::fromUtf16(entry.entity));
            if (showsCaption(entry.number)) {
                // A single ampersand would mark a mnemonic instead of showing.
                button->setText(character == u"&" ? QStringLiteral("&&") : character);
            } else {
                button->setIcon(pictureOf(character, button->iconSize(), characterFont));
            }
        }
        entityButtons[entry.number - 1] = button;
    }

    // Clicking a character does not change currentEntity; the callback passed here copies the
    // checked button's entity into it.
    const DialogButtons dialogButtons
        = makeDialogButtons(this, QStringLiteral("okButton"), QStringLiteral("cancelButton"),
                            HelpButtonLook::Plain, [this] { takeChosenEntity(); });
    okButton = dialogButtons.ok;
    cancelButton = dialogButtons.cancel;
    helpButton = dialogButtons.help;
    connect(helpButton, &QPushButton::clicked, this, &ExtendedCharacterDialog::showHelp);
    const int blockWidth = 12 * ButtonSize + 5 * PairGap;
    const int buttonY = BlockTop + 5 * ButtonSize + 12;
    constexpr int ButtonWidth = 80;
    // Right-aligns the three buttons with the letter block. The block is 12 * 25 + 5 * 6 = 330
    // wide, so the first button starts at 8 + 330 - 240 - 16 = 82 and the last ends at 338, the
    // block's right edge.
    int buttonX = Margin + blockWidth - 3 * ButtonWidth - 2 * 8;
    for (QPushButton *button : { okButton, cancelButton, helpButton }) {
        button->setGeometry(buttonX, buttonY, ButtonWidth, 26);
        buttonX += ButtonWidth + 8;
    }
    setFixedSize(Margin + blockWidth + Margin, buttonY + 26 + Margin + 2);

    // Has to come after the loop, since it presses a button the loop creates.
    chooseNone();
}

SpeedButton *ExtendedCharacterDialog::entityButton(int number) const
{
    // A number outside 1 to 68 gives a null pointer, not an out-of-range access.
    return entityButtons.value(number - 1);
}

// Resets the stored entity and the pressed button together, so that what the dialog shows matches
// what would be inserted.
void ExtendedCharacterDialog::chooseNone()
{
    currentEntity.clear();
    entityButton(NoneButton)->setDown(true);
}

// Looks for the checked button and stores its entity. None stores an empty text; if no button is
// checked, the earlier choice stays.
void ExtendedCharacterDialog::takeChosenEntity()
{
    for (const EntityPlace &entry : entityPlaces) {
        if (entityButton(entry.number)->isChecked()) {
            currentEntity = QString::fromUtf16(entry.entity);
            return;
        }
    }
}

void ExtendedCharacterDialog::showHelp()
{
    requestHelp(this, HelpCommand::Context, 17);
}

void insertExtendedCharacter(PageWindow &page, const PageCommand &command, Qt::MouseButton button)
{
    ExtendedCharacterDialog &dialog = page.host().dialogs().get<ExtendedCharacterDialog>();
    // The dialog and its currentEntity outlast a single call, so a left click repeats the last
    // character without asking: after é was chosen, the next left click inserts é again. Another
    // mouse button opens the dialog to choose a different one, as does a left click while None is
    // in force.
    const bool insertAtOnce = button == Qt::LeftButton && !dialog.currentEntity.isEmpty();
    if (insertAtOnce || Modal::exec(&dialog) == QDialog::Accepted) {
        // Accepting the dialog with None chosen leaves the page untouched.
        if (!dialog.currentEntity.isEmpty())
            wrapSelection(page, dialog.currentEntity, QString());
    }
    // Reached after a cancel too, so the command is promoted in the menu whether or not a
    // character was inserted.
    promoteMenuItem(page, command);
}
