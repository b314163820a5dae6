#include "markup/SimpleTags.h"

#include "markup/Wrap.h"
#include "pages/EditingForm.h"
#include "platform/Memo.h"

#include <QString>

#include <algorithm>

namespace {

enum class Needs { Nothing, Selection };

struct SimpleTag
{
    QLatin1StringView item;
    QLatin1StringView openTag;
    // Empty for the commands that insert a single tag.
    QLatin1StringView closeTag;
    Needs needs;
};

using namespace Qt::StringLiterals;

constexpr SimpleTag simpleTags[] = {
    { "InsertParagraph1"_L1, "<P>"_L1, ""_L1, Needs::Nothing },
    { "BoldText1"_L1, "<B>"_L1, "</B>"_L1, Needs::Selection },
    { "ItalicsText1"_L1, "<I>"_L1, "</I>"_L1, Needs::Selection },
    { "UnderlineText1"_L1, "<U>"_L1, "</U>"_L1, Needs::Selection },
    { "BlinkText1"_L1, "<BLINK>"_L1, "</BLINK>"_L1, Needs::Selection },
    { "CodeType1"_L1, "<CODE>"_L1, "</CODE>"_L1, Needs::Selection },
    { "PreformattedType1"_L1, "<PRE>"_L1, "</PRE>"_L1, Needs::Selection },
    { "QuoteType1"_L1, "<BLOCKQUOTE>"_L1, "</BLOCKQUOTE>"_L1, Needs::Selection },
    { "MakeAddress1"_L1, "<ADDRESS>"_L1, "</ADDRESS>"_L1, Needs::Selection },
    { "CenterText1"_L1, "<CENTER>"_L1, "</CENTER>"_L1, Needs::Selection },
    { "MakeEmphasized1"_L1, "<EM>"_L1, "</EM>"_L1, Needs::Selection },
    { "MakeStrong1"_L1, "<STRONG>"_L1, "</STRONG>"_L1, Needs::Selection },
    { "MakeSample1"_L1, "<SAMP>"_L1, "</SAMP>"_L1, Needs::Selection },
    { "MakeTypewriterStyle1"_L1, "<TT>"_L1, "</TT>"_L1, Needs::Selection },
    { "MakeVariable1"_L1, "<VAR>"_L1, "</VAR>"_L1, Needs::Selection },
    { "MakeCitation1"_L1, "<CITE>"_L1, "</CITE>"_L1, Needs::Selection },
    // One blank separates each comment mark from the commented text.
    { "MakeComment1"_L1, "<!-- "_L1, " -->"_L1, Needs::Selection },
    { "MakeNoBreaks1"_L1, "<NOBR>"_L1, "</NOBR>"_L1, Needs::Selection },
    { "InsertWBR1"_L1, "<WBR>"_L1, ""_L1, Needs::Nothing },
};

// Wraps the selection in the item's tags and promotes its popup item. Without the selection
// it needs, the command leaves text, selection and popup as they are.
void applySimpleTag(TEditingForm &page, QLatin1StringView item)
{
    const auto tag = std::find_if(std::begin(simpleTags), std::end(simpleTags),
                                  [item](const SimpleTag &entry) { return entry.item == item; });
    Q_ASSERT(tag != std::end(simpleTags));
    if (tag->needs == Needs::Selection && page.SourcePage->SelLength() <= 0)
        return;
    WrapSelection(page, tag->openTag, tag->closeTag);
    PromoteMenuItem(page, tag->item);
}

} // namespace

void InsertParagraph1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "InsertParagraph1"_L1);
}

void BoldText1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "BoldText1"_L1);
}

void ItalicsText1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "ItalicsText1"_L1);
}

void UnderlineText1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "UnderlineText1"_L1);
}

void BlinkText1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "BlinkText1"_L1);
}

void CodeType1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "CodeType1"_L1);
}

void PreformattedType1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "PreformattedType1"_L1);
}

void QuoteType1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "QuoteType1"_L1);
}

void MakeAddress1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "MakeAddress1"_L1);
}

void CenterText1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "CenterText1"_L1);
}

void MakeEmphasized1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "MakeEmphasized1"_L1);
}

void MakeStrong1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "MakeStrong1"_L1);
}

void MakeSample1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "MakeSample1"_L1);
}

void MakeTypewriterStyle1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "MakeTypewriterStyle1"_L1);
}

void MakeVariable1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "MakeVariable1"_L1);
}

void MakeCitation1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "MakeCitation1"_L1);
}

void MakeComment1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "MakeComment1"_L1);
}

void MakeNoBreaks1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "MakeNoBreaks1"_L1);
}

void InsertWBR1(TEditingForm &page, QObject *, Qt::MouseButton)
{
    applySimpleTag(page, "InsertWBR1"_L1);
}
