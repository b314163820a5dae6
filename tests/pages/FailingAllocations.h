// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Makes one allocation through operator new fail, as when the memory runs out part way
// through an edit: the one after a number of counted allocations. Only allocations of at least
// a given size made by the thread that armed it are counted, so that the many small ones of
// Qt's event handling and other threads carry on. This test executable replaces the global
// operator new for it.
class FailingAllocations
{
public:
    FailingAllocations(int skipped, std::size_t smallest);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations &) = delete;
    FailingAllocations &operator=(const FailingAllocations &) = delete;

    // Whether the allocation has failed yet.
    bool failed() const;
};
