// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/OutlineTree.h"

// Builds the tree in three steps: the fixed groups, a node for each entry in page order, then the
// keys, which need the finished list. Nodes refer to each other and to entries by index, so the
// links hold while the vectors grow or the tree is moved. An empty list gives the three groups
// alone.
OutlineTree OutlineTree::build(std::vector<OutlineEntry> entries)
{
    OutlineTree tree;
    tree.entries = std::move(entries);
    tree.nodes.resize(3);
    for (int group = 0; group < 3; ++group) {
        tree.nodes[size_t(group)].row = group;
        tree.nodes[size_t(group)].key = QStringLiteral("group %1").arg(group);
    }
    auto add = [&tree](int parent, int entry) {
        Node node;
        node.parent = parent;
        node.entry = entry;
        // Taken before the child is added, so it is the child's place in its parent's list.
        node.row = int(tree.nodes[size_t(parent)].children.size());
        const int index = int(tree.nodes.size());
        tree.nodes[size_t(parent)].children.push_back(index);
        tree.nodes.push_back(std::move(node));
        return index;
    };
    // The headings still open, outermost first: a heading goes under the last one of a
    // higher level.
    std::vector<int> open;
    for (int i = 0; i < int(tree.entries.size()); ++i) {
        const OutlineEntry &entry = tree.entries[size_t(i)];
        switch (entry.kind) {
        case OutlineEntry::Kind::Heading: {
            // For H1, H2, H3, H2 the last one drops the H3 and the first H2 and goes under the H1.
            // A skipped level gets no filler: an H3 after an H1 lies directly under it.
            while (!open.empty()
                   && tree.entries[size_t(tree.nodes[size_t(open.back())].entry)].level
                       >= entry.level)
                open.pop_back();
            open.push_back(add(open.empty() ? Headings : open.back(), i));
            break;
        }
        case OutlineEntry::Kind::Anchor:
            add(Anchors, i);
            break;
        case OutlineEntry::Kind::Image:
            add(Images, i);
            break;
        }
    }
    // Keys: the kind, level and text, and which of the same it is in page order.
    QHash<QString, int> seen;
    for (size_t n = 3; n < tree.nodes.size(); ++n) {
        const OutlineEntry &entry = tree.entries[size_t(tree.nodes[n].entry)];
        // The text goes in last, so a "%1" in a heading is not taken for a place to fill.
        const QString name
            = QStringLiteral("%1 %2 %3").arg(int(entry.kind)).arg(entry.level).arg(entry.text);
        // Two H2 headings "Notes" get "0 2 Notes#0" and "0 2 Notes#1", so each key in a page is
        // its own.
        tree.nodes[n].key = name + u'#' + QString::number(seen[name]++);
    }
    for (int n = 0; n < int(tree.nodes.size()); ++n)
        tree.byKey.insert(tree.nodes[size_t(n)].key, n);
    return tree;
}
