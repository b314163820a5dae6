// SPDX-License-Identifier: GPL-3.0-or-later
//
// References are URLs, so their "." and ".." steps are taken lexically, the way a browser
// takes them, and only the file they end at is looked up on disk (through any symbolic
// links). The relative-reference rules of pages/ go the other way, from a chosen file to the
// reference, and cannot serve here.
#include "site/LinkCheck.h"

#include "site/PageFileText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <tuple>

namespace LinkCheck {
namespace {

// Resolves the references of a page against the folder being checked and gathers the problems in
// stages. checkPage reads and scans one page, then passes each reference to resolve, which looks
// up the target without reading its contents. Anchors in the page itself are settled at once,
// while those in other pages are kept as needs, because their pages may not have been scanned yet.
// finish takes the results of the checked pages together and matches needs to anchors by canonical
// path, so one page reached through different links counts as one.
QString tr(const char *text)
{
    return QCoreApplication::translate("LinkCheck", text);
}

// The services a page links to that live on other machines, or do something other than
// name a file (javascript:, data:): none of them is checked.
bool hasScheme(const QString &reference, QString &scheme)
{
    // Only letters, digits, "+", "." and "-" may stand before the colon, so "mailto:x" has the
    // scheme "mailto" while "a/b:c" is a path.
    static const QRegularExpression schemePattern(QStringLiteral("\\A([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch match = schemePattern.match(reference);
    if (!match.hasMatch())
        return false;
    scheme = match.captured(1).toLower();
    return true;
}

QString percentDecoded(const QString &text)
{
    return text.contains(u'%') ? QUrl::fromPercentEncoding(text.toUtf8()) : text;
}

bool isInside(const QString &root, const QString &path)
{
    // The added slash keeps "/site2" from counting as inside "/site". The root "/" has its own
    // test because adding a slash to it would give "//".
    return root == u"/" || path == root || path.startsWith(root + u'/');
}

// The path of a file: URL, or false when it names another machine.
bool filePath(const QString &url, QString &path)
{
    path = url.mid(5);
    if (path.startsWith(u"//")) {
        const qsizetype hostEnd = path.indexOf(u'/', 2);
        const QString host = path.mid(2, hostEnd < 0 ? -1 : hostEnd - 2);
        if (!host.isEmpty() && host.compare(u"localhost", Qt::CaseInsensitive) != 0)
            return false;
        path = hostEnd < 0 ? QStringLiteral("/") : path.mid(hostEnd);
    }
    return true;
}

// Where a reference's path is taken from: the page's folder, or the folder of its base.
struct Base
{
    bool external = false;
    QString folder;
    QString file;
};

Base baseOf(const QString &page, const QString &baseHref)
{
    Base base { false, QFileInfo(page).path(), page };
    if (baseHref.isEmpty())
        return base;
    QString href = baseHref.section(u'#', 0, 0).section(u'?', 0, 0);
    QString scheme;
    if (hasScheme(href, scheme)) {
        if (scheme != u"file" || !filePath(href, href)) {
            base.external = true;
            return base;
        }
    }
    href = percentDecoded(href);
    const QString path = QDir::cleanPath(href.startsWith(u'/') ? href : base.folder + u'/' + href);
    // A base ending in a slash is itself the folder; otherwise its last step is dropped. On the
    // page /s/p.htm, "sub/" and "sub/x.htm" both give the folder /s/sub.
    if (href.endsWith(u'/') || href.isEmpty()) {
        base.folder = path;
        base.file = path + u'/';
    } else {
        base.folder = QFileInfo(path).path();
        base.file = path;
    }
    return base;
}

ResolvedReference broken(const QString &problem)
{
    return { ResolvedReference::Kind::Broken, problem, {}, {} };
}

} // namespace

QStringList pagePatterns()
{
    return { QStringLiteral("*.htm"), QStringLiteral("*.html"), QStringLiteral("*.shtml"),
             QStringLiteral("*.xhtml") };
}

// Must accept the same endings as pagePatterns: a page matched only there would be checked, but
// links to anchors in it would pass without the anchor being looked for.
bool isPageName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"htm" || suffix == u"html" || suffix == u"shtml" || suffix == u"xhtml";
}

QString noSuchFile()
{
    return tr("no such file");
}

QString outsideFolder()
{
    return tr("outside the folder");
}

QString noAnchor(const QString &name, const QString &file)
{
    return tr("no anchor %1 in %2").arg(name, file);
}

ResolvedReference resolve(const QString &root, const QString &page, const QString &baseHref,
                          const QString &reference)
{
    const QString text = reference.trimmed();
    // The anchor and the query are cut off before percent decoding, so an encoded "#" or "?" stays
    // in the file name: "a%23b.htm?x#top" gives the file "a#b.htm" and the anchor "top".
    const qsizetype hash = text.indexOf(u'#');
    const QString anchor = hash < 0 ? QString() : percentDecoded(text.mid(hash + 1));
    QString path = (hash < 0 ? text : text.left(hash)).section(u'?', 0, 0);
    QString scheme;
    bool fromBase = true;
    if (hasScheme(path, scheme)) {
        if (scheme != u"file" || !filePath(path, path))
            return { ResolvedReference::Kind::NotChecked, {}, {}, {} };
        // A file: URL without a leading slash, such as "file:x.htm", is still taken from the base.
        fromBase = !path.startsWith(u'/');
    } else if (path.startsWith(u"//")) {
        // A reference to another machine, in the page's own service.
        return { ResolvedReference::Kind::NotChecked, {}, {}, {} };
    }
    const Base base = baseOf(page, baseHref);
    if (fromBase && base.external && !path.startsWith(u'/'))
        return { ResolvedReference::Kind::NotChecked, {}, {}, {} };
    // Noted now because cleanPath removes the slash. It makes "a.htm/" broken even when a file
    // a.htm exists.
    const bool wantsFolder = path.endsWith(u'/');
    path = percentDecoded(path);
    QString target;
    if (path.isEmpty())
        target = base.file;
    else
        target = QDir::cleanPath(path.startsWith(u'/') ? path : base.folder + u'/' + path);
    // base.file may end in a slash. One is removed here, and if that leaves nothing the target was
    // the root, which is put back.
    if (target.endsWith(u'/'))
        target.chop(1);
    if (target.isEmpty())
        target = QStringLiteral("/");
    // Tested on the path alone, before the disk is asked about the target.
    if (!isInside(QDir::cleanPath(root), target))
        return broken(outsideFolder());
    const QFileInfo info(target);
    if (!info.exists())
        return broken(noSuchFile());
    // A folder stands for its index page, index.htm before index.html, and that page then becomes
    // the target in which an anchor is looked for.
    if (info.isDir()) {
        const QDir folder(target);
        if (folder.exists(QStringLiteral("index.htm")))
            target = folder.filePath(QStringLiteral("index.htm"));
        else if (folder.exists(QStringLiteral("index.html")))
            target = folder.filePath(QStringLiteral("index.html"));
        else
            return broken(noSuchFile());
    } else if (wantsFolder) {
        return broken(noSuchFile());
    }
    // An empty anchor, as in "x.htm#", or one in a file that is not a page needs no more than the
    // file's existence.
    if (anchor.isEmpty() || !isPageName(target))
        return {};
    return { ResolvedReference::Kind::NeedsAnchor, {}, target, anchor };
}

PageCheck checkPage(const QString &root, const QString &page)
{
    PageCheck check;
    check.page = page;
    PageFileText file;
    if (!file.read(page)) {
        check.problems.append(
            { page, 0, 0, QString(), tr("this page cannot be read: %1").arg(file.error.reason) });
        return check;
    }
    const PageLinks links = scanPageLinks(file.document);
    check.anchors = links.anchors;
    check.canonicalPath = QFileInfo(page).canonicalFilePath();
    // Targets are looked up once per page, however often it names them.
    QHash<QString, QString> canonicalTargets;
    for (const PageReference &reference : links.references) {
        const ResolvedReference resolved = resolve(root, page, links.base, reference.text);
        const LinkProblem where { page, reference.line, reference.column, reference.text, {} };
        switch (resolved.kind) {
        case ResolvedReference::Kind::Fine:
            break;
        case ResolvedReference::Kind::NotChecked:
            ++check.notChecked;
            break;
        case ResolvedReference::Kind::Broken:
            check.problems.append(where);
            check.problems.back().problem = resolved.problem;
            break;
        case ResolvedReference::Kind::NeedsAnchor: {
            auto known = canonicalTargets.find(resolved.target);
            if (known == canonicalTargets.end()) {
                known = canonicalTargets.insert(resolved.target,
                                                QFileInfo(resolved.target).canonicalFilePath());
            }
            LinkProblem missing = where;
            missing.problem = noAnchor(resolved.anchor, QFileInfo(resolved.target).fileName());
            // The whole page was scanned before this loop, so an anchor further down is already
            // known. Comparing canonical paths also settles links that come back to this page
            // through a symbolic link.
            if (*known != check.canonicalPath)
                check.anchorNeeds.append({ missing, *known, resolved.anchor });
            else if (!check.anchors.contains(resolved.anchor))
                check.problems.append(missing);
            break;
        }
        }
    }
    return check;
}

Report finish(const QList<PageCheck> &pages)
{
    Report report;
    report.pages = pages.size();
    // Holds pointers into pages, which must stay unchanged while they are used.
    QHash<QString, const QSet<QString> *> anchorsOf;
    for (const PageCheck &page : pages) {
        if (!page.canonicalPath.isEmpty())
            anchorsOf.insert(page.canonicalPath, &page.anchors);
    }
    // Pages named by a link but not among those checked are read once, when first needed;
    // one that cannot be read has no anchors to miss.
    QHash<QString, std::optional<QSet<QString>>> otherAnchors;
    for (const PageCheck &page : pages) {
        report.notChecked += page.notChecked;
        report.problems.append(page.problems);
        for (const PageCheck::AnchorNeed &need : page.anchorNeeds) {
            const QSet<QString> *anchors = anchorsOf.value(need.target);
            if (!anchors) {
                auto other = otherAnchors.find(need.target);
                // A failed read is stored as an empty optional, so the file is not tried again for
                // the next need.
                if (other == otherAnchors.end()) {
                    PageFileText file;
                    other = otherAnchors.insert(
                        need.target,
                        file.read(need.target) ? std::optional(scanPageLinks(file.document).anchors)
                                               : std::nullopt);
                }
                if (!other->has_value())
                    continue;
                // Points into otherAnchors and is used before the next insertion, which could move
                // the sets.
                anchors = &**other;
            }
            if (!anchors->contains(need.anchor))
                report.problems.append(need.where);
        }
    }
    // Anchor problems were appended after the page's other problems; sorting puts them in their
    // places among those.
    std::sort(report.problems.begin(), report.problems.end(),
              [](const LinkProblem &a, const LinkProblem &b) {
                  return std::tie(a.page, a.line, a.column) < std::tie(b.page, b.line, b.column);
              });
    return report;
}

} // namespace LinkCheck
