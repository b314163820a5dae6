/*
 * Holds the fixed table that ties each popup item's name and caption to the function that carries
 * it out, and gives access to it. The functions come from the markup and inserts headers; this
 * code only stores their addresses and runs none of them. Callers either walk the whole table in
 * popup order or look up one entry by its item name, and must test an entry's operation for null
 * before calling it.
 */
#include "pages/PageCommands.h"

#include "inserts/Defnlist.h"
#include "inserts/Listu.h"
#include "markup/Basefont.h"
#include "markup/Brseldlg.h"
#include "markup/Extend.h"
#include "markup/Fontsize.h"
#include "markup/Headdlg.h"
#include "markup/SimpleTags.h"
#include "markup/StripTags.h"

namespace {

// Each entry names the popup item, its caption and the page operation it runs.
const QList<PageCommand> commands = {
    { "InsertLineBreak1", "Insert Line Break", InsertLineBreak1 },
    { "InsertParagraph1", "Insert Paragraph", InsertParagraph1 },
    { "CreateHeading1", "Create Heading", CreateHeading1 },
    { "CenterText1", "Center Text", CenterText1 },
    { "BoldText1", "Make Bold", BoldText1 },
    { "ItalicsText1", "Make Italics", ItalicsText1 },
    { "UnderlineText1", "Make Underline", UnderlineText1 },
    { "BlinkText1", "Make Flashing Text", BlinkText1 },
    { "CodeType1", "Make Code", CodeType1 },
    { "PreformattedType1", "Make Preformatted", PreformattedType1 },
    { "QuoteType1", "Make Quote", QuoteType1 },
    { "MakeAddress1", "Make Address", MakeAddress1 },
    { "MakeAnchor1", "Make Anchor", nullptr },
    { "MakeLink1", "Make Link", nullptr },
    { "InsertImage1", "Insert Image", nullptr },
    { "InsertRuledLine1", "Insert Ruled Line", nullptr },
    { "StripTags1", "Strip Tags", StripTags1 },
    { "MakeEmphasized1", "Make Emphasized", MakeEmphasized1 },
    { "MakeStrong1", "Make Strong", MakeStrong1 },
    { "MakeSample1", "Make Sample", MakeSample1 },
    { "MakeVariable1", "Make Variable", MakeVariable1 },
    { "MakeTypewriterStyle1", "Make Typewriter-Style", MakeTypewriterStyle1 },
    { "MakeCitation1", "Make Citation", MakeCitation1 },
    { "MakeComment1", "Make Comment", MakeComment1 },
    { "MakeNoBreaks1", "Make No-Breaks", MakeNoBreaks1 },
    { "InsertWBR1", "Insert Word-Break", InsertWBR1 },
    { "ChangeFontSize1", "Change Font Size", ChangeFontSize1 },
    { "ChangeBaseFontSize1", "Change Base Font Size", ChangeBaseFontSize1 },
    { "CreateDefinitionList1", "Create Definition List", CreateDefinitionList1 },
    { "CreateItemList1", "Create Item List", CreateItemList1 },
    { "InsertAnExtendedCharacter1", "Insert Extended Character", InsertAnExtendedCharacter1 },
};

} // namespace

// Hands out the table itself, not a copy. It is filled during static initialisation, so it must
// not be read from the initialiser of a static object in another source file.
const QList<PageCommand> &pageCommands()
{
    return commands;
}

// Compares the name exactly, case included, from the top of the table. The pointer returned refers
// to the entry in the constant table, so it stays valid while the program runs and must not be
// deleted. An unknown name gives null, which differs from an entry without an operation:
// "MakeLink1" finds its entry, whose operation is null, while "MakeLink" finds nothing.
const PageCommand *findPageCommand(const QString &item)
{
    for (const auto &command : commands) {
        if (item == QLatin1String(command.item))
            return &command;
    }
    return nullptr;
}

PageOperation pageColoursOperation()
{
    return nullptr;
}
