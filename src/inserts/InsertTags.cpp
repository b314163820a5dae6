// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/InsertTags.h"

#include "markup/Wrap.h"

// Turns plain field values into the text of an IMG or HR tag; nothing here touches a page. A tag
// starts with its fixed part and grows by one attribute per field that is set, so equal fields
// give equal text. What stands between double quotes is made fit for it first: the file name by
// quotedReference, the alternative text by escapeAttribute. The ALIGN value goes in bare, so it
// has to be a single word like those in the alignment table.
QString quotedReference(const QString &reference)
{
    QString result = reference;
    return result.replace(u'"', QStringLiteral("%22"))
        .replace(u'<', QStringLiteral("%3C"))
        .replace(u'>', QStringLiteral("%3E"));
}

const QList<ImageAlignment> &imageAlignments()
{
    // Built once, at the first call, and shared by reference from then on. QT_TRANSLATE_NOOP marks
    // a caption without translating it, so the caller looks it up in the ImageDialog context.
    static const QList<ImageAlignment> alignments {
        { QT_TRANSLATE_NOOP("ImageDialog", "Left"), QStringLiteral("left") },
        { QT_TRANSLATE_NOOP("ImageDialog", "Right"), QStringLiteral("right") },
        { QT_TRANSLATE_NOOP("ImageDialog", "Top"), QStringLiteral("top") },
        { QT_TRANSLATE_NOOP("ImageDialog", "Text Top"), QStringLiteral("texttop") },
        { QT_TRANSLATE_NOOP("ImageDialog", "Middle"), QStringLiteral("middle") },
        { QT_TRANSLATE_NOOP("ImageDialog", "Absolute Middle"), QStringLiteral("absmiddle") },
        { QT_TRANSLATE_NOOP("ImageDialog", "Baseline"), QStringLiteral("baseline") },
        { QT_TRANSLATE_NOOP("ImageDialog", "Absolute Bottom"), QStringLiteral("absbottom") },
        { QT_TRANSLATE_NOOP("ImageDialog", "Bottom"), QString() },
    };
    return alignments;
}

QString makeImageTag(const ImageTagFields &fields)
{
    QString fileName = fields.fileName;
    fileName.replace(u'\\', u'/');
    QString tag = QStringLiteral("<IMG SRC = \"") + quotedReference(fileName) + u'"';
    if (!fields.alignment.isEmpty())
        tag += QStringLiteral(" ALIGN = ") + fields.alignment;
    if (fields.sized) {
        tag += QStringLiteral(" WIDTH=%1 HEIGHT=%2").arg(fields.width).arg(fields.height);
    }
    if (fields.spaced) {
        tag += QStringLiteral(" VSPACE=%1 HSPACE=%2")
                   .arg(fields.verticalSpace)
                   .arg(fields.horizontalSpace);
    }
    if (fields.bordered)
        tag += QStringLiteral(" BORDER=%1").arg(fields.border);
    if (!fields.alternativeText.isEmpty())
        tag += QStringLiteral(" ALT = \"") + escapeAttribute(fields.alternativeText) + u'"';
    return tag + u'>';
}

QString makeRuleTag(const RuleTagFields &fields)
{
    QString tag = QStringLiteral("<HR SIZE=%1").arg(fields.size);
    // A percentage of 50 gives WIDTH=50%, while 100 adds nothing. A width in pixels is written
    // whatever its value, so 100 pixels does give WIDTH=100.
    if (fields.percent && fields.width < 100)
        tag += QStringLiteral(" WIDTH=%1%").arg(fields.width);
    else if (!fields.percent)
        tag += QStringLiteral(" WIDTH=%1").arg(fields.width);
    switch (fields.alignment) {
    case RuleAlignment::Left:
        tag += QStringLiteral(" ALIGN=left");
        break;
    case RuleAlignment::Right:
        tag += QStringLiteral(" ALIGN=right");
        break;
    // Browsers centre a ruled line that has no ALIGN, so the tag stays without one.
    case RuleAlignment::Centre:
        break;
    }
    if (fields.noShade)
        tag += QStringLiteral(" NOSHADE");
    return tag + u'>';
}
