// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/Help.h"

#include <QObject>
#include <QPointer>
#include <QString>

class HelpViewer;
class QWidget;

// The help of one frame: its help file and the one viewer, made at the first request that finds
// a usable file. It is a child object of the frame; a request from any of the frame's windows
// finds it by walking up to the frame, so no global points at either.
class HelpService : public QObject
{
    Q_OBJECT
public:
    HelpService(const QString &helpFile, QWidget *frame);
    ~HelpService() override;

    void setHelpFile(const QString &path) { helpFile = path; }
    void request(HelpCommand command, int context);
    void request(HelpCommand command, const QString &key);

    // The service of the frame that from belongs to, or null.
    static HelpService *of(const QWidget *from);

private:
    HelpViewer *viewerOnHelpFile();

    QString helpFile;
    QWidget *frame;
    // A window of its own beside the frame (no parent, so a dialog modal to the frame does not
    // hold it); it goes with the service, and so with the frame.
    QPointer<HelpViewer> viewer;
};
