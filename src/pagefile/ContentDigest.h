// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <functional>

class QObject;

// The digest of a file's content as it was read or written, so that a file another program
// rewrote is noticed even where its size and modification time were put back. A large
// content is digested on a worker thread, so neither a load nor a save waits for it.
class ContentDigest
{
public:
    // No content known.
    ContentDigest() = default;
    // The digest of bytes, which the worker shares until it is done.
    static ContentDigest of(const QByteArray &bytes);
    // The digest of the file's present content, or an empty value when it cannot be read;
    // size is what the file is thought to hold, to tell whether a worker is worth it.
    static ContentDigest ofFile(const QString &path, qint64 size);
    // A digest worked out before, as value() gave it (kept in a recovery file).
    static ContentDigest recorded(const QByteArray &value);
    // The digest of bytes, worked out now.
    static QByteArray digestOf(QByteArrayView bytes);

    bool known() const { return future.isValid(); }
    // The digest; waits for the worker when it is not done yet.
    QByteArray value() const;
    // Gives done the value on context's thread once it is known: at once when it is.
    void whenKnown(QObject *context, std::function<void(const QByteArray &)> done) const;

private:
    QFuture<QByteArray> future;
};
