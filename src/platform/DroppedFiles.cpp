// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DroppedFiles.h"

#include "platform/FileNames.h"

#include <QMimeData>
#include <QUrl>

QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        // The path's own bytes: toLocalFile would read them as UTF-8 and lose the others.
        if (url.isLocalFile()) {
            const QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
            const QByteArray path
                = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
            files.append(FileNames::decode(host.isEmpty() ? path : "//" + host + path));
        }
    }
    return files;
}
