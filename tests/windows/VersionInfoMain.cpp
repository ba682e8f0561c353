// Prints the version resource of a module as Windows reads it, one "name: value" line each:
//
//   kwo-version-info <module>
//
// Reads the module as data, so a 64-bit process can read a 32-bit module too.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
std::string utf8 (const wchar_t* text)
{
    // With length -1 the first call returns the byte count including the terminator; an empty text
    // gives 1, which skips the second call.
    const int size = WideCharToMultiByte (CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The string holds all but the terminator, which the conversion writes to the string's own
    // closing null.
    std::string s ((size_t) (size > 0 ? size - 1 : 0), '\0');
    if (size > 1)
        WideCharToMultiByte (CP_UTF8, 0, text, -1, s.data(), size, nullptr, nullptr);
    return s;
}

std::string versionNumbers (DWORD high, DWORD low)
{
    return std::to_string (HIWORD (high)) + "." + std::to_string (LOWORD (high)) + "."
         + std::to_string (HIWORD (low)) + "." + std::to_string (LOWORD (low));
}
} // namespace

int wmain (int argc, wchar_t** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: kwo-version-info <module>\n");
        return 2;
    }

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW (argv[1], &ignored);
    std::vector<unsigned char> data (size);
    // Size 0 short-circuits before reading into the empty vector; both failures report
    // GetLastError.
    if (size == 0 || ! GetFileVersionInfoW (argv[1], 0, size, data.data()))
    {
        std::fprintf (stderr, "no version resource (error %lu)\n", GetLastError());
        return 1;
    }

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root query "\\" yields the fixed-size info block.
    if (! VerQueryValueW (data.data(), L"\\", (void**) &fixed, &length) || fixed == nullptr)
        return 1;

    std::printf ("FILEVERSION: %s\n", versionNumbers (fixed->dwFileVersionMS, fixed->dwFileVersionLS).c_str());
    std::printf ("PRODUCTVERSION: %s\n", versionNumbers (fixed->dwProductVersionMS, fixed->dwProductVersionLS).c_str());

    struct Translation
    {
        WORD language, codePage;
    };
    Translation* translation = nullptr;
    // Only the first translation entry is used, and the length check ensures there is at least
    // one.
    if (! VerQueryValueW (data.data(), L"\\VarFileInfo\\Translation", (void**) &translation, &length)
        || length < sizeof (Translation))
        return 1;

    wchar_t block[64];
    // The language and code page form eight hex digits, so 0x0409 and 0x04b0 give
    // "\\StringFileInfo\\040904b0\\".
    std::swprintf (block, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);

    for (const wchar_t* name : { L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
                                 L"OriginalFilename", L"ProductName", L"ProductVersion" })
    {
        wchar_t* value = nullptr;
        const std::wstring path = std::wstring (block) + name;
        // A missing string still prints its name with an empty value, so all seven lines always
        // appear.
        const bool found = VerQueryValueW (data.data(), path.c_str(), (void**) &value, &length) && value != nullptr;
        std::printf ("%s: %s\n", utf8 (name).c_str(), found ? utf8 (value).c_str() : "");
    }
    return 0;
}
