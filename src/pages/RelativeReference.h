// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/FilePaths.h"

#include <QString>

// References from a page to a file chosen in a file dialog, relative to the page's directory
// and ready to stand in an HTML attribute. The Windows style compares letters A to Z without
// regard to case and gives lower-case references; the Posix style compares and keeps letter
// case exactly and cleans both paths lexically (without resolving links).

// The leading component of path together with the separator that ends it; the whole path
// when it has no separator before its last character.
QString pathHead(const QString &path, FilePaths::PathStyle style);
// to relative to the directory that from lies in ("../" steps, or "..\" in the Windows
// style), in the style's separators.
QString relativePath(const QString &from, const QString &to, FilePaths::PathStyle style);
QString toForwardSlashes(const QString &text);

// The reference of chosenFile relative to the directory of the page whose full path is given
// (read before the file dialog opens), ready to stand in an attribute.
QString relativeReference(const QString &pageFullPath, const QString &chosenFile,
                          FilePaths::PathStyle style = FilePaths::hostStyle());

// The link editor keeps the directory ("" for the page's own, else ending in "/") and the
// file name apart.
struct LinkTarget
{
    QString directory;
    QString fileName;
};
LinkTarget linkEditorReference(const QString &pageFullPath, const QString &chosenFile,
                               FilePaths::PathStyle style = FilePaths::hostStyle());
