// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrameDialogs.h"

#include "app/AboutDialog.h"
#include "app/MoreWindowsDialog.h"
#include "editing/GoToLineDialog.h"
#include "inserts/DefinitionListDialog.h"
#include "inserts/ImageDialog.h"
#include "inserts/ItemListDialog.h"
#include "inserts/PageColoursDialog.h"
#include "inserts/RuledLineDialog.h"
#include "links/AnchorNameDialog.h"
#include "links/LinkEditorDialog.h"
#include "links/LocalAnchorsDialog.h"
#include "links/NewAnchorDialog.h"
#include "links/OtherServiceDialog.h"
#include "markup/BaseFontDialog.h"
#include "markup/ExtendedCharacterDialog.h"
#include "markup/FontSizeDialog.h"
#include "markup/HeadingDialog.h"
#include "markup/LineBreakDialog.h"
#include "pages/NewPageDialog.h"
#include "pages/SaveReminderDialog.h"

FrameDialogs::FrameDialogs(QWidget *frame)
{
    make<LocalAnchorsDialog>(frame);
    make<HeadingDialog>(frame);
    make<LinkEditorDialog>(frame);
    make<NewAnchorDialog>(frame);
    make<NewPageDialog>(frame);
    make<OtherServiceDialog>(frame);
    make<ItemListDialog>(frame);
    make<ImageDialog>(frame);
    make<RuledLineDialog>(frame);
    make<AnchorNameDialog>(frame);
    make<DefinitionListDialog>(frame);
    make<LineBreakDialog>(frame);
    auto &fontSize = make<FontSizeDialog>(frame);
    // A base size chosen relabels the relative sizes at once, even when it is then cancelled.
    QObject::connect(&make<BaseFontDialog>(frame), &BaseFontDialog::baseSizeChosen, &fontSize,
                     &FontSizeDialog::setBaseSize);
    make<ExtendedCharacterDialog>(frame);
    make<AboutDialog>(frame);
    make<SaveReminderDialog>(frame);
    make<PageColoursDialog>(frame);
    make<MoreWindowsDialog>(frame);
    make<GoToLineDialog>(frame);
}
