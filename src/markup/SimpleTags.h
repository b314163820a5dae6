#pragma once

#include <Qt>

class QObject;
class TEditingForm;

// The commands that wrap the selection in one fixed pair of tags, or put one tag in front of
// it. Each is the page operation of the popup item of the same name; sender and button are
// not used.
void InsertParagraph1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void BoldText1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void ItalicsText1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void UnderlineText1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void BlinkText1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void CodeType1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void PreformattedType1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void QuoteType1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void MakeAddress1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void CenterText1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void MakeEmphasized1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void MakeStrong1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void MakeSample1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void MakeTypewriterStyle1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void MakeVariable1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void MakeCitation1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void MakeComment1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void MakeNoBreaks1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
void InsertWBR1(TEditingForm &page, QObject *sender, Qt::MouseButton button);
