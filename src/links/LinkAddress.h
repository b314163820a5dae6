// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How the link editor composes the address that goes into a link.

// The link types in the order of the editor's type group.
enum class LinkType { WWW, File, LocalAnchor, SendEmail, OtherService };

// "http://" for a web link not local to the disk, the service's prefix for another service,
// nothing for the other types.
QString addressPrefix(LinkType type, bool local, const QString &servicePrefix);

// The prefix, then the server followed by "/" when one is given, the path and the file name.
QString fullAddress(const QString &prefix, const QString &server, const QString &path,
                    const QString &fileName);

// A web link to a file ending in "htm" (letters A to Z in either case) gets its "l".
QString withHtmlEnding(const QString &address);

// A typed path with forward slashes and a final "/"; empty stays empty.
QString pathFieldText(const QString &path);
