#include "app/Forms.h"

#include "app/Aboutr.h"
#include "app/Application.h"
#include "app/CommandTable.h"
#include "app/MainForm.h"
#include "app/MoreWindows.h"
#include "help/Help.h"
#include "inserts/Defnlist.h"
#include "inserts/Listu.h"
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
    HeadingDlg = new THeadingDlg(MainForm);
    NewPageDlg = new TNewPageDlg(MainForm);
    ListDlg = new TListDlg(MainForm);
    DefListDlg = new TDefListDlg(MainForm);
    BRTypeDlg = new TBRTypeDlg(MainForm);
    FontSizeDlg = new TFontSizeDlg(MainForm);
    BaseFontDlg = new TBaseFontDlg(MainForm);
    ExtendedDlg = new TExtendedDlg(MainForm);
    AboutBoxr = new TAboutBoxr(MainForm);
    DelayDlg = new TDelayDlg(MainForm);
    MoreWindowsDlg = new TMoreWindowsDlg(MainForm);
}

void destroyForms()
{
    // The dialogs belong to the frame and go with it.
    delete MainForm;
    MainForm = nullptr;
    HeadingDlg = nullptr;
    NewPageDlg = nullptr;
    ListDlg = nullptr;
    DefListDlg = nullptr;
    BRTypeDlg = nullptr;
    FontSizeDlg = nullptr;
    BaseFontDlg = nullptr;
    ExtendedDlg = nullptr;
    AboutBoxr = nullptr;
    DelayDlg = nullptr;
    MoreWindowsDlg = nullptr;
}
