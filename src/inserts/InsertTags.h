// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The IMG and HR tags that the image and ruled-line commands insert, built from the values
// their dialogs hold. Numbers are plain decimal; the attributes always come in one order,
// with the spacing each attribute has always been written with.

// A reference that stands between double quotes in an attribute: a double quote in it would
// end the value, and "<" or ">" would end the tag for a reader that looks for the first ">",
// so they are written percent-encoded.
QString quotedReference(const QString &reference);

// One image alignment: its caption in the dialog (in English; the dialog shows it translated)
// and the ALIGN value written for it (empty for Bottom, the browsers' own default).
struct ImageAlignment
{
    const char *caption;
    QString value;
};
// The alignments in the order the dialog lists them.
const QList<ImageAlignment> &imageAlignments();

struct ImageTagFields
{
    QString fileName;
    // The ALIGN value, empty for none.
    QString alignment = {};
    bool sized = false;
    int width = 0;
    int height = 0;
    bool spaced = false;
    int horizontalSpace = 0;
    int verticalSpace = 0;
    bool bordered = false;
    int border = 0;
    QString alternativeText = {};
};

// "<IMG SRC = \"...\"" with its other attributes and ">"; backslashes of the file name are
// written as forward slashes.
QString makeImageTag(const ImageTagFields &fields);

enum class RuleAlignment { Left, Centre, Right };

struct RuleTagFields
{
    int size = 4;
    int width = 100;
    bool percent = true;
    RuleAlignment alignment = RuleAlignment::Centre;
    bool noShade = false;
};

// "<HR SIZE=n" with width, alignment and shading; a width of 100 percent or more is the full
// width and is not written.
QString makeRuleTag(const RuleTagFields &fields);
