// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/OpenElementIndex.h"

#include "writing/ElementRules.h"
#include "writing/TagScan.h"

#include <algorithm>

namespace {

// Element names are short: a longer one is looked up by a copy.
constexpr qsizetype ShortName = 16;

} // namespace

// Reads a page forwards and saves, at points along it, which start tags are open. read pushes a
// node for each opening tag on the stack of its name and pops at end tags; addPoint packs the
// nodes and stores the state, and forgetFrom goes back to a stored one. A lookup takes
// pointBefore, then openAt, and draws offsets from the OpenStarts. The points share one node list,
// so nodes that a point counts must stay as they are until it is dropped. An OpenStarts refers to
// the index and must not be used across a read or forgetFrom.
OpenElementIndex::OpenElementIndex() : points(1) { }

int OpenElementIndex::nameId(QByteArrayView name) const
{
    if (name.size() > ShortName)
        return names.value(name.toByteArray().toLower(), -1);
    char lower[ShortName];
    for (qsizetype i = 0; i < name.size(); ++i)
        lower[i] = char(QChar::toLower(uchar(name[i])));
    // The key borrows the local array instead of copying it, so it serves for this lookup only and
    // must not be stored.
    return names.value(QByteArray::fromRawData(lower, name.size()), -1);
}

int OpenElementIndex::addName(QByteArrayView name)
{
    const int known = nameId(name);
    if (known >= 0)
        return known;
    // Ids count up from 0 and tops gets its slot in the same step, so an id indexes tops. Names
    // are never removed, which keeps the ids in older points valid.
    const int id = int(names.size());
    names.insert(name.toByteArray().toLower(), id);
    reading.tops.push_back(-1);
    return id;
}

void OpenElementIndex::forgetFrom(qsizetype byte)
{
    // The tag that ends where the reading stands may have been ended by the byte there.
    if (byte > reading.at)
        return;
    // A point exactly at byte goes as well; the first one stays even for byte 0, so that
    // points.back() exists.
    while (points.size() > 1 && points.back().at >= byte)
        points.pop_back();
    reading = points.back();
    // Names learned after this point keep their ids, so tops must grow to cover them, with nothing
    // open.
    reading.tops.resize(size_t(names.size()), -1);
    nodes.resize(reading.nodeCount);
    // Right because no point is made inside raw text.
    rawText.clear();
}

bool OpenElementIndex::read(QByteArrayView text, bool textEnds)
{
    // Tag offsets count from the start of the slice; base turns them into offsets in the page.
    const qsizetype base = reading.at;
    qsizetype certain = 0;
    bool progressed = false;
    TagScan::ForwardTags tags(text, 0, rawText);
    while (const std::optional<Tag> tag = tags.next()) {
        // certain stays behind the last tag taken, so the next slice begins there and reads this
        // one again.
        if (!textEnds && tag->end >= text.size())
            break;
        if (tag->isStart() && !tag->selfClosing && !ElementRules::isVoid(tag->name)) {
            const int id = addName(tag->name);
            nodes.push_back({ base + tag->start, reading.tops[size_t(id)] });
            reading.tops[size_t(id)] = int(nodes.size()) - 1;
        } else if (tag->isEnd()) {
            const int id = nameId(tag->name);
            // Only the top moves down. The node stays in the list, since a point may still hold
            // it; an end tag with nothing open is ignored.
            if (id >= 0 && reading.tops[size_t(id)] >= 0)
                reading.tops[size_t(id)] = nodes[size_t(reading.tops[size_t(id)])].below;
        }
        certain = tag->end;
        progressed = true;
        const bool opensRawText
            = tag->isStart() && !tag->selfClosing && ElementRules::hasRawText(tag->name);
        // A copy, because the name has to outlast this slice.
        rawText = opensRawText ? tag->name.toByteArray() : QByteArray();
        // No point is made just after a raw text start tag: forgetFrom clears rawText and would go
        // on reading a script as markup.
        if (!opensRawText && base + certain - points.back().at >= Spacing)
            addPoint(base + certain);
    }
    if (textEnds) {
        certain = text.size();
        progressed = true;
    }
    reading.at = base + certain;
    return progressed;
}

// Keeps of the nodes made since the last point only those still open, in their order.
void OpenElementIndex::addPoint(qsizetype at)
{
    // Nodes below base belong to earlier points and are not touched.
    const int base = int(points.back().nodeCount);
    std::vector<int> open;
    for (const int top : reading.tops) {
        // Indices fall along a stack, so the walk can stop at the first node below base.
        for (int node = top; node >= base; node = nodes[size_t(node)].below)
            open.push_back(node);
    }
    // The nodes were gathered name by name; sorting puts them back in page order, which the move
    // below needs.
    std::sort(open.begin(), open.end());
    std::vector<int> movedTo(nodes.size() - size_t(base), -1);
    for (size_t i = 0; i < open.size(); ++i)
        movedTo[size_t(open[i] - base)] = base + int(i);
    // With base 10 and nodes 11 and 14 still open, 11 moves to 10 and 14 to 11; if 14 lay on 11,
    // its below becomes 10.
    auto moved = [&](int node) { return node >= base ? movedTo[size_t(node - base)] : node; };
    // Each node moves down or stays, after every node it could overwrite has moved.
    for (size_t i = 0; i < open.size(); ++i) {
        Node node = nodes[size_t(open[i])];
        node.below = moved(node.below);
        nodes[size_t(base) + i] = node;
    }
    nodes.resize(size_t(base) + open.size());
    for (int &top : reading.tops)
        top = moved(top);
    reading.at = at;
    reading.nodeCount = nodes.size();
    points.push_back(reading);
}

const OpenElementIndex::Point &OpenElementIndex::pointBefore(qsizetype byte) const
{
    // Finds the first point after byte, so the one before it is at or before byte: with points at
    // 0 and 70000, byte 69999 gives 0 and byte 70000 gives 70000.
    const auto after
        = std::upper_bound(points.begin(), points.end(), byte,
                           [](qsizetype at, const Point &point) { return at < point.at; });
    return after == points.begin() ? points.front() : *(after - 1);
}

OpenElementIndex::OpenStarts OpenElementIndex::openAt(const Point &point,
                                                      const QHash<QByteArray, int> &ended) const
{
    OpenStarts starts(*this, point);
    for (auto count = ended.begin(); count != ended.end(); ++count) {
        const int id = nameId(count.key());
        // A point made before the name was first met has no slot for it, and so nothing of it to
        // pass over.
        if (id < 0 || size_t(id) >= starts.cursors.size())
            continue;
        int &cursor = starts.cursors[size_t(id)];
        for (int passed = 0; passed < count.value() && cursor >= 0; ++passed)
            cursor = nodes[size_t(cursor)].below;
    }
    return starts;
}

std::optional<qsizetype> OpenElementIndex::OpenStarts::next()
{
    int nearest = -1;
    // Each cursor is the nearest tag left of its name, so the largest start among them is the
    // nearest of all. That cursor then steps to the node below.
    for (const int cursor : cursors) {
        if (cursor >= 0
            && (nearest < 0
                || index.nodes[size_t(cursor)].start > index.nodes[size_t(nearest)].start))
            nearest = cursor;
    }
    if (nearest < 0)
        return std::nullopt;
    const Node &node = index.nodes[size_t(nearest)];
    *std::find(cursors.begin(), cursors.end(), nearest) = node.below;
    return node.start;
}
