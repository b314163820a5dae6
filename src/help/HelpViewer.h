// SPDX-License-Identifier: GPL-3.0-or-later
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

    QPushButton *contentsButton = nullptr;
    QPushButton *searchButton = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *howToUseButton = nullptr;
    QWidget *searchPanel = nullptr;
    QLineEdit *keywordEdit = nullptr;
    QListWidget *keywordList = nullptr;
    QListWidget *topicList = nullptr;
    QPushButton *showButton = nullptr;
    QTextBrowser *topicText = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows a topic of the file or the viewer's own page; remember puts the topic shown
    // until now on the back history.
    bool open(const QString &id, bool remember);
    void toggleSearchPanel();
    void showChosenTopic();
    void listMatchingKeywords(const QString &text);
    void listKeywordTopics();
    void followTopicLink(const QUrl &url);
    void updateBackButton();

    QPointer<QWidget> owner;
    HelpFile file;
    QString current;
    QStringList history;
    bool placed = false;
};
