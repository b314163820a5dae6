// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstanceService.h"

#include "pages/FileCommands.h"
#include "pages/FilePaths.h"
#include "pages/PageHost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {
// A running program answers at once; one that does not is taken as gone.
constexpr int HandOverTimeoutMs = 5000;
// More names than this in one request are not from a command line.
constexpr qsizetype MaximumFiles = 4096;
} // namespace

InstanceService::InstanceService(PageHost &frame, QWidget &window)
    : frame(frame), window(window) { }

bool InstanceService::publish(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(ObjectPath, this, QDBusConnection::ExportAllSlots))
        return false;
    if (!bus.registerService(ServiceName)) {
        bus.unregisterObject(ObjectPath);
        return false;
    }
    return true;
}

bool InstanceService::handOver(const QDBusConnection &bus, const QStringList &files,
                               const QString &workingDirectory)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(ServiceName, ObjectPath, ServiceName,
                                                       QStringLiteral("open"));
    // Nothing is started for the name: a program that is not running takes nothing.
    call.setAutoStartService(false);
    call << requestedFiles(files, workingDirectory) << workingDirectory;
    // The reply is waited for with the events running, so a program that answers on the same
    // thread (a test's) is not blocked out.
    return bus.call(call, QDBus::BlockWithGui, HandOverTimeoutMs).type()
        == QDBusMessage::ReplyMessage;
}

QStringList InstanceService::requestedFiles(const QStringList &files,
                                            const QString &workingDirectory)
{
    const bool haveDirectory = QDir::isAbsolutePath(workingDirectory);
    QStringList paths;
    for (const QString &file : files.first(qMin(files.size(), MaximumFiles))) {
        if (file.isEmpty() || (!QDir::isAbsolutePath(file) && !haveDirectory))
            continue;
        paths.append(QDir::cleanPath(QDir(workingDirectory).absoluteFilePath(file)));
    }
    return paths;
}

void InstanceService::open(const QStringList &files, const QString &workingDirectory)
{
    // The session bus is the user's, but a bus may be shared: a call from another user is
    // refused, as the files it names would open with this user's rights.
    if (calledFromDBus()) {
        const auto caller = connection().interface()->serviceUid(message().service());
        if (!caller.isValid() || caller.value() != ::getuid()) {
            sendErrorReply(QDBusError::AccessDenied, tr("Only the session's user may open files."));
            return;
        }
    }
    waiting.append(requestedFiles(files, workingDirectory));
    QTimer::singleShot(0, this, &InstanceService::openWaiting);
}

// As on the program's own command line, a name that names no file is skipped; an open file
// comes to the front with Open's note. Files that come while a note is up wait their turn,
// so notes never pile up.
void InstanceService::openWaiting()
{
    if (opening)
        return;
    const QScopedValueRollback busy(opening, true);
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
    while (!waiting.isEmpty()) {
        const QString path = waiting.takeFirst();
        if (FilePaths::exists(path))
            FileCommands::openNamedFile(frame, path);
    }
}
