// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class PageWindow;
class PageHost;
struct TextFileFormat;

// Reading pages from files and writing them back; the frame's file commands.
namespace FileCommands {

// The edit control lays a line out whole: past this many bytes, opening and every keystroke
// in the line take too long to bear (bench/RESULTS.md), so a file with a longer line is
// refused, with a message, before it is shown.
inline constexpr qsizetype LongestLineLimit = qsizetype(32) << 20;

// Reads fileName into page; ok is true when the file was shown in it. A file that cannot
// be shown leaves no page: the page is closed.
void loadPage(const QString &fileName, bool &ok, PageWindow &page);
// Writes the page's whole text to fileName. Returns false, after telling the user why,
// when the write failed; the page then stays modified with its fileName.
bool savePage(const QString &fileName, PageWindow &page);
QString pageFullPath(const PageWindow &page);
// True when the page's file (or path, when given, if it names the same file) holds other
// content now than the page read from it or last wrote to it: another program changed it,
// even if it put the size and modification time back. False when the file is unchanged,
// only touched, missing, or the page has never read or written it.
bool fileChangedOnDisk(const PageWindow &page, const QString &path = {});
// The same for a file read or written with format, which need not be a page's: the site
// tools' files. Safe on any thread.
bool fileChangedOnDisk(const TextFileFormat &format, const QString &path);

// Set the frame's Open and Save dialogs up (filters, default extension) once, as they are
// made.
void prepareOpenDialog(QFileDialog &dialog);
void prepareSaveDialog(QFileDialog &dialog);

// Opens the command-line files on the frame's first paint.
void firstPaint(PageHost &frame, const QStringList &commandLineFiles);
void openFile(PageHost &frame);
// Opens fileName as a page the way Open does once a file is chosen: a file already open
// gets a warning, a missing one the question whether to create it. Files dropped onto the
// frame come this way too.
void openNamedFile(PageHost &frame, const QString &fileName);
// The Save commands return false when they were cancelled or the write failed.
bool saveFile(PageHost &frame);
bool saveFileAs(PageHost &frame);
void saveAllFiles(PageHost &frame);
void saveCopyAs(PageHost &frame);
void printPages(PageHost &frame);
void printSetup(PageHost &frame);

} // namespace FileCommands
