// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

class PageHost;
class QWidget;

// One program per desktop session: the first one offers itself on the session bus, and a
// later start that names files hands them to it instead of opening a window of its own.
// Without a session bus every start is on its own, as is one started with --new-window.
class InstanceService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kromark.Kromark")
public:
    static inline const QString ServiceName = QStringLiteral("org.kromark.Kromark");
    static inline const QString ObjectPath = QStringLiteral("/org/kromark/Kromark");

    // Opens the files handed over in frame, through Open's own path, and raises window.
    InstanceService(PageHost &frame, QWidget &window);

    // Takes the service's name on the bus (the session's); false without a bus or when
    // another program holds it.
    bool publish(QDBusConnection bus);

    // From a later start: hands files, each taken against workingDirectory, to the program
    // that holds the name on the bus. True when it took them.
    static bool handOver(const QDBusConnection &bus, const QStringList &files,
                         const QString &workingDirectory);

    // The files a request names, as absolute clean paths: a relative one is taken against
    // the working directory, and without an absolute working directory it names nothing.
    static QStringList requestedFiles(const QStringList &files, const QString &workingDirectory);

public Q_SLOTS:
    // The bus method. Only the session's own user is heard; the files open once the call
    // has been answered, so a question about one never keeps the caller waiting.
    void open(const QStringList &files, const QString &workingDirectory);

private:
    void openWaiting();

    PageHost &frame;
    QWidget &window;
    QStringList waiting;
    bool opening = false;
};
