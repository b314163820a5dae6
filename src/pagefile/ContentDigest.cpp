// SPDX-License-Identifier: GPL-3.0-or-later
// The digest is SHA-256 through OpenSSL rather than QCryptographicHash: the same value, which
// recovery files keep, worked out with the processor's SHA instructions about ten times as fast,
// so a large page's digest is done while the page is still being shown.
#include "pagefile/ContentDigest.h"

#include "pagefile/DurableFile.h"

#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace {
// Below this a worker costs more than the digest.
constexpr qsizetype WorkerFrom = qsizetype(1) << 20;

QByteArray digestOfFile(const QString &path)
{
    QByteArray bytes;
    FileIdentity identity;
    TextFileError error;
    return DurableFile::read(path, bytes, identity, error) ? ContentDigest::digestOf(bytes)
                                                           : QByteArray();
}
} // namespace

ContentDigest ContentDigest::of(const QByteArray &bytes)
{
    ContentDigest digest;
    if (bytes.size() < WorkerFrom)
        digest.future = QtFuture::makeReadyFuture(digestOf(bytes));
    else
        digest.future = QtConcurrent::run([bytes] { return digestOf(bytes); });
    return digest;
}

ContentDigest ContentDigest::ofFile(const QString &path, qint64 size)
{
    ContentDigest digest;
    if (size < WorkerFrom)
        digest.future = QtFuture::makeReadyFuture(digestOfFile(path));
    else
        digest.future = QtConcurrent::run([path] { return digestOfFile(path); });
    return digest;
}

ContentDigest ContentDigest::recorded(const QByteArray &value)
{
    ContentDigest digest;
    digest.future = QtFuture::makeReadyFuture(value);
    return digest;
}

QByteArray ContentDigest::digestOf(QByteArrayView bytes)
{
    // OpenSSL fails only when it cannot allocate; no digest then reads as a changed file, so
    // the user is asked before it is replaced.
    QByteArray digest(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    if (EVP_Digest(bytes.data(), size_t(bytes.size()),
                   reinterpret_cast<unsigned char *>(digest.data()), nullptr, EVP_sha256(), nullptr)
        != 1)
        return {};
    return digest;
}

QByteArray ContentDigest::value() const
{
    return known() ? future.result() : QByteArray();
}

void ContentDigest::whenKnown(QObject *context, std::function<void(const QByteArray &)> done) const
{
    if (future.isFinished()) {
        done(value());
        return;
    }
    QFuture<QByteArray> pending = future;
    pending.then(context, [done = std::move(done)](const QByteArray &digest) { done(digest); });
}
