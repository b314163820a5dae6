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

// Plans the dialogs without making them, so starting the program does not pay for them. The
// template argument is the key by which get finds a dialog later, so a new dialog needs its own
// line here.
FrameDialogs::FrameDialogs(QWidget *frame)
{
    plan<LocalAnchorsDialog>(frame);
    plan<HeadingDialog>(frame);
    plan<LinkEditorDialog>(frame);
    plan<NewAnchorDialog>(frame);
    plan<NewPageDialog>(frame);
    plan<OtherServiceDialog>(frame);
    plan<ItemListDialog>(frame);
    plan<ImageDialog>(frame);
    plan<RuledLineDialog>(frame);
    plan<AnchorNameDialog>(frame);
    plan<DefinitionListDialog>(frame);
    plan<LineBreakDialog>(frame);
    plan<FontSizeDialog>(frame);
    // A base size chosen relabels the relative sizes at once, even when it is then cancelled.
    plan<BaseFontDialog>(frame, [this](BaseFontDialog &baseFont) {
        // Handed to the plan to run on the base font dialog once that is made. Asking for the font
        // size dialog at this point makes it if it does not exist yet, so the signal has a
        // receiver even when the user has not opened that dialog. The lambda holds this set's
        // address, so the set must not be copied or moved while the plan is pending.
        QObject::connect(&baseFont, &BaseFontDialog::baseSizeChosen, &get<FontSizeDialog>(),
                         &FontSizeDialog::setBaseSize);
    });
    plan<ExtendedCharacterDialog>(frame);
    plan<AboutDialog>(frame);
    plan<SaveReminderDialog>(frame);
    plan<PageColoursDialog>(frame);
    plan<MoreWindowsDialog>(frame);
    plan<GoToLineDialog>(frame);
}
