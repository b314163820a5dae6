// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text with its character references replaced by their characters: the named ones of
// HTML 4 (&eacute;, &nbsp;), and numbers in decimal (&#233;) or hexadecimal (&#xE9;). A
// reference that names no character stays as it is written. Qt offers no lookup of its own:
// its rich text import decodes entities only as part of building a whole text document.
QString decodeEntities(QStringView text);
