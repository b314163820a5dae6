#pragma once

#include "links/LinkAddress.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QFileDialog;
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

    // The page the link is made for: Browse makes references relative to it, and the local
    // anchors are its anchors.
    void setPage(PageWindow *page);

    LinkType type() const;

    RadioGroup *TypeGroup = nullptr;
    QGroupBox *ServerGroup = nullptr;
    QComboBox *ServerNameCombo = nullptr;
    QCheckBox *LocalCheck = nullptr;
    QGroupBox *PathGroup = nullptr;
    QLineEdit *PathEdit = nullptr;
    QLineEdit *FileNameEdit = nullptr;
    QPushButton *BrowseBut = nullptr;
    QGroupBox *EmailGroup = nullptr;
    QComboBox *EmailCombo = nullptr;
    QComboBox *FullAddressEdit = nullptr;
    QPushButton *NewBitBtn2 = nullptr;
    QPushButton *NewBitBtn3 = nullptr;
    QPushButton *HelpBtn = nullptr;
    // The file dialog of Browse, made on the first Browse (in the page's directory) and kept
    // for the run, with the folder and filter the user last chose.
    QFileDialog *openFileDialog = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormActivate();
    void TypeGroupClick();
    void UpdateFullAddress();
    void UpdateEmailAddress();
    void LocalCheckClick();
    void PathEditExit();
    void BrowseButClick();
    void NewBitBtn2Click();
    void HelpBtnClick();

    void SetWWWMode();
    void SetFileMode();
    void SetEmailMode();
    void SetAnchorMode(int localAnchorResult);
    void SetServiceMode();

    void setLocal(bool local);
    void applyLocalCheck();
    void disableAllGroups();
    void recolourFields();
    void setFullAddress(const QString &address);
    void makeOpenDialog(const QString &directory);

    QPointer<PageWindow> linkedPage;
};

extern LinkEditorDialog *LinkEditDlg;

// Wraps the selection in a link to the address built in the link editor; without a
// selection, or without an address, it does nothing.
void MakeLink1(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
