// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandTable.h"

#include "inserts/InsertCommands.h"
#include "links/LinkCommands.h"
#include "markup/MarkupCommands.h"

#include <QLatin1StringView>

#include <algorithm>

namespace {

// The popup lists the command items in this order; each folder's rows come in its own.
constexpr const char *popupOrder[] = {
    "insertLineBreakItem",
    "insertParagraphItem",
    "createHeadingItem",
    "centerTextItem",
    "makeBoldItem",
    "makeItalicsItem",
    "makeUnderlineItem",
    "makeFlashingTextItem",
    "makeCodeItem",
    "makePreformattedItem",
    "makeQuoteItem",
    "makeAddressItem",
    "makeAnchorItem",
    "makeLinkItem",
    "insertImageItem",
    "insertRuledLineItem",
    "stripTagsItem",
    "makeEmphasizedItem",
    "makeStrongItem",
    "makeSampleItem",
    "makeVariableItem",
    "makeTypewriterStyleItem",
    "makeCitationItem",
    "makeCommentItem",
    "makeNoBreaksItem",
    "insertWordBreakItem",
    "changeFontSizeItem",
    "changeBaseFontSizeItem",
    "createDefinitionListItem",
    "createItemListItem",
    "insertExtendedCharacterItem",
};

// Turns a command's item name into its sort key, the index in popupOrder: makeBoldItem gives 4,
// insertExtendedCharacterItem gives 30. A null item gives 31, the length of the list, which is
// past the last real index and so sorts to the end.
qsizetype popupPlace(const PageCommand *command)
{
    if (!command->item)
        return std::size(popupOrder);
    const auto found
        = std::find_if(std::begin(popupOrder), std::end(popupOrder), [&](const char *item) {
              return QLatin1StringView(item) == QLatin1StringView(command->item);
          });
    // A new popup item must be added to popupOrder as well. Without assertions an unlisted name
    // gives 31 too and lands among the commands that have no item.
    Q_ASSERT(found != std::end(popupOrder));
    return found - std::begin(popupOrder);
}

CommandTable assemble()
{
    CommandTable table;
    // The table keeps the addresses of the rows, so the storage behind these three lists must
    // outlive it.
    for (const auto rows : { markupCommands(), linkCommands(), insertCommands() }) {
        for (const PageCommand &row : rows)
            table.append(&row);
    }
    // Stable, because the commands without an item share the key 31 and must keep the order in
    // which they were gathered.
    std::stable_sort(table.begin(), table.end(), [](const PageCommand *a, const PageCommand *b) {
        return popupPlace(a) < popupPlace(b);
    });
    return table;
}

} // namespace

const CommandTable &commandTable()
{
    // Assembled on the first call; later calls return the same table.
    static const CommandTable table = assemble();
    return table;
}
