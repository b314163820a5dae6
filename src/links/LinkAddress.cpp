// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkAddress.h"

#include "pages/RelativeReference.h"
#include "platform/Ascii.h"

QString addressPrefix(LinkType type, bool local, const QString &servicePrefix)
{
    switch (type) {
    case LinkType::WWW:
        return local ? QString() : QStringLiteral("http://");
    case LinkType::OtherService:
        return servicePrefix;
    case LinkType::File:
    case LinkType::LocalAnchor:
    case LinkType::SendEmail:
        // These types have no fixed start here, so their address begins with whatever follows the
        // prefix.
        break;
    }
    return {};
}

QString fullAddress(const QString &prefix, const QString &server, const QString &path,
                    const QString &fileName)
{
    QString address = prefix;
    if (!server.isEmpty())
        address += server + u'/';
    // Nothing is put between path and file name, so the path must bring its own final slash:
    // "host", "docs/" and "a.htm" give "host/docs/a.htm".
    return address + path + fileName;
}

QString withHtmlEnding(const QString &address)
{
    // "page.htm" becomes "page.html"; "page.html" ends in "tml" and stays as it is.
    if (equalIgnoringAsciiCase(QStringView(address).right(3), u"htm"))
        return address + u'l';
    return address;
}

QString pathFieldText(const QString &path)
{
    if (path.isEmpty())
        return path;
    // Converted before the ending is tested, so "docs\" becomes "docs/" and gets no second slash.
    QString text = toForwardSlashes(path);
    if (!text.endsWith(u'/'))
        text += u'/';
    return text;
}
