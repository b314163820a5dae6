#pragma once

#include "inserts/BodyTag.h"

#include <QDialog>

class Panel;
class QCheckBox;
class QFileDialog;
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
    QFileDialog *openFileDialog() const { return openDialog; }

    Panel *Panel1 = nullptr;
    // Panel2 to Panel17, row by row.
    QList<Panel *> Swatches;
    QScrollBar *RedScroll = nullptr;
    QScrollBar *GreenScroll = nullptr;
    QScrollBar *BlueScroll = nullptr;
    Panel *RedValue = nullptr;
    Panel *GreenValue = nullptr;
    Panel *BlueValue = nullptr;
    Panel *RGBPanel = nullptr;
    Panel *ExampPanel = nullptr;
    Panel *BGExamp = nullptr;
    Panel *TextExamp = nullptr;
    Panel *LinkExamp = nullptr;
    Panel *VLinkExamp = nullptr;
    Panel *ALinkExamp = nullptr;
    QCheckBox *BGPicCheck = nullptr;
    QLineEdit *FNameEdit = nullptr;
    QPushButton *BrowseBut = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    void ColorPanelClick(const QColor &colour);
    void ScrollChange();
    void RGBPanelClick();
    void ExampleClick(int example);
    void BGPicCheckClick();
    void BrowseButClick();
    void HelpBtnClick();
    void ApplyToExample(const QColor &colour);

    void buildBars();
    void buildExamples();
    Panel *example(int number) const;
    // Puts colour into the bars, their numbers and the mixed colour, without the bars'
    // handlers.
    void showInBars(const QColor &colour);
    void setExampleColour(int number, const QColor &colour);

    int selected = Background;
    QString pagePath;
    QFileDialog *openDialog = nullptr;
};

extern PageColoursDialog *ColourDlg;

// Reads the page's BODY tag into the colour dialog and writes the rebuilt tag back on OK;
// a page without one gets a new BODY line.
void ChangePageColours(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
