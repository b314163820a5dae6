#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainForm.h"
#include "pages/Recovery.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Application::prepare();
    createForms();

    MainForm->setCommandLineFiles(QCoreApplication::arguments().mid(1));
    const QRect screen = MainForm->screen()->availableGeometry();
    MainForm->move(screen.center() - MainForm->rect().center());
    MainForm->show();
    Recovery::installHandlers(*MainForm);
    // Pages kept from a run that did not end properly are offered once the frame shows.
    QTimer::singleShot(0, MainForm, [] { Recovery::offerLeftPages(*MainForm); });
    const int result = QApplication::exec();

    destroyForms();
    Application::finish();
    return result;
}
