// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MainWindow;

// Files dropped from a file manager anywhere on the frame, its pages included, open as
// pages one after another, as if each had been chosen in the Open dialog.
void acceptFileDrops(MainWindow &frame);
