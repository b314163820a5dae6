// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>

class PageHost;

// View in Browser: the active page in the user's web browser, its own file when saved and
// unmodified, otherwise a private copy; the user's file is never written.
namespace ViewInBrowser {

void viewActivePage(PageHost &frame,
                    const QProcessEnvironment &environment
                    = QProcessEnvironment::systemEnvironment());

} // namespace ViewInBrowser
