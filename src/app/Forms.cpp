#include "app/Forms.h"

#include "app/AboutDialog.h"
#include "app/Application.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/MoreWindowsDialog.h"
#include "editing/FindDialog.h"
#include "editing/GoToLineDialog.h"
#include "help/Help.h"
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

void createForms()
{
    MainForm = new MainWindow(commandTable());
    setHelpFile(Application::helpFilePath(), MainForm);
    // The dialogs, in their fixed order; each lives until the program ends and keeps the
    // values the user last gave it.
    LocalAnchorDlg = new LocalAnchorsDialog(MainForm);
    HeadingDlg = new HeadingDialog(MainForm);
    LinkEditDlg = new LinkEditorDialog(MainForm);
    NewAnchorDlg = new NewAnchorDialog(MainForm);
    NewPageDlg = new NewPageDialog(MainForm);
    OtherServiceDlg = new OtherServiceDialog(MainForm);
    ListDlg = new ItemListDialog(MainForm);
    PicSelectDlg = new ImageDialog(MainForm);
    LineSelectDlg = new RuledLineDialog(MainForm);
    AnchorNameDlg = new AnchorNameDialog(MainForm);
    DefListDlg = new DefinitionListDialog(MainForm);
    BRTypeDlg = new LineBreakDialog(MainForm);
    FontSizeDlg = new FontSizeDialog(MainForm);
    BaseFontDlg = new BaseFontDialog(MainForm);
    ExtendedDlg = new ExtendedCharacterDialog(MainForm);
    AboutBoxr = new AboutDialog(MainForm);
    DelayDlg = new SaveReminderDialog(MainForm);
    ColourDlg = new PageColoursDialog(MainForm);
    MoreWindowsDlg = new MoreWindowsDialog(MainForm);
    FindDlg = new FindDialog(MainForm);
    GotoDlg = new GoToLineDialog(MainForm);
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
