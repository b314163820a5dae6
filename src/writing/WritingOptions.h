// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The frame's switches of the tag help, shared by every page.
struct WritingOptions
{
    // "</" is completed with the end tag of the innermost open element.
    bool completeClosingTags = true;
    // The ">" of a start tag brings its end tag after the caret.
    bool closeTagsAutomatically = false;
};
