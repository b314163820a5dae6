// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PageHost;

// The File menu's charset commands on the active page: reading its file again in another
// charset, and saving it in one, with the page's own declaration brought in line.
namespace EncodingCommands {

// Reads the active page's file again in the named charset; an empty name asks for one.
// Changes made since the last save are lost only after the user agreed; a file whose bytes
// the charset does not hold exactly stays as it was read.
void reopenWithEncoding(PageHost &frame, const QString &name);
// Asks for a charset and saves the active page in it, first changing a charset declaration
// in the page, after saying so. False when cancelled or the save failed; the page then keeps
// its encoding and its text.
bool saveWithEncoding(PageHost &frame);

} // namespace EncodingCommands
