// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/PageCommand.h"

// Every command of the program in one table, assembled from the rows that each command folder
// exports, in the order of the page's popup menu; the commands without a popup item last.
const CommandTable &commandTable();
