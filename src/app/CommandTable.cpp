#include "app/CommandTable.h"

#include "inserts/InsertCommands.h"
#include "links/LinkCommands.h"
#include "markup/MarkupCommands.h"

#include <QLatin1StringView>

#include <algorithm>

namespace {

// The popup lists the command items in this order; each folder's rows come in its own.
constexpr const char *popupOrder[] = {
    "InsertLineBreak1",
    "InsertParagraph1",
    "CreateHeading1",
    "CenterText1",
    "BoldText1",
    "ItalicsText1",
    "UnderlineText1",
    "BlinkText1",
    "CodeType1",
    "PreformattedType1",
    "QuoteType1",
    "MakeAddress1",
    "makeAnchorItem",
    "makeLinkItem",
    "InsertImage1",
    "InsertRuledLine1",
    "StripTags1",
    "MakeEmphasized1",
    "MakeStrong1",
    "MakeSample1",
    "MakeVariable1",
    "MakeTypewriterStyle1",
    "MakeCitation1",
    "MakeComment1",
    "MakeNoBreaks1",
    "InsertWBR1",
    "ChangeFontSize1",
    "ChangeBaseFontSize1",
    "CreateDefinitionList1",
    "CreateItemList1",
    "InsertAnExtendedCharacter1",
};

qsizetype popupPlace(const PageCommand *command)
{
    if (!command->item)
        return std::size(popupOrder);
    const auto found
        = std::find_if(std::begin(popupOrder), std::end(popupOrder), [&](const char *item) {
              return QLatin1StringView(item) == QLatin1StringView(command->item);
          });
    Q_ASSERT(found != std::end(popupOrder));
    return found - std::begin(popupOrder);
}

CommandTable assemble()
{
    CommandTable table;
    for (const auto rows : { markupCommands(), linkCommands(), insertCommands() }) {
        for (const PageCommand &row : rows)
            table.append(&row);
    }
    std::stable_sort(table.begin(), table.end(), [](const PageCommand *a, const PageCommand *b) {
        return popupPlace(a) < popupPlace(b);
    });
    return table;
}

} // namespace

const CommandTable &commandTable()
{
    static const CommandTable table = assemble();
    return table;
}
