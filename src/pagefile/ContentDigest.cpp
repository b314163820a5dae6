// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagefile/ContentDigest.h"

#include <QCryptographicHash>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// Below this a worker costs more than the digest.
constexpr qsizetype WorkerFrom = qsizetype(1) << 20;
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

ContentDigest ContentDigest::recorded(const QByteArray &value)
{
    ContentDigest digest;
    digest.future = QtFuture::makeReadyFuture(value);
    return digest;
}

QByteArray ContentDigest::digestOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray ContentDigest::value() const
{
    return known() ? future.result() : QByteArray();
}
