/*
 * Maps a read-write region of whole pages plus one extra page, makes that last page inaccessible,
 * and points bytes at the size bytes that end exactly where it starts. If mapping fails, every
 * pointer stays null. If protection fails, the mapping is kept but bytes stays null. The
 * destructor releases the whole mapping.
 */
#include "BytesBeforeGuardPage.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace
{
std::size_t pageSize()
{
#ifdef _WIN32
    SYSTEM_INFO info;
    GetSystemInfo (&info);
    return info.dwPageSize;
#else
    return (std::size_t) sysconf (_SC_PAGESIZE);
#endif
}

void* mapPages (std::size_t size)
{
#ifdef _WIN32
    return VirtualAlloc (nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
#else
    void* p = mmap (nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
#endif
}

bool forbid (void* page, std::size_t size)
{
#ifdef _WIN32
    DWORD previous = 0;
    return VirtualProtect (page, size, PAGE_NOACCESS, &previous) != 0;
#else
    return mprotect (page, size, PROT_NONE) == 0;
#endif
}

void unmapPages (void* pages, std::size_t size)
{
#ifdef _WIN32
    (void) size;
    // With MEM_RELEASE the size must be 0, and the whole reservation is freed.
    VirtualFree (pages, 0, MEM_RELEASE);
#else
    munmap (pages, size);
#endif
}
} // namespace

BytesBeforeGuardPage::BytesBeforeGuardPage (std::size_t size)
{
    const auto page = pageSize();
    // Rounds size up to whole pages before the guard page. With 4096-byte pages, 10 bytes take
    // 4096 readable bytes and 5000 take 8192.
    const auto readable = (size + page - 1) / page * page;
    pagesSize = readable + page;
    pages = mapPages (pagesSize);
    if (pages == nullptr)
        return;

    auto* guard = static_cast<char*> (pages) + readable;
    if (forbid (guard, page))
        bytes = guard - size;
}

BytesBeforeGuardPage::~BytesBeforeGuardPage()
{
    if (pages != nullptr)
        unmapPages (pages, pagesSize);
}
