#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainForm.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application::prepare();
    createForms();

    MainForm->setCommandLineFiles(QCoreApplication::arguments().mid(1));
    const QRect screen = MainForm->screen()->availableGeometry();
    MainForm->move(screen.center() - MainForm->rect().center());
    MainForm->show();
    const int result = QApplication::exec();

    destroyForms();
    Application::finish();
    return result;
}
