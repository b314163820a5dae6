// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DialogSet.h"

#include <QObject>
#include <functional>
#include <vector>

class MainWindow;

// Every test class of a folder's executable registers itself with KRO_TEST; the one main
// runs each class in turn, with a frame and dialogs made for that class as the program makes
// them at start-up.
namespace TestRegistry {

using Factory = std::function<QObject *()>;

struct Entry
{
    const char *name;
    Factory make;
};

std::vector<Entry> &entries();

struct Add
{
    Add(const char *name, Factory make) { entries().push_back({ name, std::move(make) }); }
};

} // namespace TestRegistry

// The frame made for the running test class, and one of its dialogs.
MainWindow &testFrame();
DialogSet &testDialogs();
template<typename Dialog> Dialog &testDialog()
{
    return testDialogs().get<Dialog>();
}

#define KRO_TEST(Class)                                                                            \
    static const TestRegistry::Add kroTestRegistration##Class(#Class, [] { return new Class; });
