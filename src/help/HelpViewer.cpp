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

const QString HelpViewer::HelpOnHelpId = QStringLiteral(":how-to-use-help");

namespace {

// The viewer's own instructions; they do not depend on the help file.
QString helpOnHelpHtml()
{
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
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    button->setAutoDefault(false);
    return button;
}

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
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Kromark Help"));
    resize(620, 480);

    ContentsBtn = makeButton(this, "ContentsBtn", tr("&Contents"));
    SearchBtn = makeButton(this, "SearchBtn", tr("&Search"));
    SearchBtn->setCheckable(true);
    BackBtn = makeButton(this, "BackBtn", tr("&Back"));
    HowToUseBtn = makeButton(this, "HowToUseBtn", tr("&How to Use Help"));

    SearchPanel = named(new QWidget(this), "SearchPanel", tr("Keyword search"));
    KeywordEdit = named(new QLineEdit(SearchPanel), "KeywordEdit", tr("Keyword"));
    KeywordEdit->setClearButtonEnabled(true);
    KeywordList = named(new QListWidget(SearchPanel), "KeywordList", tr("Keywords"));
    TopicList = named(new QListWidget(SearchPanel), "TopicList", tr("Topics found"));
    ShowBtn = makeButton(SearchPanel, "ShowBtn", tr("Sho&w"));
    auto *keywordLabel = new QLabel(tr("&Type a keyword:"), SearchPanel);
    keywordLabel->setBuddy(KeywordEdit);
    auto *topicLabel = new QLabel(tr("T&opics found:"), SearchPanel);
    topicLabel->setBuddy(TopicList);

    auto *searchLayout = new QVBoxLayout(SearchPanel);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addWidget(keywordLabel);
    searchLayout->addWidget(KeywordEdit);
    searchLayout->addWidget(KeywordList, 3);
    searchLayout->addWidget(topicLabel);
    searchLayout->addWidget(TopicList, 1);
    searchLayout->addWidget(ShowBtn, 0, Qt::AlignRight);
    SearchPanel->hide();

    TopicText = named(new QTextBrowser(this), "TopicText", tr("Topic text"));
    // Links between topics are followed here, so that they go through the back history.
    TopicText->setOpenLinks(false);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("HelpSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(SearchPanel);
    splitter->addWidget(TopicText);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 210, 410 });

    auto *buttons = new QHBoxLayout;
    for (auto *button : { ContentsBtn, SearchBtn, BackBtn, HowToUseBtn })
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    setTabOrder(ContentsBtn, SearchBtn);
    setTabOrder(SearchBtn, BackBtn);
    setTabOrder(BackBtn, HowToUseBtn);
    setTabOrder(HowToUseBtn, KeywordEdit);
    setTabOrder(KeywordEdit, KeywordList);
    setTabOrder(KeywordList, TopicList);
    setTabOrder(TopicList, ShowBtn);
    setTabOrder(ShowBtn, TopicText);

    auto *backAction = new QAction(this);
    backAction->setShortcut(QKeySequence::Back);
    connect(backAction, &QAction::triggered, this, &HelpViewer::goBack);
    addAction(backAction);
    auto *closeAction = new QAction(this);
    closeAction->setShortcut(Qt::Key_Escape);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    connect(ContentsBtn, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(SearchBtn, &QPushButton::clicked, this, &HelpViewer::SearchBtnClick);
    connect(BackBtn, &QPushButton::clicked, this, &HelpViewer::goBack);
    connect(HowToUseBtn, &QPushButton::clicked, this, &HelpViewer::showHelpOnHelp);
    connect(ShowBtn, &QPushButton::clicked, this, &HelpViewer::ShowBtnClick);
    connect(KeywordEdit, &QLineEdit::textChanged, this, &HelpViewer::KeywordEditChange);
    connect(KeywordEdit, &QLineEdit::returnPressed, this, &HelpViewer::ShowBtnClick);
    connect(KeywordList, &QListWidget::currentRowChanged, this, &HelpViewer::KeywordListChange);
    connect(KeywordList, &QListWidget::itemClicked, this, &HelpViewer::ShowBtnClick);
    connect(KeywordList, &QListWidget::itemActivated, this, &HelpViewer::ShowBtnClick);
    connect(TopicList, &QListWidget::itemClicked, this, &HelpViewer::ShowBtnClick);
    connect(TopicList, &QListWidget::itemActivated, this, &HelpViewer::ShowBtnClick);
    connect(TopicText, &QTextBrowser::anchorClicked, this, &HelpViewer::TopicTextAnchorClick);
    // The arrow keys in the keyword field move through the keyword list, as in a combo box.
    KeywordEdit->installEventFilter(this);

    updateBackBtn();
}

void HelpViewer::setHelpFile(HelpFile newFile)
{
    if (newFile == file)
        return;
    file = std::move(newFile);
    history.clear();
    current.clear();
    TopicText->clear();
    KeywordEditChange(KeywordEdit->text());
    updateBackBtn();
}

void HelpViewer::showContents()
{
    if (const HelpTopic *contents = file.contents())
        open(contents->id, true);
}

void HelpViewer::showContext(int context)
{
    if (const HelpTopic *topic = file.topicForContext(context))
        open(topic->id, true);
    else
        showContents();
}

void HelpViewer::showSearch(const QString &key)
{
    SearchBtn->setChecked(true);
    SearchPanel->show();
    if (KeywordEdit->text() == key)
        KeywordEditChange(key);
    else
        KeywordEdit->setText(key);
    if (!key.trimmed().isEmpty() && KeywordList->count() > 0)
        ShowBtnClick();
    else if (current.isEmpty())
        showContents();
    KeywordEdit->setFocus();
    KeywordEdit->selectAll();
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
    open(history.takeLast(), false);
}

bool HelpViewer::open(const QString &id, bool remember)
{
    QString html;
    if (id == HelpOnHelpId) {
        html = helpOnHelpHtml();
    } else if (const HelpTopic *topic = file.topic(id)) {
        html = topicHtml(*topic, file);
    } else {
        return false;
    }
    if (remember && !current.isEmpty() && current != id)
        history.append(current);
    current = id;
    TopicText->setHtml(html);
    updateBackBtn();
    return true;
}

void HelpViewer::present()
{
    const QScreen *screen = owner ? owner->screen() : this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // The frame of the window manager counts, so that the title bar and its close box show.
    // Until the viewer has been shown it has none yet; the owner's is the best guess.
    const QRect frame = frameGeometry();
    QSize decoration = frame.size() - size();
    if (decoration.isNull() && owner)
        decoration = owner->window()->frameGeometry().size() - owner->window()->size();
    QPoint at = frame.topLeft();
    if (!placed) {
        placed = true;
        // Beside the owner's window, so that the program stays in view while help is read.
        at = available.topLeft();
        if (owner)
            at = QPoint(owner->window()->frameGeometry().right() + 8,
                        owner->window()->frameGeometry().top());
    }
    if (available.isValid()) {
        at.setX(
            qBound(available.left(), at.x(), available.right() + 1 - width() - decoration.width()));
        at.setY(qBound(available.top(), at.y(),
                       available.bottom() + 1 - height() - decoration.height()));
    }
    move(at);
    show();
    raise();
    activateWindow();
}

bool HelpViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == KeywordEdit && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(KeywordList, event);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpViewer::SearchBtnClick()
{
    SearchPanel->setVisible(SearchBtn->isChecked());
    if (SearchBtn->isChecked())
        KeywordEdit->setFocus();
}

void HelpViewer::ShowBtnClick()
{
    if (const QListWidgetItem *item = TopicList->currentItem())
        open(item->data(Qt::UserRole).toString(), true);
}

void HelpViewer::KeywordEditChange(const QString &text)
{
    KeywordList->clear();
    KeywordList->addItems(matchingKeywords(file.keywords(), text));
    if (KeywordList->count() > 0)
        KeywordList->setCurrentRow(0);
}

void HelpViewer::KeywordListChange()
{
    TopicList->clear();
    const QListWidgetItem *keyword = KeywordList->currentItem();
    if (!keyword)
        return;
    for (const HelpTopic *topic : file.topicsForKeyword(keyword->text())) {
        auto *item = new QListWidgetItem(topic->title, TopicList);
        item->setData(Qt::UserRole, topic->id);
    }
    TopicList->setCurrentRow(0);
}

void HelpViewer::TopicTextAnchorClick(const QUrl &url)
{
    if (url.scheme() == TopicLinkScheme)
        open(url.path(), true);
}

void HelpViewer::updateBackBtn()
{
    BackBtn->setEnabled(!history.isEmpty());
}
