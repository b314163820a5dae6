// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Which program shows a page in the user's web browser, and with which arguments: the
// desktop's default web browser (the handler of https addresses, as xdg-settings and
// xdg-mime tell), else $BROWSER, else the first installed of a few well-known browsers.
// Never the handler of HTML files: that is KRO itself once installed.
namespace BrowserCommand {

struct Command
{
    QString program;
    QStringList arguments;
    bool isValid() const { return !program.isEmpty(); }
};

// The command that opens address; invalid when no browser is found. Every piece of the
// environment is taken as words, never through a shell.
Command find(const QString &address,
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// A desktop entry's Exec line as the program and its arguments, address in place of its
// %u, %U, %f or %F (after the others when it has none), other field codes dropped.
Command fromExecLine(const QString &exec, const QString &address);

} // namespace BrowserCommand
