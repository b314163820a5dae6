#include "app/Forms.h"

#include "app/Aboutr.h"
#include "app/Application.h"
#include "app/CommandTable.h"
#include "app/MainForm.h"
#include "app/MoreWindows.h"
#include "editing/Finddlg.h"
#include "editing/Gotodlg.h"
#include "help/Help.h"
#include "inserts/Colour.h"
#include "inserts/Defnlist.h"
#include "inserts/LineEdit.h"
#include "inserts/Listu.h"
#include "inserts/Picdlg.h"
#include "links/Anchname.h"
#include "links/Anchordg.h"
#include "links/Linkedit.h"
#include "links/Newanch.h"
#include "links/Othersvc.h"
#include "markup/Basefont.h"
#include "markup/Brseldlg.h"
#include "markup/Extend.h"
#include "markup/Fontsize.h"
#include "markup/Headdlg.h"
#include "pages/Newdlg.h"
#include "pages/Timerdlg.h"

void createForms()
{
    MainForm = new TMainForm(commandTable());
    setHelpFile(Application::helpFilePath(), MainForm);
    // The dialogs, in their fixed order; each lives until the program ends and keeps the
    // values the user last gave it.
    LocalAnchorDlg = new TLocalAnchorDlg(MainForm);
    HeadingDlg = new THeadingDlg(MainForm);
    LinkEditDlg = new TLinkEditDlg(MainForm);
    NewAnchorDlg = new TNewAnchorDlg(MainForm);
    NewPageDlg = new TNewPageDlg(MainForm);
    OtherServiceDlg = new TOtherServiceDlg(MainForm);
    ListDlg = new TListDlg(MainForm);
    PicSelectDlg = new TPicSelectDlg(MainForm);
    LineSelectDlg = new TLineSelectDlg(MainForm);
    AnchorNameDlg = new TAnchorNameDlg(MainForm);
    DefListDlg = new TDefListDlg(MainForm);
    BRTypeDlg = new TBRTypeDlg(MainForm);
    FontSizeDlg = new TFontSizeDlg(MainForm);
    BaseFontDlg = new TBaseFontDlg(MainForm);
    ExtendedDlg = new TExtendedDlg(MainForm);
    AboutBoxr = new TAboutBoxr(MainForm);
    DelayDlg = new TDelayDlg(MainForm);
    ColourDlg = new TColourDlg(MainForm);
    MoreWindowsDlg = new TMoreWindowsDlg(MainForm);
    FindDlg = new TFindDlg(MainForm);
    GotoDlg = new TGotoDlg(MainForm);
}

void destroyForms()
{
    // The dialogs belong to the frame and go with it.
    delete MainForm;
    MainForm = nullptr;
    LocalAnchorDlg = nullptr;
    HeadingDlg = nullptr;
    LinkEditDlg = nullptr;
    NewAnchorDlg = nullptr;
    NewPageDlg = nullptr;
    OtherServiceDlg = nullptr;
    ListDlg = nullptr;
    PicSelectDlg = nullptr;
    LineSelectDlg = nullptr;
    AnchorNameDlg = nullptr;
    DefListDlg = nullptr;
    BRTypeDlg = nullptr;
    FontSizeDlg = nullptr;
    BaseFontDlg = nullptr;
    ExtendedDlg = nullptr;
    AboutBoxr = nullptr;
    DelayDlg = nullptr;
    ColourDlg = nullptr;
    MoreWindowsDlg = nullptr;
    FindDlg = nullptr;
    GotoDlg = nullptr;
}
