// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkAddress.h"

#include <QDialog>
#include <QPointer>

class ExistingFileDialog;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class RadioGroup;
class PageWindow;
struct PageCommand;

// Builds the address of a link: web, file, local anchor, e-mail or another service. Every
// field, the type, the local check box and the server and full-address histories keep
// their state from one use to the next.
class LinkEditorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LinkEditorDialog(QWidget *parent = nullptr);

    // The page the link is made for: Browse makes references relative to it, the local
    // anchors are its anchors, and the Local Anchors and Other Service dialogs are those of
    // its frame.
    void setPage(PageWindow *page);

    LinkType type() const;

    RadioGroup *typeGroup = nullptr;
    QGroupBox *serverGroup = nullptr;
    QComboBox *serverCombo = nullptr;
    QCheckBox *localCheck = nullptr;
    QGroupBox *pathGroup = nullptr;
    QLineEdit *pathEdit = nullptr;
    QLineEdit *fileNameEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QGroupBox *emailGroup = nullptr;
    QComboBox *emailCombo = nullptr;
    QComboBox *fullAddressCombo = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;
    // The file dialog of Browse, made on the first Browse (in the page's directory) and kept
    // for the run, with the folder and filter the user last chose.
    ExistingFileDialog *browseDialog = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void recomposeOnShow();
    void applyChosenType();
    void composeAddress();
    void composeEmailAddress();
    void followLocalCheck();
    void finishPath();
    void browseForFile();
    void completeWebLink();
    void showHelp();

    void showWebFields();
    void showFileFields();
    void showEmailFields();
    void showAnchorAddress(const QString &name);
    void showServiceFields();

    void setLocal(bool local);
    void applyLocalCheck();
    void disableAllGroups();
    void recolourFields();
    void setFullAddress(const QString &address);
    void makeBrowseDialog(const QString &directory);
    QString pickLocalAnchor();
    // The prefix of the service chosen in the Other Service dialog of the page's frame.
    QString servicePrefix() const;

    QPointer<PageWindow> linkedPage;
};

// Wraps the selection in a link to the address built in the link editor; without a
// selection, or without an address, it does nothing.
void makeLink(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
