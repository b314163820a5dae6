// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/PageLinks.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The offline check of every link of a folder of pages. Nothing is ever fetched: references
// to other services are only counted, and files outside the folder are never looked at.

struct LinkProblem
{
    // The page's full path; line and column of the reference as the memo counts them.
    QString page;
    int line = 0;
    int column = 0;
    QString reference;
    QString problem;
};

// What a reference comes to, before the anchors of other pages are known.
struct ResolvedReference
{
    enum class Kind { Fine, NotChecked, Broken, NeedsAnchor };
    Kind kind = Kind::Fine;
    // Broken: what is wrong.
    QString problem;
    // NeedsAnchor: the target page's full path and the anchor name.
    QString target;
    QString anchor;
};

namespace LinkCheck {

// The names of the pages checked: .htm, .html, .shtml and .xhtml in any letter case.
QStringList pagePatterns();
bool isPageName(const QString &path);

// reference as found on page (full path), with the page's BASE HREF (null for none),
// resolved against the folder being checked (root, a full path).
ResolvedReference resolve(const QString &root, const QString &page, const QString &base,
                          const QString &reference);

// What checking one page gives.
struct PageCheck
{
    QString page;
    QString canonicalPath;
    QSet<QString> anchors;
    QList<LinkProblem> problems;
    struct AnchorNeed
    {
        // The problem reported when the anchor is missing.
        LinkProblem where;
        QString target;
        QString anchor;
    };
    QList<AnchorNeed> anchorNeeds;
    qsizetype notChecked = 0;
};
// Reads and checks one page; anchors in other pages are left for finish().
PageCheck checkPage(const QString &root, const QString &page);

struct Report
{
    // Sorted by page, line and column.
    QList<LinkProblem> problems;
    qsizetype notChecked = 0;
    qsizetype pages = 0;
};
// Checks the anchors the pages need in each other and sorts the problems.
Report finish(const QList<PageCheck> &pages);

// The problem texts.
QString noSuchFile();
QString outsideFolder();
QString noAnchor(const QString &name, const QString &file);

} // namespace LinkCheck
