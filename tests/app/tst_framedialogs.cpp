// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "app/AboutDialog.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/MoreWindowsDialog.h"
#include "editing/GoToLineDialog.h"
#include "inserts/DefinitionListDialog.h"
#include "inserts/ImageDialog.h"
#include "inserts/ItemListDialog.h"
#include "inserts/PageColoursDialog.h"
#include "inserts/RuledLineDialog.h"
#include "links/AnchorNameDialog.h"
#include "links/LinkEditorDialog.h"
#include "links/LocalAnchorsDialog.h"
#include "links/NewAnchorDialog.h"
#include "links/OtherServiceDialog.h"
#include "markup/BaseFontDialog.h"
#include "markup/ExtendedCharacterDialog.h"
#include "markup/FontSizeDialog.h"
#include "markup/HeadingDialog.h"
#include "markup/LineBreakDialog.h"
#include "pages/NewPageDialog.h"
#include "pages/SaveReminderDialog.h"
#include "platform/RadioGroup.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <memory>

namespace {

using Getter = QDialog &(*)(DialogSet &);
template<typename Dialog> QDialog &getDialog(DialogSet &set)
{
    return set.get<Dialog>();
}

// Every dialog a command can ask the frame for.
const QList<std::pair<const char *, Getter>> &dialogTypes()
{
    static const QList<std::pair<const char *, Getter>> types {
        { "LocalAnchorsDialog", getDialog<LocalAnchorsDialog> },
        { "HeadingDialog", getDialog<HeadingDialog> },
        { "LinkEditorDialog", getDialog<LinkEditorDialog> },
        { "NewAnchorDialog", getDialog<NewAnchorDialog> },
        { "NewPageDialog", getDialog<NewPageDialog> },
        { "OtherServiceDialog", getDialog<OtherServiceDialog> },
        { "ItemListDialog", getDialog<ItemListDialog> },
        { "ImageDialog", getDialog<ImageDialog> },
        { "RuledLineDialog", getDialog<RuledLineDialog> },
        { "AnchorNameDialog", getDialog<AnchorNameDialog> },
        { "DefinitionListDialog", getDialog<DefinitionListDialog> },
        { "LineBreakDialog", getDialog<LineBreakDialog> },
        { "FontSizeDialog", getDialog<FontSizeDialog> },
        { "BaseFontDialog", getDialog<BaseFontDialog> },
        { "ExtendedCharacterDialog", getDialog<ExtendedCharacterDialog> },
        { "AboutDialog", getDialog<AboutDialog> },
        { "SaveReminderDialog", getDialog<SaveReminderDialog> },
        { "PageColoursDialog", getDialog<PageColoursDialog> },
        { "MoreWindowsDialog", getDialog<MoreWindowsDialog> },
        { "GoToLineDialog", getDialog<GoToLineDialog> },
    };
    return types;
}

// What a user can tell of a dialog: its window, and for every control its place, state,
// text and whether it is the default button.
QStringList lookOf(QDialog &dialog)
{
    if (dialog.layout())
        dialog.layout()->activate();
    QStringList look { dialog.objectName(),
                       dialog.windowTitle(),
                       QString::number(int(dialog.windowModality())),
                       QString::number(dialog.isModal()),
                       QString::number(int(dialog.windowFlags()), 16),
                       QString::number(dialog.width()) + u'x' + QString::number(dialog.height()) };
    for (const QWidget *child : dialog.findChildren<QWidget *>()) {
        if (child->objectName().startsWith(u"qt_"))
            continue;
        const QRect place = child->geometry();
        QString line = QString::fromLatin1(child->metaObject()->className()) + u' '
            + child->objectName()
            + QStringLiteral(" %1,%2 %3x%4")
                  .arg(place.x())
                  .arg(place.y())
                  .arg(place.width())
                  .arg(place.height())
            + QStringLiteral(" enabled=%1 shown=%2")
                  .arg(child->isEnabled())
                  .arg(child->isVisibleTo(&dialog));
        if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            line += u' ' + button->text() + QStringLiteral(" checked=%1").arg(button->isChecked());
        if (const auto *push = qobject_cast<const QPushButton *>(child))
            line += QStringLiteral(" default=%1").arg(push->isDefault());
        if (const auto *label = qobject_cast<const QLabel *>(child))
            line += u' ' + label->text();
        look.append(line);
    }
    return look;
}

// The size it opens at and the control that has the focus when it opens.
QString openedLookOf(QDialog &dialog)
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return QStringLiteral("not exposed");
    const QWidget *focus = dialog.focusWidget();
    const QString look = QStringLiteral("%1x%2 focus=%3")
                             .arg(dialog.width())
                             .arg(dialog.height())
                             .arg(focus ? focus->objectName() : QString());
    dialog.hide();
    return look;
}

} // namespace

// The frame makes each dialog when a command first asks for it: each is made once, belongs to
// the frame, and looks and opens as one made with the frame did.
class FrameDialogsTest : public QObject
{
    Q_OBJECT

    // One frame whose dialogs are all made before it is shown, as a start that waits for them
    // would; one shown first that makes each when asked.
    std::unique_ptr<MainWindow> atStart;
    std::unique_ptr<MainWindow> onDemand;

private Q_SLOTS:
    void initTestCase()
    {
        atStart = std::make_unique<MainWindow>(commandTable());
        atStart->dialogs().buildAll();
        onDemand = std::make_unique<MainWindow>(commandTable());
        onDemand->show();
        QVERIFY(QTest::qWaitForWindowExposed(onDemand.get()));
    }

    void cleanupTestCase()
    {
        atStart.reset();
        onDemand.reset();
    }

    void madeLaterAsMadeAtStart_data()
    {
        QTest::addColumn<Getter>("get");
        for (const auto &[name, get] : dialogTypes())
            QTest::newRow(name) << get;
    }

    void madeLaterAsMadeAtStart()
    {
        QFETCH(Getter, get);
        QDialog &early = get(atStart->dialogs());
        const QStringList expected = lookOf(early);
        const QString expectedOpened = openedLookOf(early);
        QDialog &late = get(onDemand->dialogs());
        QCOMPARE(late.parentWidget(), onDemand.get());
        QCOMPARE(&get(onDemand->dialogs()), &late);
        QCOMPARE(lookOf(late), expected);
        QCOMPARE(openedLookOf(late), expectedOpened);
    }

    // Asked for in any order, before and after the rest are made, each dialog is made once.
    void eachDialogMadeOnce()
    {
        MainWindow frame(commandTable());
        const qsizetype others = frame.findChildren<QDialog *>().size();
        QSet<QDialog *> made;
        const auto &types = dialogTypes();
        for (qsizetype i = types.size() - 1; i >= 0; i -= 2)
            made.insert(&types.at(i).second(frame.dialogs()));
        QVERIFY(!frame.dialogs().isBuilt());
        frame.dialogs().buildAll();
        QVERIFY(frame.dialogs().isBuilt());
        for (const auto &[name, get] : types)
            made.insert(&get(frame.dialogs()));
        QCOMPARE(made.size(), types.size());
        QCOMPARE(frame.findChildren<QDialog *>().size(), others + types.size());
    }

    // The help picture is looked up late, yet the button is laid out and drawn as with the
    // style's own picture.
    void helpPictureAsTheStylesOwn()
    {
        MainWindow frame(commandTable());
        QPushButton *help = frame.dialogs().get<HeadingDialog>().helpButton;
        const QIcon stock = help->style()->standardIcon(QStyle::SP_DialogHelpButton);
        QPushButton reference(help->text());
        reference.setIcon(stock);
        QCOMPARE(help->sizeHint(), reference.sizeHint());
        for (const qreal ratio : { 1.0, 2.0 }) {
            const QSize size = help->iconSize();
            QCOMPARE(help->icon().pixmap(size, ratio).toImage(),
                     stock.pixmap(size, ratio).toImage());
            QCOMPARE(help->icon().pixmap(size, ratio, QIcon::Disabled).toImage(),
                     stock.pixmap(size, ratio, QIcon::Disabled).toImage());
        }
    }

    // The base font dialog relabels the font size dialog even when it is made first.
    void baseSizeReachesAFontSizeDialogMadeAfterIt()
    {
        MainWindow frame(commandTable());
        auto &baseFont = frame.dialogs().get<BaseFontDialog>();
        const FontSizeDialog untouched;
        const int base = SizeRows - 1;
        Q_EMIT baseFont.baseSizeChosen(base);
        FontSizeDialog relabelled;
        relabelled.setBaseSize(base);
        const auto &fontSize = frame.dialogs().get<FontSizeDialog>();
        QCOMPARE_NE(fontSize.relativeScale->itemCaption(0),
                    untouched.relativeScale->itemCaption(0));
        for (int i = 0; i < relabelled.relativeScale->count(); ++i)
            QCOMPARE(fontSize.relativeScale->itemCaption(i),
                     relabelled.relativeScale->itemCaption(i));
        QCOMPARE(fontSize.relativeScale->itemIndex(), relabelled.relativeScale->itemIndex());
        QCOMPARE(fontSize.baseLabel->geometry(), relabelled.baseLabel->geometry());
    }
};

KRO_TEST(FrameDialogsTest)
#include "tst_framedialogs.moc"
