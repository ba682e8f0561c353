#pragma once

#include <cstddef>

// A few bytes placed so that they end exactly where a page the process may not touch starts:
// whoever reads past their end faults at once instead of reading whatever lies there. Pages
// from mmap and mprotect on POSIX, VirtualAlloc and VirtualProtect on Windows.
class BytesBeforeGuardPage
{
public:
    explicit BytesBeforeGuardPage (std::size_t size);
    ~BytesBeforeGuardPage();

    BytesBeforeGuardPage (const BytesBeforeGuardPage&) = delete;
    BytesBeforeGuardPage& operator= (const BytesBeforeGuardPage&) = delete;

    // The first of the bytes, zeroed; nullptr when the pages could not be had.
    void* data() const { return bytes; }

private:
    void* pages = nullptr;
    std::size_t pagesSize = 0;
    void* bytes = nullptr;
};
