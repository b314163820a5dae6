// SPDX-License-Identifier: GPL-3.0-or-later
// Written by hand: no library in the archive fails one chosen allocation of a running test,
// and a limit on the address space (prlimit) cannot choose which allocation fails.
#include "FailingAllocations.h"

#include <cstdlib>
#include <new>

namespace {

// The arming thread's countdown; -1 when nothing is to fail.
thread_local int remaining = -1;
thread_local std::size_t smallestCounted = 0;
thread_local bool hasFailed = false;

void *allocate(std::size_t size)
{
    if (remaining >= 0 && size >= smallestCounted && remaining-- == 0) {
        hasFailed = true;
        throw std::bad_alloc();
    }
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

FailingAllocations::FailingAllocations(int skipped, std::size_t smallest)
{
    smallestCounted = smallest;
    hasFailed = false;
    remaining = skipped;
}

FailingAllocations::~FailingAllocations()
{
    remaining = -1;
}

bool FailingAllocations::failed() const
{
    return hasFailed;
}

// The replacements serve the whole executable, every form that allocates with malloc (a
// sanitizer's own forms would not match these deletes).
void *operator new(std::size_t size)
{
    return allocate(size);
}

void *operator new[](std::size_t size)
{
    return allocate(size);
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

void *operator new[](std::size_t size, const std::nothrow_t &tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete[](void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}

void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
