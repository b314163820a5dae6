// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inserts/BodyTag.h"

#include <QDialog>

class Panel;
class ExistingFileDialog;
class QCheckBox;
class QFocusFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class PageWindow;
struct PageCommand;

// The colours of a page's background, text and links and its background image, mixed on a
// small example of the page; they stay for the next page.
class PageColoursDialog : public QDialog
{
    Q_OBJECT
public:
    // The examples, numbered as the selection stores them.
    enum Example { Background = 1, BodyText, Link, VisitedLink, ActiveLink };

    explicit PageColoursDialog(QWidget *parent = nullptr);

    // The attributes the controls describe; the image only while its check box is set.
    BodySettings settings() const;
    // Shows the attributes a tag holds; those it lacks keep what the dialog had.
    void loadSettings(const BodySettings &settings);
    void setPagePath(const QString &pageFullPath) { pagePath = pageFullPath; }

    int selectedExample() const { return selected; }
    QColor exampleColour(int example) const;
    QColor mixedColour() const;
    ExistingFileDialog *openFileDialog() const { return openDialog; }

    // The frame of the sixteen swatches.
    Panel *swatchPanel = nullptr;
    // swatch1 to swatch16, row by row.
    QList<Panel *> swatches;
    QScrollBar *redBar = nullptr;
    QScrollBar *greenBar = nullptr;
    QScrollBar *blueBar = nullptr;
    Panel *redValue = nullptr;
    Panel *greenValue = nullptr;
    Panel *blueValue = nullptr;
    Panel *mixedColourPanel = nullptr;
    Panel *examplePanel = nullptr;
    Panel *backgroundExample = nullptr;
    Panel *textExample = nullptr;
    Panel *linkExample = nullptr;
    Panel *visitedLinkExample = nullptr;
    Panel *activeLinkExample = nullptr;
    QCheckBox *backgroundImageCheck = nullptr;
    QLineEdit *imageFileEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showSelectedInBars();
    void chooseSwatch(const QColor &colour);
    void mixFromBars();
    void applyMixedColour();
    void selectExample(int example);
    void enableBackgroundImage();
    void browseForImage();
    void showHelp();
    void applyToSelected(const QColor &colour);

    void buildBars();
    void buildExamples();
    Panel *example(int number) const;
    // Puts colour into the bars, their numbers and the mixed colour, without the bars'
    // handlers.
    void showInBars(const QColor &colour);
    void setExampleColour(int number, const QColor &colour);

    // Drawn round the bar that has the keyboard focus, which the style does not mark.
    QFocusFrame *barFocus = nullptr;
    int selected = Background;
    QString pagePath;
    ExistingFileDialog *openDialog = nullptr;
};

// Reads the page's BODY tag into the colour dialog and writes the rebuilt tag back on OK;
// a page without one gets a new BODY line.
void changePageColours(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
