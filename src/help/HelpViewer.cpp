// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpViewer.h"

#include "platform/Modal.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// Shows one topic at a time, with a keyword search beside it and a way back. Every page goes
// through open(), which records the page being left, sets the text and updates the Back button. In
// the search, typed text fills the keyword list, its current row fills the topic list, and
// showChosenTopic() opens the current entry there. The history and the current page hold ids, not
// pointers, and are cleared when setHelpFile() brings in different contents. A caller sets the
// file, chooses a page and then calls present().
const QString HelpViewer::HelpOnHelpId = QStringLiteral(":how-to-use-help");

namespace {

// The viewer's own instructions; they do not depend on the help file.
QString helpOnHelpHtml()
{
    // The Alt keys named here repeat the '&' letters of the captions in the constructor, so the
    // two have to change together.
    return QStringLiteral(
        "<h2>How to Use Help</h2>"
        "<p>The help window shows one topic at a time. Words that are underlined and "
        "coloured are links: click one, or move to it with Tab and press Enter, to go to "
        "the topic it names.</p>"
        "<h3>The buttons</h3>"
        "<ul>"
        "<li><b>Contents</b> (Alt+C) shows the list of all topics of the help file.</li>"
        "<li><b>Search</b> (Alt+S) opens the keyword search beside the text, or closes it "
        "again.</li>"
        "<li><b>Back</b> (Alt+B or Alt+Left) returns to the topic you saw before, one step "
        "at a time, back to the first topic you looked at.</li>"
        "<li><b>How to Use Help</b> (Alt+H) shows this page.</li>"
        "</ul>"
        "<h3>Searching by keyword</h3>"
        "<p>Type the beginning of a word into the field above the keyword list: the list "
        "keeps only the keywords that have a word beginning with what you typed. Use the "
        "Up and Down keys to move through the list, then press Enter, click the keyword or "
        "press <b>Show</b> to see its topic. When several topics share a keyword, the list "
        "of topics below names each of them; choose one to show it.</p>"
        "<h3>Help from the program</h3>"
        "<p>The Help button of each dialog opens the topic about that dialog, and the Help "
        "menu of the main window opens the contents, the search and this page. The help "
        "window stays open beside the program while you go on working; press Esc or close "
        "it when you are done.</p>");
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // The shortcut mark would otherwise be part of the name: "Sho&w" becomes "Show".
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    button->setAutoDefault(false);
    return button;
}

// Returns the widget with its own type, so that it can be made, named and assigned in one
// expression.
template<typename Widget>
Widget *named(Widget *widget, const char *name, const QString &accessibleName)
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

} // namespace

HelpViewer::HelpViewer(QWidget *owner) : QWidget(nullptr, Qt::Window), owner(owner)
{
    // Left open, it does not keep the program running once the frame has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    Modal::keepBesideDialogs(this);
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(tr("Kromark Help"));
    resize(620, 480);

    contentsButton = makeButton(this, "contentsButton", tr("&Contents"));
    searchButton = makeButton(this, "searchButton", tr("&Search"));
    searchButton->setCheckable(true);
    backButton = makeButton(this, "backButton", tr("&Back"));
    howToUseButton = makeButton(this, "howToUseButton", tr("&How to Use Help"));

    searchPanel = named(new QWidget(this), "searchPanel", tr("Keyword search"));
    keywordEdit = named(new QLineEdit(searchPanel), "keywordEdit", tr("Keyword"));
    keywordEdit->setClearButtonEnabled(true);
    keywordList = named(new QListWidget(searchPanel), "keywordList", tr("Keywords"));
    topicList = named(new QListWidget(searchPanel), "topicList", tr("Topics found"));
    showButton = makeButton(searchPanel, "showButton", tr("Sho&w"));
    auto *keywordLabel = new QLabel(tr("&Type a keyword:"), searchPanel);
    keywordLabel->setBuddy(keywordEdit);
    auto *topicLabel = new QLabel(tr("T&opics found:"), searchPanel);
    topicLabel->setBuddy(topicList);

    auto *searchLayout = new QVBoxLayout(searchPanel);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addWidget(keywordLabel);
    searchLayout->addWidget(keywordEdit);
    // The stretch factors share the spare height three to one between the keywords and the topics.
    searchLayout->addWidget(keywordList, 3);
    searchLayout->addWidget(topicLabel);
    searchLayout->addWidget(topicList, 1);
    searchLayout->addWidget(showButton, 0, Qt::AlignRight);
    // Hidden explicitly, or it would appear with the window while the Search button is still
    // unchecked.
    searchPanel->hide();

    topicText = named(new QTextBrowser(this), "topicText", tr("Topic text"));
    // Links between topics are followed here, so that they go through the back history.
    topicText->setOpenLinks(false);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(searchPanel);
    splitter->addWidget(topicText);
    // Index 1 is the topic text: it takes the width gained when the window grows, while the search
    // panel keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 210, 410 });

    auto *buttons = new QHBoxLayout;
    for (auto *button : { contentsButton, searchButton, backButton, howToUseButton })
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    // Each pair begins with the widget that ended the one before, which makes a single chain from
    // the buttons through the search panel to the text. A new widget has to be linked in on both
    // sides.
    setTabOrder(contentsButton, searchButton);
    setTabOrder(searchButton, backButton);
    setTabOrder(backButton, howToUseButton);
    setTabOrder(howToUseButton, keywordEdit);
    setTabOrder(keywordEdit, keywordList);
    setTabOrder(keywordList, topicList);
    setTabOrder(topicList, showButton);
    setTabOrder(showButton, topicText);

    auto *backAction = new QAction(this);
    backAction->setShortcut(QKeySequence::Back);
    connect(backAction, &QAction::triggered, this, &HelpViewer::goBack);
    // The shortcut works only once the action is added to a widget; having the window as its
    // parent is not enough.
    addAction(backAction);
    auto *closeAction = new QAction(this);
    closeAction->setShortcut(Qt::Key_Escape);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    connect(contentsButton, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(searchButton, &QPushButton::clicked, this, &HelpViewer::toggleSearchPanel);
    connect(backButton, &QPushButton::clicked, this, &HelpViewer::goBack);
    connect(howToUseButton, &QPushButton::clicked, this, &HelpViewer::showHelpOnHelp);
    connect(showButton, &QPushButton::clicked, this, &HelpViewer::showChosenTopic);
    connect(keywordEdit, &QLineEdit::textChanged, this, &HelpViewer::listMatchingKeywords);
    connect(keywordEdit, &QLineEdit::returnPressed, this, &HelpViewer::showChosenTopic);
    connect(keywordList, &QListWidget::currentRowChanged, this, &HelpViewer::listKeywordTopics);
    // One mouse action can send both itemClicked and itemActivated. The second call opens the page
    // already shown, which adds nothing to the history.
    connect(keywordList, &QListWidget::itemClicked, this, &HelpViewer::showChosenTopic);
    connect(keywordList, &QListWidget::itemActivated, this, &HelpViewer::showChosenTopic);
    connect(topicList, &QListWidget::itemClicked, this, &HelpViewer::showChosenTopic);
    connect(topicList, &QListWidget::itemActivated, this, &HelpViewer::showChosenTopic);
    connect(topicText, &QTextBrowser::anchorClicked, this, &HelpViewer::followTopicLink);
    // The arrow keys in the keyword field move through the keyword list, as in a combo box.
    keywordEdit->installEventFilter(this);

    updateBackButton();
}

void HelpViewer::setHelpFile(HelpFile newFile)
{
    // The service passes the file in at every request, so without this test each one would wipe
    // the history and the page being read.
    if (newFile == file)
        return;
    file = std::move(newFile);
    // The old ids may not exist in the new file. The page stays blank until the caller opens one,
    // and the empty current tells showSearch() that nothing is shown.
    history.clear();
    current.clear();
    topicText->clear();
    listMatchingKeywords(keywordEdit->text());
    updateBackButton();
}

void HelpViewer::showContents()
{
    if (const HelpTopic *contents = file.contents())
        open(contents->id, true);
}

// A number that no topic claims leads to the contents instead of leaving the page as it was.
void HelpViewer::showContext(int context)
{
    if (const HelpTopic *topic = file.topicForContext(context))
        open(topic->id, true);
    else
        showContents();
}

void HelpViewer::showSearch(const QString &key)
{
    searchButton->setChecked(true);
    // setChecked() does not send clicked, so toggleSearchPanel() does not run and the panel is
    // shown here.
    searchPanel->show();
    // setText() sends textChanged only for a different text, so an equal key has to refresh the
    // list and its first row directly.
    if (keywordEdit->text() == key)
        listMatchingKeywords(key);
    else
        keywordEdit->setText(key);
    // A key with matches opens the first topic of the first keyword. An empty key, or one without
    // a match, keeps the current page, and the contents fill in only when there is none.
    if (!key.trimmed().isEmpty() && keywordList->count() > 0)
        showChosenTopic();
    else if (current.isEmpty())
        showContents();
    keywordEdit->setFocus();
    // With the text selected, the next typing replaces it.
    keywordEdit->selectAll();
}

void HelpViewer::showHelpOnHelp()
{
    open(HelpOnHelpId, true);
}

bool HelpViewer::showTopic(const QString &id)
{
    return open(id, true);
}

void HelpViewer::goBack()
{
    if (history.isEmpty())
        return;
    // The page being left is not remembered; otherwise Back would only swap the last two pages.
    open(history.takeLast(), false);
}

// Returns false for an unknown id and leaves page and history as they were. From page "a", opening
// "b" makes the history "a"; Back then shows "a" with the history empty.
bool HelpViewer::open(const QString &id, bool remember)
{
    QString html;
    // The colon in this id is not allowed in the ids of a help file, so no topic can take the
    // place of the built-in page.
    if (id == HelpOnHelpId) {
        html = helpOnHelpHtml();
    } else if (const HelpTopic *topic = file.topic(id)) {
        html = topicHtml(*topic, file);
    } else {
        return false;
    }
    // Opening the current page again renders it anew but adds no step, so Back never seems to do
    // nothing.
    if (remember && !current.isEmpty() && current != id)
        history.append(current);
    current = id;
    topicText->setHtml(html);
    updateBackButton();
    return true;
}

void HelpViewer::present()
{
    // The owner's screen sets the limits, so the viewer comes up where the program is.
    const QScreen *screen = owner ? owner->screen() : this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // The frame of the window manager counts, so that the title bar and its close box show.
    // Until the viewer has been shown it has none yet; the owner's is the best guess.
    const QRect frame = frameGeometry();
    QSize decoration = frame.size() - size();
    if (decoration.isNull() && owner)
        decoration = owner->window()->frameGeometry().size() - owner->window()->size();
    QPoint at = frame.topLeft();
    // Only the first call chooses a place; later ones keep the position the window has, apart from
    // the limits below.
    if (!placed) {
        placed = true;
        // Beside the owner's window, so that the program stays in view while help is read.
        at = available.topLeft();
        if (owner)
            at = QPoint(owner->window()->frameGeometry().right() + 8,
                        owner->window()->frameGeometry().top());
    }
    // right() is the last pixel inside, hence the + 1. With a right edge of 1919, a width of 620
    // and 2 for the decoration, x can be at most 1298, so a start at 1508 moves back to 1298.
    if (available.isValid()) {
        at.setX(
            qBound(available.left(), at.x(), available.right() + 1 - width() - decoration.width()));
        at.setY(qBound(available.top(), at.y(),
                       available.bottom() + 1 - height() - decoration.height()));
    }
    move(at);
    show();
    // show() does nothing for a viewer that is already open, so it is also brought to the front
    // and made active.
    raise();
    activateWindow();
}

bool HelpViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == keywordEdit && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list moves its row while the focus stays in the field, so typing can go on.
            // Returning true keeps the key from the field itself.
            QCoreApplication::sendEvent(keywordList, event);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpViewer::toggleSearchPanel()
{
    // A click has already switched the button when this runs, so its state is the one wanted.
    searchPanel->setVisible(searchButton->isChecked());
    if (searchButton->isChecked())
        keywordEdit->setFocus();
}

void HelpViewer::showChosenTopic()
{
    // With no keyword matched the topic list has no current item, and Enter or Show does nothing.
    if (const QListWidgetItem *item = topicList->currentItem())
        open(item->data(Qt::UserRole).toString(), true);
}

void HelpViewer::listMatchingKeywords(const QString &text)
{
    keywordList->clear();
    keywordList->addItems(matchingKeywords(file.keywords(), text));
    // Making the first row current runs listKeywordTopics(), so Enter has a topic to open right
    // after typing.
    if (keywordList->count() > 0)
        keywordList->setCurrentRow(0);
}

void HelpViewer::listKeywordTopics()
{
    // Cleared before the test, so that no topics of an earlier keyword remain when none is
    // current.
    topicList->clear();
    const QListWidgetItem *keyword = keywordList->currentItem();
    if (!keyword)
        return;
    for (const HelpTopic *topic : file.topicsForKeyword(keyword->text())) {
        auto *item = new QListWidgetItem(topic->title, topicList);
        // The id goes with the entry because two topics may have the same title.
        item->setData(Qt::UserRole, topic->id);
    }
    // showChosenTopic() reads the current row here even when a keyword was clicked. The change
    // alone opens no page.
    topicList->setCurrentRow(0);
}

void HelpViewer::followTopicLink(const QUrl &url)
{
    // "topic:headings" splits into the scheme "topic" and the path "headings"; links with another
    // scheme are ignored.
    if (url.scheme() == TopicLinkScheme)
        open(url.path(), true);
}

// Has to run after each change to the history, as open() and setHelpFile() do.
void HelpViewer::updateBackButton()
{
    backButton->setEnabled(!history.isEmpty());
}
