// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NoSettings.h"

#include <QSettings>

namespace NoSettings {

void install()
{
#ifdef Q_OS_UNIX
    // A path below a device node is no directory, so reads find nothing and writes fail
    // quietly, without creating any folder or lock file on the way.
    const QString nowhere = QStringLiteral("/dev/null");
    for (const auto format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        for (const auto scope : { QSettings::UserScope, QSettings::SystemScope })
            QSettings::setPath(format, scope, nowhere);
    }
#endif
}

} // namespace NoSettings
