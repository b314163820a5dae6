// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "TestMain.h"
#include "app/MainWindow.h"
#include "app/SiteItems.h"
#include "platform/Modal.h"

// Small folder trees made by a test, and the folder dialog answered as a user would.
namespace SiteFixture {

// The site tools of the test's frame.
inline SiteItems &siteItems()
{
    auto *items = testFrame().findChild<SiteItems *>();
    Q_ASSERT(items);
    return *items;
}

inline void put(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The next dialog is the folder dialog: the user goes to folder and accepts it.
inline void chooseFolderNext(const QString &folder)
{
    Modal::respond([folder](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        files->setDirectory(folder);
        auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(folder);
        static_cast<QDialog *>(files)->accept();
    });
}

} // namespace SiteFixture
