// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "pages/RelativeReference.h"

#include <QTest>

using FilePaths::PathStyle;

// Every table below has a column of this enum, and Qt Test stores and fetches columns by their
// meta-type. The style is handed to the functions as an argument, not taken from the platform the
// test runs on, so Windows and POSIX rows can stand side by side in one table.
Q_DECLARE_METATYPE(FilePaths::PathStyle)

class RelativeReferenceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the slot with the _data suffix first, then runs the slot of the plain name
    // once for each row, so the two names have to stay matched.
    void pathHead_data();
    void pathHead();
    void relativePath_data();
    void relativePath();
    void reference_data();
    void reference();
    void linkEditorReference_data();
    void linkEditorReference();
};

// A head runs up to and including the first separator, or is the whole path when there is none.
void RelativeReferenceTest::pathHead_data()
{
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("head");
    const auto win = PathStyle::Windows;
    const auto posix = PathStyle::Posix;
    QTest::newRow("drive") << win << "c:\\web\\index.htm"
                           << "c:\\";
    QTest::newRow("bare name") << win << "index.htm"
                               << "index.htm";
    QTest::newRow("only trailing backslash") << win << "web\\"
                                             << "web\\";
    // An empty path has an empty head, so a loop that strips heads makes no progress here and
    // needs its own end condition.
    QTest::newRow("empty") << win << ""
                           << "";
    // The separator is the first character, so the root counts as a segment of its own.
    QTest::newRow("posix root") << posix << "/web/index.htm"
                                << "/";
    QTest::newRow("posix directory") << posix << "web/index.htm"
                                     << "web/";
    // Only the slash separates in POSIX style, so the head runs on past the backslash.
    QTest::newRow("posix backslash is a letter") << posix << "a\\b/c"
                                                 << "a\\b/";
}

void RelativeReferenceTest::pathHead()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, path);
    // The slot hides the free function of the same name, so the leading :: is needed to reach it.
    // QTEST compares the result with the row's "head" column.
    QTEST(::pathHead(path, style), "head");
}

// The expected results drop the directories both paths share, climb once for each directory left
// in "from", and end with what is left of "to". A last part of "from" without a trailing separator
// is a file name and costs no step up.
void RelativeReferenceTest::relativePath_data()
{
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("relative");
    const auto win = PathStyle::Windows;
    const auto posix = PathStyle::Posix;
    // "C:\WEB\" and "c:\web\" are the same directory here, so no step up is needed.
    QTest::newRow("case ignored for A to Z") << win << "C:\\WEB\\INDEX.HTM"
                                             << "c:\\web\\pics\\logo.gif"
                                             << "pics\\logo.gif";
    // Directories are compared as whole segments. A plain prefix comparison would take "c:\web" as
    // shared and go wrong at the "2".
    QTest::newRow("web is not web2") << win << "c:\\web\\index.htm"
                                     << "c:\\web2\\logo.gif"
                                     << "..\\web2\\logo.gif";
    // The trailing separator makes "b" a directory: "c:\a\" is shared, "b\" costs one step up, and
    // "c\" follows with its own separator.
    QTest::newRow("from a directory") << win << "c:\\a\\b\\"
                                      << "c:\\a\\c\\"
                                      << "..\\c\\";
    // Case is folded for A to Z only. U+00C9 and U+00E9 differ, so the two directories are
    // siblings.
    QTest::newRow("letters outside A to Z exact") << win << "c:\\\u00c9t\u00e9\\x.htm"
                                                  << "c:\\\u00e9t\u00e9\\y"
                                                  << "..\\\u00e9t\u00e9\\y";
    QTest::newRow("posix case kept") << posix << "/site/a/index.htm"
                                     << "/site/A/x.gif"
                                     << "../A/x.gif";
    // "/s/" is shared; "a/" and "b/" are left over, which makes two steps up.
    QTest::newRow("posix two up") << posix << "/s/a/b/p.htm"
                                  << "/s/x.gif"
                                  << "../../x.gif";
}

void RelativeReferenceTest::relativePath()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QTEST(::relativePath(from, to, style), "relative");
}

// Both forms from one table: the single reference, and the link editor's directory and name.
void RelativeReferenceTest::reference_data()
{
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("reference");
    const auto win = PathStyle::Windows;
    const auto posix = PathStyle::Posix;
    // The page is in upper case and most choices are not, so these rows also check that case is
    // ignored when looking for shared directories.
    const QString winPage = QStringLiteral("C:\\WEB\\INDEX.HTM");
    QTest::newRow("win subdirectory") << win << winPage << "c:\\web\\pics\\logo.gif"
                                      << "pics/logo.gif";
    QTest::newRow("win same directory") << win << winPage << "c:\\web\\logo.gif"
                                        << "logo.gif";
    QTest::newRow("win sibling") << win << winPage << "c:\\art\\logo.gif"
                                 << "../art/logo.gif";
    QTest::newRow("win parent") << win << winPage << "c:\\logo.gif"
                                << "../logo.gif";
    // A page refers to itself by an empty reference. The link editor's table expects the file name
    // for the same pair.
    QTest::newRow("win the page itself") << win << winPage << "c:\\web\\index.htm"
                                         << "";
    // Windows references come out in lower case, while the POSIX rows further down keep the case
    // of the chosen file.
    QTest::newRow("win lower-cased") << win << winPage << "C:\\WEB\\PICS\\LOGO.GIF"
                                     << "pics/logo.gif";
    QTest::newRow("win dialog's forward slashes") << win << winPage << "C:/Web/Pics/Logo.gif"
                                                  << "pics/logo.gif";
    QTest::newRow("win web2 is not web") << win << "c:\\web\\index.htm"
                                         << "c:\\web2\\a.gif"
                                         << "../web2/a.gif";
    // A page path that ends in a separator has no file name yet; the whole of it is the directory
    // to start from.
    QTest::newRow("win unsaved page in working directory") << win << "C:\\WORK\\"
                                                           << "c:\\work\\a.gif"
                                                           << "a.gif";
    // No relative path leads from one drive to another, so the result is an absolute file URL. Its
    // host is empty, which gives three slashes.
    QTest::newRow("win other drive") << win << winPage << "D:\\Pics\\Logo.gif"
                                     << "file:///d:/pics/logo.gif";
    // Server and share match without regard to case, so only "web\" is left to climb out of.
    QTest::newRow("win same network share") << win << "\\\\srv\\share\\web\\index.htm"
                                            << "\\\\SRV\\Share\\img\\a.gif"
                                            << "../img/a.gif";
    // With another server the URL is absolute, and the server name takes the place of the host,
    // hence two slashes.
    QTest::newRow("win other network share") << win << "\\\\srv\\share\\index.htm"
                                             << "\\\\srv2\\share\\b.gif"
                                             << "file://srv2/share/b.gif";
    QTest::newRow("win space encoded") << win << winPage << "c:\\web\\my logo.gif"
                                       << "my%20logo.gif";

    const QString page = QStringLiteral("/home/u/site/a/index.htm");
    QTest::newRow("same directory") << posix << page << "/home/u/site/a/logo.gif"
                                    << "logo.gif";
    QTest::newRow("case kept") << posix << page << "/home/u/site/a/Pics/Logo.GIF"
                               << "Pics/Logo.GIF";
    QTest::newRow("directory differing in case") << posix << page << "/home/u/site/A/x.gif"
                                                 << "../A/x.gif";
    // A bare "#" would start a fragment. The slashes between the segments must not be encoded with
    // the rest.
    QTest::newRow("encoded per segment") << posix << page << "/home/u/site/img/My Logo#1.GIF"
                                         << "../img/My%20Logo%231.GIF";
    // "?" would start a query, and a bare "%" could be read as the start of an escape. The
    // backslash is part of the name in POSIX style, but browsers may read it as a slash, so it
    // becomes %5C.
    QTest::newRow("characters that end or change a reference")
        << posix << page << "/home/u/site/a/d/%?\"<>\t\\.gif"
        << "d/%25%3F%22%3C%3E%09%5C.gif";
    // Before the first slash a colon would make "x" read as a URL scheme.
    QTest::newRow("colon in the first segment") << posix << page << "/home/u/site/a/x:y.gif"
                                                << "x%3Ay.gif";
    // Once a slash has gone by, a colon can no longer end a scheme, so only the one in "d:e" is
    // encoded.
    QTest::newRow("colon further on") << posix << page << "/home/u/site/a/d:e/x:y.gif"
                                      << "d%3Ae/x:y.gif";
    QTest::newRow("letters outside ASCII stay")
        << posix << page << "/home/u/site/a/caf\u00e9 \u00fc.gif"
        << "caf\u00e9%20\u00fc.gif";
    QTest::newRow("page in the root") << posix << "/index.htm"
                                      << "/img/a.gif"
                                      << "img/a.gif";
    // The doubled slash still means the root, so the file beside the page needs no step up.
    QTest::newRow("unsaved page in the root") << posix << "//"
                                              << "/a.gif"
                                              << "a.gif";
    QTest::newRow("unsaved page in a directory") << posix << "/home/u/"
                                                 << "/home/u/a.gif"
                                                 << "a.gif";
    // Doubled slashes, "." and ".." are resolved before the paths are compared: the page becomes
    // "/home/u/site/a/index.htm", and "b/c.gif" is what remains of the chosen file.
    QTest::newRow("paths cleaned") << posix << "/home//u/./site/x/../a/index.htm"
                                   << "/home/u/site/a//b/./c.gif"
                                   << "b/c.gif";
    QTest::newRow("no cut at 255")
        << posix << page << "/home/u/site/a/" + QString(300, u'n') << QString(300, u'n');
}

void RelativeReferenceTest::reference()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, page);
    QFETCH(QString, chosen);
    QTEST(relativeReference(page, chosen, style), "reference");
}

// The directory keeps its trailing slash, so the two strings joined give the whole reference.
void RelativeReferenceTest::linkEditorReference_data()
{
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("fileName");
    const auto win = PathStyle::Windows;
    const auto posix = PathStyle::Posix;
    const QString winPage = QStringLiteral("C:\\WEB\\INDEX.HTM");
    QTest::newRow("win subdirectory") << win << winPage << "c:\\web\\pics\\logo.gif"
                                      << "pics/"
                                      << "logo.gif";
    // The page's own directory is an empty string, not "./".
    QTest::newRow("win same directory") << win << winPage << "c:\\web\\logo.gif"
                                        << ""
                                        << "logo.gif";
    QTest::newRow("win sibling") << win << winPage << "c:\\art\\logo.gif"
                                 << "../art/"
                                 << "logo.gif";
    QTest::newRow("win parent") << win << winPage << "c:\\logo.gif"
                                << "../"
                                << "logo.gif";
    QTest::newRow("win the page itself") << win << winPage << "c:\\web\\index.htm"
                                         << ""
                                         << "index.htm";
    // An absolute URL is split in the same way, after its last slash, and both parts are
    // lower-cased and encoded.
    QTest::newRow("win other drive") << win << winPage << "D:\\My Pics\\Logo.gif"
                                     << "file:///d:/my%20pics/"
                                     << "logo.gif";

    const QString page = QStringLiteral("/home/u/site/a/index.htm");
    QTest::newRow("subdirectory, case kept") << posix << page << "/home/u/site/a/Pics/Logo.GIF"
                                             << "Pics/"
                                             << "Logo.GIF";
    QTest::newRow("the page itself") << posix << page << page << ""
                                     << "index.htm";
    QTest::newRow("sibling encoded") << posix << page << "/home/u/site/my img/#1.gif"
                                     << "../my%20img/"
                                     << "%231.gif";
    // Joined, the parts read "b/x:y.htm", where the colon comes after a slash and may stay.
    QTest::newRow("colon leads only without a directory")
        << posix << page << "/home/u/site/a/b/x:y.htm"
        << "b/"
        << "x:y.htm";
    // With no directory in front, the name opens the reference, so its colon has to be encoded
    // although the name is a separate string.
    QTest::newRow("colon in a bare name") << posix << page << "/home/u/site/a/x:y.htm"
                                          << ""
                                          << "x%3Ay.htm";
    QTest::newRow("page in the root") << posix << "/index.htm"
                                      << "/docs/a.htm"
                                      << "docs/"
                                      << "a.htm";
}

void RelativeReferenceTest::linkEditorReference()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, page);
    QFETCH(QString, chosen);
    const LinkTarget target = ::linkEditorReference(page, chosen, style);
    QTEST(target.directory, "directory");
    QTEST(target.fileName, "fileName");
}

// A class with Q_OBJECT defined in a .cpp file needs its moc output included below it.
KRO_TEST(RelativeReferenceTest)
#include "tst_relativereference.moc"
