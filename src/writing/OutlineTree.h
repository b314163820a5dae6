// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writing/OutlineScan.h"

#include <QHash>
#include <QString>

#include <vector>

// A page's outline as a tree: three groups (headings, anchors, images), the headings nested
// by level under theirs. Built off the GUI thread; each node has a key that names it again in
// the next outline of the same page, so that the view keeps what was expanded and selected.
struct OutlineTree
{
    struct Node
    {
        int parent = -1;
        int row = 0;
        std::vector<int> children;
        // The entry shown; -1 for a group.
        int entry = -1;
        QString key;
    };
    enum Group { Headings = 0, Anchors = 1, Images = 2 };

    std::vector<OutlineEntry> entries;
    // The groups are nodes 0 to 2, with no parent.
    std::vector<Node> nodes;
    QHash<QString, int> byKey;

    static OutlineTree build(std::vector<OutlineEntry> entries);
};
