// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "pages/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using FilePaths::LetterCase;
using FilePaths::PathStyle;

// Checks how FilePaths turns a name and a current directory into a full path, and whether it finds
// the file the system would. A table of names covers the rules that work on text alone, for both
// path styles, whatever system the test runs on. Two further tests use a temporary directory,
// because links and odd file names only show their effect on a real disk. PathStyle is registered
// as a metatype so that it can be a column of the table.
Q_DECLARE_METATYPE(PathStyle)

class FilePathsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullPathOfText_data();
    void fullPathOfText();
    void dotDotGoesWhereTheSystemGoes();
    void colonNameIsAFile();
};

// Names expanded against a current directory that does not exist, so no link is involved;
// expanding a full path again changes nothing.
void FilePathsTest::fullPathOfText_data()
{
    // Each row streams its values in this order, and QFETCH finds them by these names and types.
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("full");

    const auto posix = PathStyle::Posix;
    const auto windows = PathStyle::Windows;
    QTest::newRow("relative") << posix << "a/./b.htm"
                              << "/no/such"
                              << "/no/such/a/b.htm";
    QTest::newRow("absolute") << posix << "/x//y.htm"
                              << "/no/such"
                              << "/x/y.htm";
    QTest::newRow("up a step") << posix << "../b.htm"
                               << "/no/such"
                               << "/no/b.htm";
    QTest::newRow("dot dot at the root") << posix << ".."
                                         << "/"
                                         << "/";
    // Both ".." steps are dropped at the root, so only t.htm is left below it.
    QTest::newRow("above the root") << posix << "/../../t.htm"
                                    << "/"
                                    << "/t.htm";
    QTest::newRow("colon name") << posix << ":x.htm"
                                << "/no/such"
                                << "/no/such/:x.htm";
    QTest::newRow("drive relative") << windows << "b.htm"
                                    << "C:\\web"
                                    << "C:\\web\\b.htm";
    // The name has its own drive, so C:\web plays no part: x is cancelled by "..", which leaves
    // y.htm at the root of d:, its letter still in lower case.
    QTest::newRow("other drive") << windows << "d:x\\..\\y.htm"
                                 << "C:\\web"
                                 << "d:\\y.htm";
    QTest::newRow("short UNC") << windows << "\\\\x"
                               << "C:\\web"
                               << "\\\\x\\";
    QTest::newRow("short UNC again") << windows << "\\\\x\\"
                                     << "C:\\web"
                                     << "\\\\x\\";
    // The three leading separators stay, unlike the doubled one inside "/x//y.htm".
    QTest::newRow("UNC without a server") << windows << "\\\\\\a\\b"
                                          << "C:\\"
                                          << "\\\\\\a\\b";
    QTest::newRow("UNC share after a doubled separator") << windows << "\\\\s\\\\x\\y"
                                                         << "C:\\"
                                                         << "\\\\s\\x\\y";
    QTest::newRow("UNC share") << windows << "\\\\s\\share\\a\\..\\b"
                               << "C:\\"
                               << "\\\\s\\share\\b";
    // The share acts as the root: ".." takes away a in the row before, but cannot take away share
    // here.
    QTest::newRow("UNC above share") << windows << "\\\\s\\share\\..\\b"
                                     << "C:\\"
                                     << "\\\\s\\share\\b";
}

void FilePathsTest::fullPathOfText()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, name);
    QFETCH(QString, current);
    QFETCH(QString, full);
    QCOMPARE(FilePaths::fullPath(name, current, style, LetterCase::Kept), full);
    // QCOMPARE returns on failure, so here full is known to equal the first result.
    QCOMPARE(FilePaths::fullPath(full, current, style, LetterCase::Kept), full);
}

// a -> b/c: "a/../t.htm" is b/t.htm for the system, and so for the page.
void FilePathsTest::dotDotGoesWhereTheSystemGoes()
{
    QTemporaryDir dir;
    // The temporary directory may itself be reached through a link; with links already resolved in
    // top, the expected paths below can be built from it as text.
    const QString top = QDir(dir.path()).canonicalPath();
    QVERIFY(QDir(top).mkpath(QStringLiteral("b/c")));
    // The target is relative to the link's own directory, so a leads to top/b/c and its parent is
    // top/b, not top.
    QVERIFY(QFile::link(QStringLiteral("b/c"), top + QStringLiteral("/a")));
    QCOMPARE(
        FilePaths::fullPath(QStringLiteral("a/../t.htm"), top, PathStyle::Posix, LetterCase::Kept),
        top + QStringLiteral("/b/t.htm"));
    // A link whose own name is kept where no ".." follows it.
    QCOMPARE(
        FilePaths::fullPath(QStringLiteral("a/t.htm"), top, PathStyle::Posix, LetterCase::Kept),
        top + QStringLiteral("/a/t.htm"));
}

void FilePathsTest::colonNameIsAFile()
{
    QTemporaryDir dir;
    // QDir::filePath would take the name for a resource path.
    const QString path = dir.path() + QStringLiteral("/:page.htm");
    // Shows that the later success comes from the file created in between.
    QVERIFY(!FilePaths::exists(path));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.close();
    QVERIFY(FilePaths::exists(path));
    // The two spellings differ as text, so comparing the strings alone would not pass.
    QVERIFY(FilePaths::sameFile(path, dir.path() + QStringLiteral("/./:page.htm")));
}

KRO_TEST(FilePathsTest)
#include "tst_filepaths.moc"
