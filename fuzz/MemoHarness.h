// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The start of every harness that fuzzes a real memo: a widget program on the offscreen
// platform and one memo with the default page settings, made once before the first input.
// Include it in exactly one file of a harness; the harness then defines only
// LLVMFuzzerTestOneInput and uses `memo`.
#include "platform/Memo.h"
#include "platform/PageSettings.h"

#include <QApplication>
#include <cstdlib>

inline Memo *memo = nullptr;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new QApplication(*argc, *argv);
    memo = new Memo(PageSettings());
    return 0;
}
