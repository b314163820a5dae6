#pragma once

#include <QObject>
#include <functional>
#include <vector>

// Every test class of a folder's executable registers itself with KRO_TEST; the one main
// makes the program's forms as the program does at start-up and runs each class in turn.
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

#define KRO_TEST(Class)                                                                            \
    static const TestRegistry::Add kroTestRegistration##Class(#Class, [] { return new Class; });
