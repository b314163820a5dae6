// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkEditorDialog.h"

#include "help/Help.h"
#include "links/History.h"
#include "links/LocalAnchorsDialog.h"
#include "links/OtherServiceDialog.h"
#include "markup/Wrap.h"
#include "pages/FileCommands.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "pages/RelativeReference.h"
#include "platform/DialogButtons.h"
#include "platform/DialogSet.h"
#include "platform/ExistingFileDialog.h"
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
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QLineEdit *makeEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// The dialogs the link editor opens belong to the frame of the page it is prepared for.
template<typename Dialog> Dialog *dialogOf(PageWindow *page)
{
    // Null without a page, so each caller has to test the result before using it.
    return page ? &page->host().dialogs().get<Dialog>() : nullptr;
}

} // namespace

LinkEditorDialog::LinkEditorDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("linkEditorDialog"));
    setWindowTitle(tr("Link Editor"));

    typeGroup = new RadioGroup(this);
    typeGroup->setObjectName(QStringLiteral("typeGroup"));
    typeGroup->setTitle(tr("Type"));
    // The captions must stay in the order of LinkType, because type() casts the row index straight
    // to that enum.
    typeGroup->setItems(
        { tr("WWW Link"), tr("File"), tr("Local Anchor"), tr("Send Email"), tr("Other Service") });
    typeGroup->setItemIndex(0);
    connect(typeGroup, &RadioGroup::itemClicked, this, &LinkEditorDialog::applyChosenType);

    serverGroup = new QGroupBox(tr("Server"), this);
    serverGroup->setObjectName(QStringLiteral("serverGroup"));
    serverCombo = makeHistoryCombo(serverGroup, QStringLiteral("serverCombo"));
    serverCombo->setAccessibleName(tr("Server"));
    // Typing in the server, path or file name field rebuilds the full address at once, replacing
    // anything typed into that box by hand.
    connect(serverCombo, &QComboBox::editTextChanged, this, &LinkEditorDialog::composeAddress);
    localCheck = new QCheckBox(tr("Local To My Hard Disk"), serverGroup);
    localCheck->setObjectName(QStringLiteral("localCheck"));
    connect(localCheck, &QCheckBox::toggled, this, &LinkEditorDialog::followLocalCheck);
    auto *serverLayout = new QVBoxLayout(serverGroup);
    serverLayout->addWidget(serverCombo);
    serverLayout->addWidget(localCheck);

    pathGroup = new QGroupBox(tr("Path"), this);
    pathGroup->setObjectName(QStringLiteral("pathGroup"));
    pathEdit = makeEdit(pathGroup, QStringLiteral("pathEdit"));
    pathEdit->setAccessibleName(tr("Path"));
    // Lets eventFilter see the path field lose the focus, which is when finishPath tidies the
    // path.
    pathEdit->installEventFilter(this);
    connect(pathEdit, &QLineEdit::textChanged, this, &LinkEditorDialog::composeAddress);
    fileNameEdit = makeEdit(pathGroup, QStringLiteral("fileNameEdit"));
    connect(fileNameEdit, &QLineEdit::textChanged, this, &LinkEditorDialog::composeAddress);
    auto *fileNameLabel = new QLabel(tr("File Name:"), pathGroup);
    fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    fileNameLabel->setBuddy(fileNameEdit);
    browseButton = new QPushButton(tr("Browse"), pathGroup);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    browseButton->setAutoDefault(false);
    connect(browseButton, &QPushButton::clicked, this, &LinkEditorDialog::browseForFile);
    auto *pathLayout = new QGridLayout(pathGroup);
    pathLayout->addWidget(pathEdit, 0, 0, 1, 3);
    pathLayout->addWidget(fileNameLabel, 1, 0);
    pathLayout->addWidget(fileNameEdit, 1, 1);
    pathLayout->addWidget(browseButton, 1, 2);
    pathLayout->setColumnStretch(1, 1);

    emailGroup = new QGroupBox(tr("Email Address"), this);
    emailGroup->setObjectName(QStringLiteral("emailGroup"));
    emailCombo = makeHistoryCombo(emailGroup, QStringLiteral("emailCombo"));
    emailCombo->setAccessibleName(tr("Email Address"));
    connect(emailCombo, &QComboBox::editTextChanged, this, &LinkEditorDialog::composeEmailAddress);
    auto *emailLayout = new QVBoxLayout(emailGroup);
    emailLayout->addWidget(emailCombo);

    fullAddressCombo = makeHistoryCombo(this, QStringLiteral("fullAddressCombo"));
    auto *fullAddressLabel = new QLabel(tr("Full Address:"), this);
    fullAddressLabel->setObjectName(QStringLiteral("fullAddressLabel"));
    fullAddressLabel->setBuddy(fullAddressCombo);

    // OK runs completeWebLink, so the ending and the histories are settled by the time makeLink
    // reads the address.
    const DialogButtons buttons
        = makeDialogButtons(this, QStringLiteral("okButton"), QStringLiteral("cancelButton"),
                            HelpButtonLook::Plain, [this] { completeWebLink(); });
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    helpButton = buttons.help;
    connect(helpButton, &QPushButton::clicked, this, &LinkEditorDialog::showHelp);

    auto *fields = new QVBoxLayout;
    fields->addWidget(serverGroup);
    fields->addWidget(pathGroup);
    fields->addWidget(emailGroup);
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(okButton);
    buttonColumn->addWidget(cancelButton);
    buttonColumn->addWidget(helpButton);
    buttonColumn->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(typeGroup, 0, Qt::AlignTop);
    top->addLayout(fields, 1);
    top->addLayout(buttonColumn);
    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(fullAddressLabel);
    addressRow->addWidget(fullAddressCombo, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(addressRow);
    setMinimumWidth(560);

    // The "WWW Link" state the dialog first shows in.
    emailGroup->setEnabled(false);
    // Browse follows the "Local To My Hard Disk" box, which starts unchecked.
    browseButton->setEnabled(false);
    recolourFields();
}

void LinkEditorDialog::setPage(PageWindow *page)
{
    linkedPage = page;
}

LinkType LinkEditorDialog::type() const
{
    return LinkType(typeGroup->itemIndex());
}

void LinkEditorDialog::makeBrowseDialog(const QString &directory)
{
    // Made at the first Browse and kept as a child of this dialog, so later runs use the same file
    // dialog.
    browseDialog = new ExistingFileDialog(this);
    browseDialog->setObjectName(QStringLiteral("browseDialog"));
    browseDialog->setOption(QFileDialog::HideNameFilterDetails);
    browseDialog->setWindowTitle(tr("Open"));
    const QStringList filters { tr("All Files (*)"), tr("HTML Pages (*.htm)"),
                                tr("Documents (*.txt *.doc)") };
    browseDialog->setNameFilters(filters);
    // Starts on the HTML filter, although "All Files" comes first in the list.
    browseDialog->selectNameFilter(filters.at(1));
    browseDialog->setDirectory(directory);
}

// Runs each time a command shows the dialog; not when it gets the focus back from a dialog
// of its own or the help viewer, nor when the window system shows it again after a minimise
// (a spontaneous show), which would wipe the address the user is completing.
void LinkEditorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        recomposeOnShow();
}

bool LinkEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pathEdit && event->type() == QEvent::FocusOut) {
        // Only focus moving on within the dialog leaves the field; switching to another
        // window or opening the field's menu does not.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            finishPath();
    }
    // The event is passed on in every case, so the field still handles its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

// Types whose address is typed into the full-address box after a fixed start (a local
// anchor, news, telnet) keep what it shows; e-mail recomposes its "mailto:" address.
void LinkEditorDialog::recomposeOnShow()
{
    // Decides whether a new show may rebuild the address. Returning leaves the box as it was;
    // breaking out of the switch ends in composeAddress, which builds it again from the fields.
    switch (type()) {
    case LinkType::LocalAnchor:
        return;
    case LinkType::SendEmail:
        composeEmailAddress();
        return;
    case LinkType::OtherService: {
        const QString prefix = servicePrefix();
        // Services with another prefix use the server and path fields, so their address can be
        // rebuilt from them.
        if (prefix == u"news:" || prefix == u"telnet://")
            return;
        break;
    }
    case LinkType::WWW:
    case LinkType::File:
        break;
    }
    composeAddress();
}

void LinkEditorDialog::applyChosenType()
{
    switch (type()) {
    case LinkType::WWW:
        showWebFields();
        break;
    case LinkType::File:
        showFileFields();
        break;
    case LinkType::SendEmail:
        showEmailFields();
        break;
    case LinkType::LocalAnchor:
        // The picker runs while the argument is evaluated, so the groups are switched off only
        // after it has closed.
        showAnchorAddress(pickLocalAnchor());
        break;
    case LinkType::OtherService:
        // The dialog's result is not consulted: showServiceFields reads the prefix the dialog
        // holds afterwards, whichever way it was closed.
        if (auto *services = dialogOf<OtherServiceDialog>(linkedPage))
            Modal::exec(services);
        showServiceFields();
        break;
    }
}

void LinkEditorDialog::setFullAddress(const QString &address)
{
    // Changes only the text in the box; the drop-down list grows in completeWebLink alone.
    fullAddressCombo->setEditText(address);
}

void LinkEditorDialog::composeAddress()
{
    // The server counts only while its box itself is enabled, whatever its group's state.
    const QString server
        = serverCombo->isEnabledTo(serverGroup) ? serverCombo->currentText() : QString();
    // The service prefix is passed for each type, but addressPrefix uses it only for another
    // service. For a File link with path "docs/" and file name "a.htm" the result is "docs/a.htm".
    setFullAddress(fullAddress(addressPrefix(type(), localCheck->isChecked(), servicePrefix()),
                               server, pathEdit->text(), fileNameEdit->text()));
}

void LinkEditorDialog::composeEmailAddress()
{
    setFullAddress(QStringLiteral("mailto:") + emailCombo->currentText());
}

void LinkEditorDialog::applyLocalCheck()
{
    // A local target needs Browse and no server. Disabling the server box also takes its text out
    // of the address, since composeAddress skips a disabled box, yet the text stays there for when
    // the check is cleared.
    const bool local = localCheck->isChecked();
    browseButton->setEnabled(local);
    serverCombo->setEnabled(!local);
    recolourFields();
}

void LinkEditorDialog::followLocalCheck()
{
    // Has to come before composing, because composeAddress looks at whether the server box is
    // enabled.
    applyLocalCheck();
    composeAddress();
}

void LinkEditorDialog::finishPath()
{
    const QString path = pathEdit->text();
    // An empty path stays empty; a lone slash would otherwise turn up in the address.
    if (path.isEmpty())
        return;
    // Typing "docs\pages" leaves "docs/pages/" in the field, so the file name can follow directly.
    pathEdit->setText(pathFieldText(path));
    // When the path was already in its final form, setText emits no change signal, so the address
    // is composed explicitly.
    composeAddress();
}

void LinkEditorDialog::browseForFile()
{
    // The page's directory is taken as it is now, before the file dialog can change it.
    const QString pagePath = linkedPage
        ? FileCommands::pageFullPath(*linkedPage)
        : QDir::currentPath() + FilePaths::separator(FilePaths::hostStyle());
    // The start directory is given only when the file dialog is made; later runs do not set it
    // again.
    if (!browseDialog)
        makeBrowseDialog(FilePaths::directoryForDialog(pagePath));
    if (Modal::exec(browseDialog) != QDialog::Accepted)
        return;
    const QString chosen = browseDialog->chosenFile();
    if (chosen.isEmpty())
        return;
    // The reference is worked out from the page's path and the chosen file, and arrives split in
    // two to suit the two fields.
    const LinkTarget target = linkEditorReference(pagePath, chosen);
    // Each setText recomposes the address through textChanged; after the second one it holds both
    // the directory and the file name.
    pathEdit->setText(target.directory);
    fileNameEdit->setText(target.fileName);
}

void LinkEditorDialog::completeWebLink()
{
    // The histories and the "htm" ending concern web links only; for the other types OK takes the
    // address as shown.
    if (type() != LinkType::WWW)
        return;
    // setHistory blocks the box's signals, so storing the server does not recompose the full
    // address and lose an edit made there.
    setHistory(*serverCombo, withPromoted(history(*serverCombo), serverCombo->currentText()));
    // Done before the address is stored, so the history and the link both get the completed form:
    // "a.htm" is kept as "a.html".
    setFullAddress(withHtmlEnding(fullAddressCombo->currentText()));
    setHistory(*fullAddressCombo,
               withPromoted(history(*fullAddressCombo), fullAddressCombo->currentText()));
}

void LinkEditorDialog::showHelp()
{
    requestHelp(this, HelpCommand::Context, 13);
}

// Run after the enabled states have been changed, so that the colours are applied to the fields in
// their final state.
void LinkEditorDialog::recolourFields()
{
    for (QWidget *field :
         { static_cast<QWidget *>(serverCombo), static_cast<QWidget *>(pathEdit),
           static_cast<QWidget *>(fileNameEdit), static_cast<QWidget *>(emailCombo) })
        applyFieldColour(field);
}

// Clearing or setting the check box runs its handler when its state changes; the state the
// box stands for is applied either way, so the server box and Browse always match it.
void LinkEditorDialog::setLocal(bool local)
{
    emailGroup->setEnabled(false);
    serverGroup->setEnabled(true);
    pathGroup->setEnabled(true);
    localCheck->setChecked(local);
    applyLocalCheck();
    // Needed when the check box already had the wanted state: no signal comes then, and after a
    // change from Send Email the "mailto:" text would stay in the box.
    composeAddress();
}

void LinkEditorDialog::showWebFields()
{
    // Choosing the type clears a "Local To My Hard Disk" check made earlier; the user can set it
    // again afterwards.
    setLocal(false);
}

void LinkEditorDialog::showFileFields()
{
    // File links get no prefix, and the server box is off, so the address is just the path and the
    // file name.
    setLocal(true);
}

void LinkEditorDialog::showEmailFields()
{
    emailGroup->setEnabled(true);
    serverGroup->setEnabled(false);
    pathGroup->setEnabled(false);
    // Switched off by itself as well as through its group, so enabling the group later does not
    // bring it back; applyLocalCheck decides that.
    browseButton->setEnabled(false);
    recolourFields();
    composeEmailAddress();
}

// The address is typed into the full-address box alone.
void LinkEditorDialog::disableAllGroups()
{
    // Switches off the server and path groups but also writes a "mailto:" address, so callers set
    // their own address after this function, not before.
    showEmailFields();
    emailGroup->setEnabled(false);
    recolourFields();
}

void LinkEditorDialog::showAnchorAddress(const QString &name)
{
    disableAllGroups();
    // With no name the box shows "#" alone, ready for a name to be typed after it.
    setFullAddress(u'#' + name);
}

// The anchor picked from the page's list; nothing when the list is cancelled or empty.
QString LinkEditorDialog::pickLocalAnchor()
{
    auto *anchors = dialogOf<LocalAnchorsDialog>(linkedPage);
    // Without a page there is no dialog to ask, which counts as nothing picked.
    if (!anchors)
        return {};
    // The page is handed over before the dialog runs, since the dialog may have been used for
    // another page before.
    anchors->setPage(linkedPage);
    return Modal::exec(anchors) == QDialog::Accepted ? anchors->selectedAnchor() : QString();
}

QString LinkEditorDialog::servicePrefix() const
{
    const auto *services = dialogOf<OtherServiceDialog>(linkedPage);
    // An empty prefix, as without a page, matches neither special service and leads to the
    // ordinary web fields.
    return services ? services->prefix() : QString();
}

void LinkEditorDialog::showServiceFields()
{
    const QString prefix = servicePrefix();
    if (prefix == u"news:") {
        disableAllGroups();
        setFullAddress(prefix);
    } else if (prefix == u"telnet://") {
        // The host is typed into the full-address box; the e-mail box has no part in it.
        pathGroup->setEnabled(false);
        emailGroup->setEnabled(false);
        recolourFields();
        setFullAddress(prefix);
    } else {
        // The type is still Other Service here, so composeAddress puts the service's prefix, not
        // the web one, in front of the server and path.
        showWebFields();
    }
}

void makeLink(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    if (page.memo->selectionLength() <= 0)
        return;
    auto &editor = page.host().dialogs().get<LinkEditorDialog>();
    // Set before the dialog is shown, because showing it may already ask for the service prefix,
    // which is looked up through this page.
    editor.setPage(&page);
    if (Modal::exec(&editor) != QDialog::Accepted)
        return;
    const QString address = editor.fullAddressCombo->currentText();
    // The user can empty the box and still press OK; the page then stays unchanged.
    if (address.isEmpty())
        return;
    // The address is escaped only on its way into the tag, so the box and its history keep it as
    // typed.
    wrapSelection(page,
                  QStringLiteral("<A HREF=\"") + escapeAttribute(address) + QStringLiteral("\">"),
                  QStringLiteral("</A>"));
    promoteMenuItem(page, command);
}
