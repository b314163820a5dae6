// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDockWidget>

class PageHost;
class QFileDialog;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The dock a site tool lists its findings in: a line of progress with Cancel and Save List,
// and the list, sorted by a click on a column's header; a double-click on a line opens its
// page there. A tool fills the list and says when it starts and ends.
class ResultsDock : public QDockWidget
{
    Q_OBJECT
public:
    // headers name the columns; the first holds the page, the second its line.
    ResultsDock(PageHost &frame, const QStringList &headers, const QString &listFileName,
                QWidget *parent);

    bool running() const { return busy; }
    // Stops a run between files; what was done is listed.
    virtual void cancel() = 0;
    // Writes the summary and the list as text, one line a row; false, after saying why,
    // when it failed.
    bool saveList(const QString &path);

    QLabel *progressLabel = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *saveButton = nullptr;
    QTreeWidget *resultList = nullptr;

Q_SIGNALS:
    // The run has ended, completed or cancelled, and what it found is listed.
    void finished();

protected:
    enum Column { PageColumn, LineColumn };

    // A row for path (below the folder), to open at line and column (counting from 1) with
    // length characters selected; line 0 for a row about the file as a whole.
    QTreeWidgetItem *newRow(const QString &path, int line = 0, int column = 0,
                            int length = 0) const;
    // Clears the list for a run over folder, whose rows name their pages from there.
    void begin(const QString &folder);
    void end(const QString &summary);
    // A row as a line of the saved list, which starts with its placeOf.
    virtual QString rowText(const QTreeWidgetItem &item) const = 0;
    // "page:line:column" of a row, or "page" for a row about the file as a whole.
    static QString placeOf(const QTreeWidgetItem &item);
    static QString count(qsizetype n);
    QString folder() const { return root; }
    PageHost &frame;

private:
    void showPlace(QTreeWidgetItem *item);
    void sortBy(int column);
    void chooseListFile();

    QString root;
    QString listFileName;
    bool busy = false;
    QFileDialog *listFileDialog = nullptr;
};
