// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palettes.h"
#include "TestMain.h"

#include "platform/FieldColours.h"
#include "platform/RadioGroup.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// Checks how a group of radio buttons reports clicks and keeps its choice, and how the background
// of fields follows their enabled state and the application's palette. The tests share no state:
// each builds its own widgets on the stack. Clicks go to the single buttons and are read back
// through the group's signal and index, while colours are read from the widgets' palettes.
class RadioGroupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickOnChosenItemIsReported();
    void choosingNoItem();
    void fieldColourFollowsEnabledState();
    void fieldColourFollowsPaletteChange();
};

// The reason for the component: a click on the item already chosen still reaches the
// handler, while the choice stays.
void RadioGroupTest::clickOnChosenItemIsReported()
{
    RadioGroup group;
    group.setItems({ "a", "b", "c" });
    group.setItemIndex(1);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QSignalSpy clicks(&group, &RadioGroup::itemClicked);

    // Item 1 is already chosen, so this click changes nothing and must still be reported. The
    // third click repeats that on item 2: three clicks, one change of choice.
    QTest::mouseClick(group.item(1), Qt::LeftButton);
    QTest::mouseClick(group.item(2), Qt::LeftButton);
    QTest::mouseClick(group.item(2), Qt::LeftButton);
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(clicks.at(0).at(0).toInt(), 1);
    QCOMPARE(clicks.at(2).at(0).toInt(), 2);
    QCOMPARE(group.itemIndex(), 2);
    QVERIFY(!group.item(1)->isChecked());
}

void RadioGroupTest::choosingNoItem()
{
    RadioGroup group;
    group.setItems({ "a", "b" });
    QCOMPARE(group.itemIndex(), -1);
    group.setItemIndex(0);
    // The index -1 means that no item is chosen. It is the initial value and must also clear an
    // existing choice, after which choosing works as before.
    group.setItemIndex(-1);
    QCOMPARE(group.itemIndex(), -1);
    group.setItemIndex(1);
    QCOMPARE(group.itemIndex(), 1);
    group.setItemCaption(1, "B");
    QCOMPARE(group.itemCaption(1), "B");
}

void RadioGroupTest::fieldColourFollowsEnabledState()
{
    RadioGroup group;
    QCOMPARE(group.palette().color(QPalette::Base), QColor(Qt::white));
    group.setEnabled(false);
    QCOMPARE(group.palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    QWidget field;
    setFieldEnabled(&field, false);
    QCOMPARE(field.palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    setFieldEnabled(&field, true);
    QCOMPARE(field.palette().color(QPalette::Base), QColor(Qt::white));
}

// A desktop switched to a dark theme while a dialog exists: its fields take the dark faces,
// and the light ones again when it switches back.
void RadioGroupTest::fieldColourFollowsPaletteChange()
{
    // The scopes are nested: leaving the inner block ends the dark palette and brings the light
    // one back, while both fields live on through the two switches.
    const Palettes::Scope light(Palettes::light());
    QWidget enabledField;
    QWidget disabledField;
    applyFieldColour(&enabledField);
    setFieldEnabled(&disabledField, false);
    {
        const Palettes::Scope dark(Palettes::dark());
        QCOMPARE(enabledField.palette().color(QPalette::Base),
                 Palettes::dark().color(QPalette::Base));
        QCOMPARE(disabledField.palette().color(QPalette::Base),
                 Palettes::dark().color(QPalette::Button));
    }
    QCOMPARE(enabledField.palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(disabledField.palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    // After two palette changes the field still has a single child object, so following the
    // palette does not add another one at each switch.
    QCOMPARE(enabledField.findChildren<QObject *>().size(), 1);
}

KRO_TEST(RadioGroupTest)
#include "tst_radiogroup.moc"
