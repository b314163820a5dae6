// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "platform/Modal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every file below folder with a digest of its bytes, so that a changed file shows as well
// as a new one.
QStringList listing(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QByteArray digest;
        if (it.fileInfo().isFile() && file.open(QIODevice::ReadOnly))
            digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        entries << QDir(folder).relativeFilePath(path) + QLatin1Char(' ')
                + QString::fromLatin1(digest);
    }
    entries.sort();
    return entries;
}

} // namespace

// Qt's dialogs keep their histories in a settings file of their own; the program keeps
// nothing between runs. The tests run with a private XDG_CONFIG_HOME.
class NoSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        config = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (config.isEmpty())
            QSKIP("runs only with a private XDG_CONFIG_HOME");
        QVERIFY(QDir().mkpath(config));
    }

    void dialogsReadAndWriteNoSettingsFile()
    {
        // What an earlier run of a Qt program left in its settings file.
        QTemporaryDir earlier;
        QFile left(QDir(config).filePath(QStringLiteral("QtProject.conf")));
        QVERIFY(left.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray url = QUrl::fromLocalFile(earlier.path()).toEncoded();
        left.write("[FileDialog]\nhistory=" + url + "\nlastVisited=" + url + "\n");
        left.close();
        const QStringList before = listing(config);

        QTemporaryDir chosen;
        {
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            QVERIFY(!dialog.history().contains(earlier.path()));
            QVERIFY(dialog.directory().absolutePath() != earlier.path());
            Modal::respond([&chosen](QDialog *shown) {
                auto *files = qobject_cast<QFileDialog *>(shown);
                QVERIFY(files);
                files->setDirectory(chosen.path());
                files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                    ->setText(QStringLiteral("page.htm"));
                shown->accept();
            });
            QCOMPARE(Modal::exec(&dialog), int(QDialog::Accepted));
        }
        {
            QPrinter printer;
            QPrintDialog print(&printer);
            Modal::respond(Modal::reject());
            Modal::exec(&print);
        }
        QCOMPARE(listing(config), before);
    }

private:
    QString config;
};

KRO_TEST(NoSettingsTest)
#include "tst_nosettings.moc"
