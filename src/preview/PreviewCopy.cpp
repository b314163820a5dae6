// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

PreviewCopy::PreviewCopy(QObject *page) : QObject(page) { }

// Defined here, where QTemporaryFile is a complete type: the header only declares it, and the
// unique_ptr must be able to delete it.
PreviewCopy::~PreviewCopy() = default;

QByteArray PreviewCopy::copyBytes(QByteArrayView documentUtf8, const TextFormat &format,
                                  const QString &folder)
{
    // The slash at the end makes the folder itself the base: without it, pic.png in /home/a/site
    // would resolve to /home/a/pic.png.
    QByteArray href = QUrl::fromLocalFile(QDir(folder).absolutePath() + u'/').toEncoded();
    href.replace('&', "&amp;");
    const QByteArray base = "<BASE HREF=\"" + href + "\">";
    QByteArray text = documentUtf8.toByteArray();
    // Folds A to Z only, so offsets found in lower also hold in text.
    const QByteArray lower = text.toLower();
    qsizetype at = 0;
    for (qsizetype head = lower.indexOf("<head"); head >= 0;
         head = lower.indexOf("<head", head + 5)) {
        // The tag name must end here, or "<header>" would pass for "<head>".
        const char next = head + 5 < lower.size() ? lower.at(head + 5) : '\0';
        if (next == '>' || next == ' ' || next == '\t' || next == '\r' || next == '\n') {
            const qsizetype close = lower.indexOf('>', head);
            at = close < 0 ? 0 : close + 1;
            break;
        }
    }
    text.insert(at, base);
    return TextCodec::encode(text, format);
}

QString PreviewCopy::write(const QByteArray &bytes)
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable())
        folder = QDir::tempPath();
    // A new file each time: a browser may still be reading the last one.
    auto copy = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/kro-view-XXXXXX.htm"));
    // QTemporaryFile makes the file with mode 0600, by O_EXCL, so no one else can have it.
    if (!copy->open() || copy->write(bytes) != bytes.size() || !copy->flush())
        return {};
    copy->close();
    // Drops the previous copy, whose file is removed with it; a failed write above returns first
    // and leaves that one in place.
    file = std::move(copy);
    return file->fileName();
}
