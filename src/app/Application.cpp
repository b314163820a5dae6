// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "pages/FileChannels.h"
#include "platform/Lifetime.h"
#include "platform/NoSettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace Application {

void prepare()
{
    NoSettings::install();
    // Must come before the start steps run, so that this unit is registered when they do.
    FileChannels::registerUnit();
    Lifetime::runStartSteps();
    QApplication::setApplicationName(Title);
    QApplication::setApplicationVersion(QStringLiteral(KRO_VERSION));
    // Ties the windows to the menu entry, whose icon and name the desktop then shows.
    QGuiApplication::setDesktopFileName(QStringLiteral(KRO_APP_ID));
}

QString helpFilePath()
{
    // A variable set to an empty string counts as not set. Any other value is returned as it
    // stands, without a look at whether the file exists.
    QString override = qEnvironmentVariable("KRO_HELP_FILE");
    if (!override.isEmpty())
        return override;
    return helpFileFor(QCoreApplication::applicationDirPath());
}

QString helpFileFor(const QString &programDir)
{
    const QDir dir(programDir);
    QString beside = dir.filePath(HelpFile);
    if (QFileInfo::exists(beside))
        return beside;
    // The last resort is returned even when no file is there, so callers can get a path that names
    // nothing.
    return QDir::cleanPath(dir.filePath(QStringLiteral(KRO_DATA_FROM_BIN "/") + HelpFile));
}

void finish()
{
    Lifetime::runEndSteps();
}

} // namespace Application
