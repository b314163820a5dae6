// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The 32 by 32 pictures of the image alignments, in the order of imageAlignments(): a small
// picture set against lines of text where that alignment puts it.
QPixmap alignmentPicture(int alignment);
