#include "app/Forms.h"

#include "app/Application.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "help/Help.h"

void createForms()
{
    MainForm = new MainWindow(commandTable());
    setHelpFile(Application::helpFilePath(), MainForm);
}

void destroyForms()
{
    // The dialogs belong to the frame and go with it.
    delete MainForm;
    MainForm = nullptr;
}
