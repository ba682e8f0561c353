/*
 * Replaces the global operator new and delete with malloc and free wrappers that count allocations
 * made on the calling thread while any AllocationCounter is alive. Counters nest: only the
 * outermost one resets the count, and any inner one shares it.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local int armedCounters = 0;
thread_local int allocations = 0;

void* allocate (std::size_t size)
{
    if (armedCounters > 0)
        ++allocations;
    // A size of 0 asks malloc for one byte. A failure throws bad_alloc, which the nothrow forms
    // turn into nullptr.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
} // namespace

AllocationCounter::AllocationCounter()
{
    if (armedCounters++ == 0)
        allocations = 0;
}

AllocationCounter::~AllocationCounter() { --armedCounters; }

int AllocationCounter::count() const { return allocations; }

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return allocate (size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return allocate (size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
