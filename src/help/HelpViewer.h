#pragma once

#include "help/HelpFile.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

// The help viewer: a window beside the program that shows the topics of the help file, with
// contents, keyword search, back navigation, links between topics and its own page on how
// to use it. It is a top-level window of its own, not a child of the frame, so a dialog that
// is modal to the frame leaves it usable.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    // The owner is the window the viewer first opens beside; it does not own the viewer.
    explicit HelpViewer(QWidget *owner = nullptr);

    // Takes the topics to show. The same file again keeps the history; another one starts
    // afresh on its contents.
    void setHelpFile(HelpFile file);
    const HelpFile &helpFile() const { return file; }

    void showContents();
    // A number the file lacks shows the contents instead.
    void showContext(int context);
    // Opens the keyword search with the key filled in; when keywords match it, the first of
    // them is chosen and its topic shown.
    void showSearch(const QString &key);
    void showHelpOnHelp();
    bool showTopic(const QString &id);
    void goBack();

    // The id of the topic shown: a topic of the file, HelpOnHelpId or empty.
    QString currentTopic() const { return current; }
    static const QString HelpOnHelpId;

    // Shows the window beside its owner the first time and brings it to the front, moved
    // where the screen shows it whole.
    void present();

    QPushButton *ContentsBtn = nullptr;
    QPushButton *SearchBtn = nullptr;
    QPushButton *BackBtn = nullptr;
    QPushButton *HowToUseBtn = nullptr;
    QWidget *SearchPanel = nullptr;
    QLineEdit *KeywordEdit = nullptr;
    QListWidget *KeywordList = nullptr;
    QListWidget *TopicList = nullptr;
    QPushButton *ShowBtn = nullptr;
    QTextBrowser *TopicText = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows a topic of the file or the viewer's own page; remember puts the topic shown
    // until now on the back history.
    bool open(const QString &id, bool remember);
    void SearchBtnClick();
    void ShowBtnClick();
    void KeywordEditChange(const QString &text);
    void KeywordListChange();
    void TopicTextAnchorClick(const QUrl &url);
    void updateBackBtn();

    QPointer<QWidget> owner;
    HelpFile file;
    QString current;
    QStringList history;
    bool placed = false;
};
