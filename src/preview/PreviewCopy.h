// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagefile/TextCodec.h"

#include <QObject>
#include <memory>

class QTemporaryFile;

// The private copy of a page shown in the browser while the page is modified or was never
// saved: readable by the user alone, in the runtime folder (else the temporary folder), and
// removed when its owner, the page, closes or the program ends.
class PreviewCopy : public QObject
{
    Q_OBJECT
public:
    explicit PreviewCopy(QObject *page);
    ~PreviewCopy() override;

    // The copy's bytes: the page's text in its own encoding with a BASE HREF to folder put
    // right after the HEAD tag, or at the top when there is none, so that relative links and
    // pictures resolve as from the page's file.
    static QByteArray copyBytes(QByteArrayView documentUtf8, const TextFormat &format,
                                const QString &folder);

    // Writes the copy anew; the path of the file written, or empty after a failed write.
    QString write(const QByteArray &bytes);

private:
    std::unique_ptr<QTemporaryFile> file;
};
