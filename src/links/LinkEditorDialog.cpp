#include "links/LinkEditorDialog.h"

#include "help/Help.h"
#include "links/History.h"
#include "links/LocalAnchorsDialog.h"
#include "links/OtherServiceDialog.h"
#include "markup/Wrap.h"
#include "pages/FileCommands.h"
#include "pages/PageWindow.h"
#include "pages/RelativeReference.h"
#include "platform/DialogButtons.h"
#include "platform/FieldColours.h"
#include "platform/Memo.h"
#include "platform/Modal.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LinkEditorDialog *LinkEditDlg = nullptr;

namespace {

QLineEdit *makeEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

LinkEditorDialog::LinkEditorDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LinkEditDlg"));
    setWindowTitle(QStringLiteral("Link Editor"));

    TypeGroup = new RadioGroup(this);
    TypeGroup->setObjectName(QStringLiteral("TypeGroup"));
    TypeGroup->setTitle(QStringLiteral("Type"));
    TypeGroup->setItems({ QStringLiteral("WWW Link"), QStringLiteral("File"),
                          QStringLiteral("Local Anchor"), QStringLiteral("Send Email"),
                          QStringLiteral("Other Service") });
    TypeGroup->setItemIndex(0);
    connect(TypeGroup, &RadioGroup::itemClicked, this, &LinkEditorDialog::TypeGroupClick);

    ServerGroup = new QGroupBox(QStringLiteral("Server"), this);
    ServerGroup->setObjectName(QStringLiteral("ServerGroup"));
    ServerNameCombo = makeHistoryCombo(ServerGroup, QStringLiteral("ServerNameCombo"));
    ServerNameCombo->setAccessibleName(QStringLiteral("Server"));
    connect(ServerNameCombo, &QComboBox::editTextChanged, this,
            &LinkEditorDialog::UpdateFullAddress);
    LocalCheck = new QCheckBox(QStringLiteral("Local To My Hard Disk"), ServerGroup);
    LocalCheck->setObjectName(QStringLiteral("LocalCheck"));
    connect(LocalCheck, &QCheckBox::toggled, this, &LinkEditorDialog::LocalCheckClick);
    auto *serverLayout = new QVBoxLayout(ServerGroup);
    serverLayout->addWidget(ServerNameCombo);
    serverLayout->addWidget(LocalCheck);

    PathGroup = new QGroupBox(QStringLiteral("Path"), this);
    PathGroup->setObjectName(QStringLiteral("PathGroup"));
    PathEdit = makeEdit(PathGroup, QStringLiteral("PathEdit"));
    PathEdit->setAccessibleName(QStringLiteral("Path"));
    PathEdit->installEventFilter(this);
    connect(PathEdit, &QLineEdit::textChanged, this, &LinkEditorDialog::UpdateFullAddress);
    FileNameEdit = makeEdit(PathGroup, QStringLiteral("FileNameEdit"));
    connect(FileNameEdit, &QLineEdit::textChanged, this, &LinkEditorDialog::UpdateFullAddress);
    auto *fileNameLabel = new QLabel(QStringLiteral("File Name:"), PathGroup);
    fileNameLabel->setObjectName(QStringLiteral("FileNameLabel"));
    fileNameLabel->setBuddy(FileNameEdit);
    BrowseBut = new QPushButton(QStringLiteral("Browse"), PathGroup);
    BrowseBut->setObjectName(QStringLiteral("BrowseBut"));
    BrowseBut->setAutoDefault(false);
    connect(BrowseBut, &QPushButton::clicked, this, &LinkEditorDialog::BrowseButClick);
    auto *pathLayout = new QGridLayout(PathGroup);
    pathLayout->addWidget(PathEdit, 0, 0, 1, 3);
    pathLayout->addWidget(fileNameLabel, 1, 0);
    pathLayout->addWidget(FileNameEdit, 1, 1);
    pathLayout->addWidget(BrowseBut, 1, 2);
    pathLayout->setColumnStretch(1, 1);

    EmailGroup = new QGroupBox(QStringLiteral("Email Address"), this);
    EmailGroup->setObjectName(QStringLiteral("EmailGroup"));
    EmailCombo = makeHistoryCombo(EmailGroup, QStringLiteral("EmailCombo"));
    EmailCombo->setAccessibleName(QStringLiteral("Email Address"));
    connect(EmailCombo, &QComboBox::editTextChanged, this, &LinkEditorDialog::UpdateEmailAddress);
    auto *emailLayout = new QVBoxLayout(EmailGroup);
    emailLayout->addWidget(EmailCombo);

    FullAddressEdit = makeHistoryCombo(this, QStringLiteral("FullAddressEdit"));
    auto *fullAddressLabel = new QLabel(QStringLiteral("Full Address:"), this);
    fullAddressLabel->setObjectName(QStringLiteral("FullAddressLabel"));
    fullAddressLabel->setBuddy(FullAddressEdit);

    const DialogButtons buttons
        = makeDialogButtons(this, QStringLiteral("NewBitBtn2"), QStringLiteral("NewBitBtn3"),
                            HelpButtonLook::Plain, [this] { NewBitBtn2Click(); });
    NewBitBtn2 = buttons.ok;
    NewBitBtn3 = buttons.cancel;
    HelpBtn = buttons.help;
    connect(HelpBtn, &QPushButton::clicked, this, &LinkEditorDialog::HelpBtnClick);

    auto *fields = new QVBoxLayout;
    fields->addWidget(ServerGroup);
    fields->addWidget(PathGroup);
    fields->addWidget(EmailGroup);
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(NewBitBtn2);
    buttonColumn->addWidget(NewBitBtn3);
    buttonColumn->addWidget(HelpBtn);
    buttonColumn->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(TypeGroup, 0, Qt::AlignTop);
    top->addLayout(fields, 1);
    top->addLayout(buttonColumn);
    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(fullAddressLabel);
    addressRow->addWidget(FullAddressEdit, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(addressRow);
    setMinimumWidth(560);

    // The "WWW Link" state the dialog first shows in.
    EmailGroup->setEnabled(false);
    BrowseBut->setEnabled(false);
    recolourFields();
}

void LinkEditorDialog::setPage(PageWindow *page)
{
    linkedPage = page;
}

LinkType LinkEditorDialog::type() const
{
    return LinkType(TypeGroup->itemIndex());
}

void LinkEditorDialog::makeOpenDialog(const QString &directory)
{
    openFileDialog = new QFileDialog(this);
    openFileDialog->setObjectName(QStringLiteral("OpenDialog"));
    openFileDialog->setOption(QFileDialog::DontUseNativeDialog);
    openFileDialog->setOption(QFileDialog::HideNameFilterDetails);
    openFileDialog->setAcceptMode(QFileDialog::AcceptOpen);
    openFileDialog->setFileMode(QFileDialog::ExistingFile);
    openFileDialog->setWindowTitle(QStringLiteral("Open"));
    const QStringList filters { QStringLiteral("All Files (*)"),
                                QStringLiteral("HTML Pages (*.htm)"),
                                QStringLiteral("Documents (*.txt *.doc)") };
    openFileDialog->setNameFilters(filters);
    openFileDialog->selectNameFilter(filters.at(1));
    openFileDialog->setDirectory(directory);
}

// Runs each time the dialog is shown, not when it gets the focus back from a dialog of its
// own, which would wipe the address the user is completing.
void LinkEditorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

bool LinkEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PathEdit && event->type() == QEvent::FocusOut) {
        // Only focus moving on within the dialog leaves the field; switching to another
        // window or opening the field's menu does not.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            PathEditExit();
    }
    return QDialog::eventFilter(watched, event);
}

// Types whose address is typed into the full-address box after a fixed start (a local
// anchor, news, telnet) keep what it shows; e-mail recomposes its "mailto:" address.
void LinkEditorDialog::FormActivate()
{
    switch (type()) {
    case LinkType::LocalAnchor:
        return;
    case LinkType::SendEmail:
        UpdateEmailAddress();
        return;
    case LinkType::OtherService: {
        const QString prefix = ServicePrefix(*OtherServiceDlg);
        if (prefix == u"news:" || prefix == u"telnet://")
            return;
        break;
    }
    case LinkType::WWW:
    case LinkType::File:
        break;
    }
    UpdateFullAddress();
}

void LinkEditorDialog::TypeGroupClick()
{
    switch (type()) {
    case LinkType::WWW:
        SetWWWMode();
        break;
    case LinkType::File:
        SetFileMode();
        break;
    case LinkType::SendEmail:
        SetEmailMode();
        break;
    case LinkType::LocalAnchor:
        LocalAnchorDlg->setPage(linkedPage);
        SetAnchorMode(Modal::exec(LocalAnchorDlg));
        break;
    case LinkType::OtherService:
        Modal::exec(OtherServiceDlg);
        SetServiceMode();
        break;
    }
}

void LinkEditorDialog::setFullAddress(const QString &address)
{
    FullAddressEdit->setEditText(address);
}

void LinkEditorDialog::UpdateFullAddress()
{
    // The server counts only while its box itself is enabled, whatever its group's state.
    const QString server
        = ServerNameCombo->isEnabledTo(ServerGroup) ? ServerNameCombo->currentText() : QString();
    setFullAddress(
        FullAddress(AddressPrefix(type(), LocalCheck->isChecked(), ServicePrefix(*OtherServiceDlg)),
                    server, PathEdit->text(), FileNameEdit->text()));
}

void LinkEditorDialog::UpdateEmailAddress()
{
    setFullAddress(QStringLiteral("mailto:") + EmailCombo->currentText());
}

void LinkEditorDialog::applyLocalCheck()
{
    const bool local = LocalCheck->isChecked();
    BrowseBut->setEnabled(local);
    ServerNameCombo->setEnabled(!local);
    recolourFields();
}

void LinkEditorDialog::LocalCheckClick()
{
    applyLocalCheck();
    UpdateFullAddress();
}

void LinkEditorDialog::PathEditExit()
{
    const QString path = PathEdit->text();
    if (path.isEmpty())
        return;
    PathEdit->setText(PathFieldText(path));
    UpdateFullAddress();
}

void LinkEditorDialog::BrowseButClick()
{
    // The page's directory is taken as it is now, before the file dialog can change it.
    const QString pagePath = linkedPage
        ? FileCommands::pageFullPath(*linkedPage)
        : QDir::currentPath() + FilePaths::separator(FilePaths::hostStyle());
    if (!openFileDialog)
        makeOpenDialog(FilePaths::directoryForDialog(pagePath));
    if (Modal::exec(openFileDialog) != QDialog::Accepted)
        return;
    const QString chosen = openFileDialog->selectedFiles().value(0);
    if (chosen.isEmpty())
        return;
    const LinkTarget target = linkEditorReference(pagePath, chosen);
    PathEdit->setText(target.directory);
    FileNameEdit->setText(target.fileName);
}

void LinkEditorDialog::NewBitBtn2Click()
{
    if (type() != LinkType::WWW)
        return;
    setHistory(*ServerNameCombo,
               WithPromoted(history(*ServerNameCombo), ServerNameCombo->currentText()));
    setFullAddress(WithHtmlEnding(FullAddressEdit->currentText()));
    setHistory(*FullAddressEdit,
               WithPromoted(history(*FullAddressEdit), FullAddressEdit->currentText()));
}

void LinkEditorDialog::HelpBtnClick()
{
    requestHelp(HelpCommand::Context, 13);
}

void LinkEditorDialog::recolourFields()
{
    for (QWidget *field :
         { static_cast<QWidget *>(ServerNameCombo), static_cast<QWidget *>(PathEdit),
           static_cast<QWidget *>(FileNameEdit), static_cast<QWidget *>(EmailCombo) })
        applyFieldColour(field);
}

// Clearing or setting the check box runs its handler when its state changes; the state the
// box stands for is applied either way, so the server box and Browse always match it.
void LinkEditorDialog::setLocal(bool local)
{
    EmailGroup->setEnabled(false);
    ServerGroup->setEnabled(true);
    PathGroup->setEnabled(true);
    LocalCheck->setChecked(local);
    applyLocalCheck();
    UpdateFullAddress();
}

void LinkEditorDialog::SetWWWMode()
{
    setLocal(false);
}

void LinkEditorDialog::SetFileMode()
{
    setLocal(true);
}

void LinkEditorDialog::SetEmailMode()
{
    EmailGroup->setEnabled(true);
    ServerGroup->setEnabled(false);
    PathGroup->setEnabled(false);
    BrowseBut->setEnabled(false);
    recolourFields();
    UpdateEmailAddress();
}

// The address is typed into the full-address box alone.
void LinkEditorDialog::disableAllGroups()
{
    SetEmailMode();
    EmailGroup->setEnabled(false);
    recolourFields();
}

void LinkEditorDialog::SetAnchorMode(int localAnchorResult)
{
    disableAllGroups();
    const QString name
        = localAnchorResult == QDialog::Accepted && LocalAnchorDlg->AnchorList->count() > 0
        ? LocalAnchorDlg->selectedAnchor()
        : QString();
    setFullAddress(u'#' + name);
}

void LinkEditorDialog::SetServiceMode()
{
    const QString prefix = ServicePrefix(*OtherServiceDlg);
    if (prefix == u"news:") {
        disableAllGroups();
        setFullAddress(prefix);
    } else if (prefix == u"telnet://") {
        // The host is typed into the full-address box; the e-mail box has no part in it.
        PathGroup->setEnabled(false);
        EmailGroup->setEnabled(false);
        recolourFields();
        setFullAddress(prefix);
    } else {
        SetWWWMode();
    }
}

void MakeLink1(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    if (page.memo->selectionLength() <= 0)
        return;
    LinkEditDlg->setPage(&page);
    if (Modal::exec(LinkEditDlg) != QDialog::Accepted)
        return;
    const QString address = LinkEditDlg->FullAddressEdit->currentText();
    if (address.isEmpty())
        return;
    wrapSelection(page,
                  QStringLiteral("<A HREF=\"") + escapeAttribute(address) + QStringLiteral("\">"),
                  QStringLiteral("</A>"));
    promoteMenuItem(page, command);
}
