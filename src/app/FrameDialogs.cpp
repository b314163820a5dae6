// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrameDialogs.h"

#include "app/AboutDialog.h"
#include "app/MoreWindowsDialog.h"
#include "editing/FindDialog.h"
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
    LocalAnchorDlg = &make<LocalAnchorsDialog>(frame);
    HeadingDlg = &make<HeadingDialog>(frame);
    LinkEditDlg = &make<LinkEditorDialog>(frame);
    NewAnchorDlg = &make<NewAnchorDialog>(frame);
    NewPageDlg = &make<NewPageDialog>(frame);
    OtherServiceDlg = &make<OtherServiceDialog>(frame);
    ListDlg = &make<ItemListDialog>(frame);
    PicSelectDlg = &make<ImageDialog>(frame);
    LineSelectDlg = &make<RuledLineDialog>(frame);
    AnchorNameDlg = &make<AnchorNameDialog>(frame);
    DefListDlg = &make<DefinitionListDialog>(frame);
    BRTypeDlg = &make<LineBreakDialog>(frame);
    FontSizeDlg = &make<FontSizeDialog>(frame);
    BaseFontDlg = &make<BaseFontDialog>(frame);
    ExtendedDlg = &make<ExtendedCharacterDialog>(frame);
    make<AboutDialog>(frame);
    DelayDlg = &make<SaveReminderDialog>(frame);
    ColourDlg = &make<PageColoursDialog>(frame);
    make<MoreWindowsDialog>(frame);
    FindDlg = &make<FindDialog>(frame);
    GotoDlg = &make<GoToLineDialog>(frame);
}
