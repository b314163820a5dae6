// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <optional>
#include <vector>

// The start tags still open at points through a page, a point about every Spacing bytes, so
// that the innermost element open at a position is found by reading back only to the point
// before it, and not to the start of a large page for its BODY. The page is read forwards as
// far as the caller hands it in, a slice at a time; a change drops the points from the changed
// byte on, and the reading goes on from the last point before it.
//
// Open is meant as the backward scan counts it: an end tag closes the last start tag of its
// name still open before it, and nothing else. Which of those a browser has closed by then (a
// P at the next DIV) is left to the caller, who reads the text from there.
//
// Each name's open start tags form a stack whose nodes are shared by every point that holds
// them; at each point the nodes closed since the last one are dropped, so a page keeps only
// the nodes of the elements that span a point.
class OpenElementIndex
{
public:
    static constexpr qsizetype Spacing = qsizetype(64) * 1024;

    struct Point
    {
        qsizetype at = 0;
        // The innermost open start tag of each name, a node index (-1: none), by name id.
        std::vector<int> tops;
        size_t nodeCount = 0;
    };

    OpenElementIndex();

    // The text before this byte has been read.
    qsizetype readTo() const { return reading.at; }
    // The text is about to change from byte on.
    void forgetFrom(qsizetype byte);
    // Reads on through text, the page's bytes from readTo(); textEnds says that it reaches the
    // page's end. A tag that the slice may cut short is left for the next. False when nothing
    // could be read: the caller then hands in a longer slice.
    bool read(QByteArrayView text, bool textEnds);
    // The last point at or before byte.
    const Point &pointBefore(qsizetype byte) const;

    // The start tags open at a point, nearest first: the byte offsets of their "<".
    class OpenStarts
    {
    public:
        std::optional<qsizetype> next();

    private:
        friend class OpenElementIndex;
        OpenStarts(const OpenElementIndex &index, const Point &point)
            : index(index), cursors(point.tops)
        { }
        const OpenElementIndex &index;
        std::vector<int> cursors;
    };
    // Passes over the innermost ended[name] of each name first: the end tags, by lowercase
    // name, met between the point and the position looked at that closed nothing there.
    OpenStarts openAt(const Point &point, const QHash<QByteArray, int> &ended) const;

private:
    struct Node
    {
        qsizetype start;
        // The next open start tag of the same name beneath this one, or -1.
        int below;
    };

    int nameId(QByteArrayView name) const;
    int addName(QByteArrayView name);
    void addPoint(qsizetype at);

    std::vector<Node> nodes;
    QHash<QByteArray, int> names;
    // Never empty: the first point stands at the page's start, where nothing is open.
    std::vector<Point> points;
    // Where the reading stands and what is open there.
    Point reading;
    // The element whose raw text the reading is in, if any.
    QByteArray rawText;
};
