#include "app/Application.h"

#include "pages/FileChannels.h"
#include "platform/Lifetime.h"
#include "platform/NoSettings.h"

#include <QApplication>
#include <QDir>

namespace Application {

void prepare()
{
    NoSettings::install();
    FileChannels::registerUnit();
    Lifetime::runStartSteps();
    QApplication::setApplicationName(Title);
}

QString helpFilePath()
{
    QString override = qEnvironmentVariable("KRO_HELP_FILE");
    if (!override.isEmpty())
        return override;
    return QDir(QCoreApplication::applicationDirPath()).filePath(HelpFile);
}

void finish()
{
    Lifetime::runEndSteps();
}

} // namespace Application
