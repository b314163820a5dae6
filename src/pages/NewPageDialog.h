// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class PageHost;

// Asks for the title and the heading of a new page. It lives for the whole run, so both
// texts are offered again at the next New.
class NewPageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewPageDialog(QWidget *parent = nullptr);

    QLineEdit *titleEdit = nullptr;
    QLineEdit *headingEdit = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

    // Closes with OK only when a title was given.
    void acceptWithTitle();

protected:
    void showEvent(QShowEvent *event) override;
};

namespace NewPage {

// The lines of a new page's skeleton and the position of the first empty content line,
// where the caret goes.
struct Skeleton
{
    QStringList lines;
    qsizetype caret = 0;
};

// The skeleton for a title and a heading; the H1 line is left out when heading is empty.
Skeleton skeleton(const QString &title, const QString &heading);

// Asks for title and heading and opens a page holding the skeleton, the caret on the first
// content line.
void newFile(PageHost &frame);

} // namespace NewPage
