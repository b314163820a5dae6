// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/PageColoursDialog.h"

#include "help/Help.h"
#include "inserts/BrowseReference.h"
#include "pages/FileCommands.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/DialogSet.h"
#include "platform/FieldColours.h"
#include "platform/Memo.h"
#include "platform/Modal.h"
#include "platform/Panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <functional>

namespace {

// The first swatch; the page background starts as it, whatever the desktop's theme.
const QColor ButtonFace(0xC0, 0xC0, 0xC0);

// Written as 0xRRGGBB. The top byte is zero, but QColor::fromRgb ignores alpha, so the colours
// come out opaque.
constexpr QRgb SwatchColours[16] = {
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
};

// A panel that reports a click of the left mouse button released over it; one that takes
// the keyboard focus reports the space bar as a click too, as a button does.
class ClickPanel : public Panel
{
public:
    ClickPanel(QWidget *parent, std::function<void()> click)
        : Panel(parent), onClick(std::move(click))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A widget that took the press also gets the release when the pointer has left it. The
        // check of the position lets the user call off a click by dragging away.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // A panel without a focus policy hands the space bar to the base class like any other key.
        if (event->key() == Qt::Key_Space && focusPolicy() != Qt::NoFocus)
            onClick();
        else
            Panel::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        // The base class paints first, or the panel's face would cover the focus frame.
        Panel::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }

private:
    std::function<void()> onClick;
};

Panel *makeValuePanel(QWidget *parent, const char *name, QRect geometry)
{
    auto *panel = new Panel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setBevelOuter(Panel::Bevel::Lowered);
    // The caption agrees with the value of a new scroll bar, which sends no valueChanged until it
    // moves.
    panel->setCaption(QStringLiteral("0"));
    panel->setGeometry(geometry);
    return panel;
}

QColor fontColour(const Panel *panel)
{
    return panel->palette().color(QPalette::WindowText);
}

} // namespace

PageColoursDialog::PageColoursDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pageColoursDialog"));
    setWindowTitle(tr("Colour Selection"));

    swatchPanel = new Panel(this);
    swatchPanel->setObjectName(QStringLiteral("swatchPanel"));
    swatchPanel->setBevelOuter(Panel::Bevel::Lowered);
    swatchPanel->setGeometry(8, 8, 130, 130);
    for (int i = 0; i < 16; ++i) {
        const QColor colour = QColor::fromRgb(SwatchColours[i]);
        // The colour is captured by value, because the loop variable is gone by the time the
        // swatch is clicked.
        auto *swatch = new ClickPanel(swatchPanel, [this, colour] { chooseSwatch(colour); });
        swatch->setObjectName(QStringLiteral("swatch%1").arg(i + 1));
        // A swatch has no caption, so its hex value is what assistive tools can read out.
        swatch->setAccessibleLabel(colourToHex(colour));
        swatch->setColor(colour);
        // Four columns and four rows, 31 pixels apart. Swatch 6, counted from 0, stands in column
        // 2 and row 1, at 67, 36. The last column ends at 126, within the panel's 130.
        swatch->setGeometry(5 + (i % 4) * 31, 5 + (i / 4) * 31, 28, 28);
        swatches.append(swatch);
    }

    buildBars();
    buildExamples();

    backgroundImageCheck = new QCheckBox(tr("Use Image in Background"), this);
    backgroundImageCheck->setObjectName(QStringLiteral("backgroundImageCheck"));
    backgroundImageCheck->setGeometry(8, 232, 260, 22);
    connect(backgroundImageCheck, &QCheckBox::toggled, this,
            &PageColoursDialog::enableBackgroundImage);
    imageFileEdit = new QLineEdit(this);
    imageFileEdit->setObjectName(QStringLiteral("imageFileEdit"));
    imageFileEdit->setGeometry(8, 258, 272, 24);
    browseButton = new QPushButton(tr("Browse"), this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    // Enter pressed in the dialog is thereby kept from pressing Browse as its default button.
    browseButton->setAutoDefault(false);
    browseButton->setGeometry(286, 257, 78, 26);
    connect(browseButton, &QPushButton::clicked, this, &PageColoursDialog::browseForImage);
    // The toggled signal comes with a change and not for the starting state, so the field and the
    // button are set once by hand.
    enableBackgroundImage();

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("okButton"), QStringLiteral("cancelButton"), HelpButtonLook::Picture);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    helpButton = buttons.help;
    connect(helpButton, &QPushButton::clicked, this, &PageColoursDialog::showHelp);
    int y = 8;
    for (QPushButton *button : { okButton, cancelButton, helpButton }) {
        button->setGeometry(376, y, 84, 26);
        y += 32;
    }

    // The controls stand at fixed positions with no layout to move them, so a resized dialog would
    // not rearrange them.
    setFixedSize(468, 292);
}

void PageColoursDialog::buildBars()
{
    struct Bar
    {
        const char *label;
        const char *caption;
        const char *bar;
        const char *value;
        // References to the dialog's own pointers: assigning to them in the loop below is what
        // sets redBar, redValue and the others.
        QScrollBar *&scroll;
        Panel *&number;
    };
    const Bar bars[] = {
        { "redLabel", "R", "redBar", "redValue", redBar, redValue },
        { "greenLabel", "G", "greenBar", "greenValue", greenBar, greenValue },
        { "blueLabel", "B", "blueBar", "blueValue", blueBar, blueValue },
    };
    // The rows start at 12, 40 and 68, so the last ends at 88, above the mixed colour at 98. More
    // height for a row means moving that panel too.
    int y = 12;
    for (const Bar &bar : bars) {
        auto *label = new QLabel(QString::fromLatin1(bar.caption), this);
        label->setObjectName(QString::fromLatin1(bar.label));
        label->setGeometry(148, y, 14, 20);
        bar.scroll = new QScrollBar(Qt::Horizontal, this);
        bar.scroll->setObjectName(QString::fromLatin1(bar.bar));
        // The range is that of a colour channel, so mixedColour can hand the values to QColor
        // unchecked.
        bar.scroll->setRange(0, 255);
        bar.scroll->setSingleStep(1);
        bar.scroll->setPageStep(32);
        bar.scroll->setGeometry(164, y + 1, 156, 18);
        // Arrows, Page Up and Down, Home and End move a bar that has the focus; Right and Up
        // raise the value (a scroll bar's keys run the other way by default).
        bar.scroll->setFocusPolicy(Qt::StrongFocus);
        bar.scroll->setInvertedControls(false);
        // Lets eventFilter see the focus come and go, so that one frame can serve all three bars.
        bar.scroll->installEventFilter(this);
        label->setBuddy(bar.scroll);
        connect(bar.scroll, &QScrollBar::valueChanged, this, &PageColoursDialog::mixFromBars);
        bar.number = makeValuePanel(this, bar.value, { 326, y, 38, 20 });
        y += 28;
    }
    barFocus = new QFocusFrame(this);
    barFocus->setObjectName(QStringLiteral("barFocus"));
    // A click gives the mixed colour to the selected example. This matters after another example
    // has been selected, since selectExample leaves the bars and this panel as they were.
    mixedColourPanel = new ClickPanel(this, [this] { applyMixedColour(); });
    mixedColourPanel->setObjectName(QStringLiteral("mixedColourPanel"));
    mixedColourPanel->setAccessibleLabel(tr("Mixed colour"));
    mixedColourPanel->setBevelOuter(Panel::Bevel::Lowered);
    mixedColourPanel->setColor(Qt::black);
    mixedColourPanel->setGeometry(164, 98, 200, 40);
}

void PageColoursDialog::buildExamples()
{
    examplePanel = new Panel(this);
    examplePanel->setObjectName(QStringLiteral("examplePanel"));
    examplePanel->setBevelOuter(Panel::Bevel::Lowered);
    examplePanel->setColor(ButtonFace);
    examplePanel->setGeometry(8, 148, 356, 76);
    // The tag of this panel holds the number of the selected example, kept up to date by
    // selectExample, while the tag of an example holds its own number.
    examplePanel->setProperty("tag", int(Background));
    struct ExampleRow
    {
        const char *name;
        const char *caption;
        // A reference to the dialog's own pointer, which the loop below fills in.
        Panel *&panel;
        QRgb colour;
        bool underlined;
        QRect geometry;
    };
    const ExampleRow rows[] = {
        { "backgroundExample",
          QT_TR_NOOP("Background"),
          backgroundExample,
          0x000000,
          false,
          { 8, 8, 108, 26 } },
        { "textExample",
          QT_TR_NOOP("Body Text"),
          textExample,
          0x000000,
          false,
          { 124, 8, 108, 26 } },
        { "linkExample", QT_TR_NOOP("Link"), linkExample, 0x0000FF, true, { 240, 8, 108, 26 } },
        { "visitedLinkExample",
          QT_TR_NOOP("Visited Link"),
          visitedLinkExample,
          0x800080,
          true,
          { 66, 42, 108, 26 } },
        { "activeLinkExample",
          QT_TR_NOOP("Active Link"),
          activeLinkExample,
          0xFF0000,
          true,
          { 182, 42, 108, 26 } },
    };
    // The number rises by one per row, so the rows have to stand in the order of the constants
    // that example() switches on. A row out of order would make a click colour the wrong example.
    int number = Background;
    for (const ExampleRow &row : rows) {
        // Capturing number by value gives the panel its own number, although the variable goes on
        // counting.
        auto *panel = new ClickPanel(examplePanel, [this, number] { selectExample(number); });
        panel->setObjectName(QString::fromLatin1(row.name));
        panel->setCaption(tr(row.caption));
        panel->setProperty("tag", number);
        panel->setGeometry(row.geometry);
        // With a focus policy a ClickPanel also answers the space bar, so the examples can be
        // selected from the keyboard.
        panel->setFocusPolicy(Qt::StrongFocus);
        QFont font = panel->font();
        font.setUnderline(row.underlined);
        // Bold marks the selected example, which is the background to begin with.
        font.setBold(number == Background);
        panel->setFont(font);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(row.colour));
        panel->setPalette(palette);
        if (number == Background) {
            // The framed example keeps its own face; the others stand on the page colour.
            panel->setBevelOuter(Panel::Bevel::Raised);
            panel->setBevelInner(Panel::Bevel::Lowered);
        } else {
            panel->setBevelOuter(Panel::Bevel::None);
            panel->setAutoFillBackground(false);
        }
        row.panel = panel;
        ++number;
    }
}

Panel *PageColoursDialog::example(int number) const
{
    switch (number) {
    case BodyText:
        return textExample;
    case Link:
        return linkExample;
    case VisitedLink:
        return visitedLinkExample;
    case ActiveLink:
        return activeLinkExample;
    default:
        return backgroundExample;
    }
}

// The colours are kept nowhere but in the palettes of the example panels. The page background is
// the face of the panel around the examples, while the other four are the text colours of their
// own panels. setExampleColour writes to the same places.
QColor PageColoursDialog::exampleColour(int number) const
{
    if (number == Background)
        return examplePanel->palette().color(QPalette::Window);
    return fontColour(example(number));
}

QColor PageColoursDialog::mixedColour() const
{
    return QColor(redBar->value(), greenBar->value(), blueBar->value());
}

void PageColoursDialog::setExampleColour(int number, const QColor &colour)
{
    if (number == Background) {
        examplePanel->setColor(colour);
        return;
    }
    Panel *panel = example(number);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, colour);
    panel->setPalette(palette);
}

BodySettings PageColoursDialog::settings() const
{
    BodySettings result { .background = exampleColour(Background),
                          .text = exampleColour(BodyText),
                          .link = exampleColour(Link),
                          .visitedLink = exampleColour(VisitedLink),
                          .activeLink = exampleColour(ActiveLink),
                          .backgroundImage = std::nullopt };
    // An unticked box gives no image at all, which differs from a ticked one with an empty field.
    if (backgroundImageCheck->isChecked())
        result.backgroundImage = imageFileEdit->text();
    return result;
}

void PageColoursDialog::loadSettings(const BodySettings &settings)
{
    const std::pair<int, QColor> colours[] = {
        { ActiveLink, settings.activeLink },
        { VisitedLink, settings.visitedLink },
        { Link, settings.link },
        { BodyText, settings.text },
        { Background, settings.background },
    };
    for (const auto &[number, colour] : colours) {
        // An invalid colour is skipped, so the example keeps the one it has.
        if (colour.isValid())
            setExampleColour(number, colour);
    }
    if (settings.backgroundImage) {
        // Ticking the box also enables the field and the Browse button, by way of the toggled
        // signal.
        backgroundImageCheck->setChecked(true);
        imageFileEdit->setText(*settings.backgroundImage);
    }
}

bool PageColoursDialog::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        showSelectedInBars();
    return QDialog::event(event);
}

// Moves the shared focus frame to the bar that gets the focus. On FocusOut the frame is taken away
// just when it still surrounds the bar being left, so it does not matter which of the two events
// comes first. The cast holds because the filter is installed on scroll bars alone. Events are
// passed on to QDialog and not consumed.
bool PageColoursDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        barFocus->setWidget(static_cast<QWidget *>(watched));
    else if (event->type() == QEvent::FocusOut && barFocus->widget() == watched)
        barFocus->setWidget(nullptr);
    return QDialog::eventFilter(watched, event);
}

void PageColoursDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showSelectedInBars();
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored; the focus then stays where the user had it.
    if (!event->spontaneous())
        okButton->setFocus();
}

// Each time the dialog opens or gets the focus back (from the file dialog, say), the bars
// show the colour of the selected example; they are set without their handlers, so no
// example changes colour by being shown.
void PageColoursDialog::showSelectedInBars()
{
    showInBars(exampleColour(selected));
}

// Shows a colour in the bars, numbers and mixed panel without touching an example; callers that
// mean to change one call applyToSelected as well.
void PageColoursDialog::showInBars(const QColor &colour)
{
    {
        // Without the blockers the first setValue would run mixFromBars, which would mix the new
        // red with the old green and blue and give that to the selected example. The inner braces
        // end the blocking as soon as the three bars are set.
        const QSignalBlocker red(redBar);
        const QSignalBlocker green(greenBar);
        const QSignalBlocker blue(blueBar);
        redBar->setValue(colour.red());
        greenBar->setValue(colour.green());
        blueBar->setValue(colour.blue());
    }
    // The blocked signals would have led to these updates, so they are made here directly.
    redValue->setCaption(QString::number(colour.red()));
    greenValue->setCaption(QString::number(colour.green()));
    blueValue->setCaption(QString::number(colour.blue()));
    mixedColourPanel->setColor(colour);
}

void PageColoursDialog::mixFromBars()
{
    // The bars already have these values, so this call serves to bring the numbers and the mixed
    // panel up to date.
    showInBars(mixedColour());
    applyToSelected(mixedColour());
}

void PageColoursDialog::chooseSwatch(const QColor &colour)
{
    showInBars(colour);
    applyToSelected(colour);
}

void PageColoursDialog::applyMixedColour()
{
    applyToSelected(mixedColourPanel->palette().color(QPalette::Window));
}

void PageColoursDialog::applyToSelected(const QColor &colour)
{
    setExampleColour(selected, colour);
}

void PageColoursDialog::selectExample(int number)
{
    // The example being left comes first and loses its bold font, then the new one gets it. When
    // both are the same panel it stays bold, because the comparison is made with the new number.
    for (Panel *panel : { example(selected), example(number) }) {
        QFont font = panel->font();
        font.setBold(panel == example(number));
        panel->setFont(font);
    }
    // From here on the bars, the swatches and the mixed colour act on this example. The bars are
    // not set to its colour at this point, so a colour just mixed can be carried over to it.
    selected = number;
    examplePanel->setProperty("tag", number);
}

void PageColoursDialog::enableBackgroundImage()
{
    setFieldEnabled(imageFileEdit, backgroundImageCheck->isChecked());
    browseButton->setEnabled(backgroundImageCheck->isChecked());
}

void PageColoursDialog::browseForImage()
{
    // The file dialog is made at the first use and kept. The path of the page is handed over again
    // below, so the reference is worked out for the page being edited.
    if (!openDialog) {
        openDialog = makePictureDialog(this, { tr("JPGs,GIFs (*.JPG *.GIF)"), tr("All Files (*)") },
                                       pagePath);
    }
    // When no reference comes back, the field keeps its text.
    if (const auto reference = browseReference(openDialog, pagePath))
        imageFileEdit->setText(*reference);
}

void PageColoursDialog::showHelp()
{
    requestHelp(this, HelpCommand::Context, 14);
}

void changePageColours(PageWindow &page, const PageCommand &, Qt::MouseButton)
{
    auto &dialog = page.host().dialogs().get<PageColoursDialog>();
    Memo &memo = *page.memo;
    const BodyTagPlace place = findBodyTag(memo.documentUtf8());
    // A page without a complete BODY tag is treated as having a bare one, so the rebuilding below
    // starts from a tag in either case.
    const QString tag
        = place.kind == BodyTagPlace::Kind::Found ? place.tag : QStringLiteral("<BODY>");
    if (place.kind == BodyTagPlace::Kind::Found)
        dialog.loadSettings(readBodySettings(tag));
    dialog.setPagePath(FileCommands::pageFullPath(page));
    // Taken after loading and before the dialog runs, so that rebuildBodyTag receives the settings
    // as first shown beside the final ones. Taken later, the two would be the same.
    const BodySettings shown = dialog.settings();
    if (Modal::exec(&dialog) != QDialog::Accepted)
        return;
    // A tag that never ends cannot be rewritten without guessing where it should.
    if (place.kind == BodyTagPlace::Kind::Unclosed)
        return;
    const QString rebuilt = rebuildBodyTag(tag, dialog.settings(), shown);
    qsizetype lastLine = place.line;
    if (place.kind == BodyTagPlace::Kind::Found) {
        // The tag is found by line and column, while the selection counts characters from the
        // start of the text, hence the sum. The selection covers exactly the old tag, so the text
        // around it on the line is kept.
        memo.setSelectionStart(memo.lineIndex(place.line) + place.column);
        memo.setSelectionLength(tag.size());
        memo.replaceSelectedText(rebuilt);
        // A tag can run over several lines, so its last line is asked of the memo after the
        // replacement and not taken to be place.line.
        lastLine = memo.lineFromChar(memo.selectionStart());
    } else {
        // With no tag to replace, the new one becomes a line of its own at the place that
        // findBodyTag gave.
        memo.insertLine(place.line, rebuilt);
    }
    // The caret stands at the end of the BODY line.
    memo.setSelectionStart(memo.lineIndex(lastLine) + memo.lineText(lastLine).size());
}
