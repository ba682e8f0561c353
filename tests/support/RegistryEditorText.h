#pragma once

#include <string>

// ASCII text as the registry editor saves a file: UTF-16 little-endian with a byte-order mark.
inline std::string utf16le (const std::string& ascii)
{
    std::string bytes ("\xFF\xFE");
    for (const char c : ascii)
    {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}
