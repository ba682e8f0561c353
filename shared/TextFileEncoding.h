#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The bytes of a text file that people and Windows tools edit: UTF-8 with or without a
// byte-order mark, or UTF-16 little-endian with one (as the registry editor writes), with LF
// or CRLF line breaks. Plain byte strings throughout: a line that is not valid UTF-8 stays as
// it was and never reaches JUCE's string code, which reads past the end of such text.
namespace kwo
{
enum class TextEncoding
{
    utf8,
    utf8WithBom,
    utf16le // with its byte-order mark
};

struct DecodedText
{
    TextEncoding encoding;
    std::string text;    // UTF-8 from a UTF-16 file; otherwise the bytes after any mark
    std::string newline; // "\r\n" when the first line break is one, else "\n"
};

// Nothing when the bytes cannot be text at all: a NUL or another control character than tab
// and the line breaks, or UTF-16 that does not decode.
std::optional<DecodedText> decodeTextFile (const char* bytes, std::size_t size);

// UTF-8 text as the bytes of a file in the encoding, its mark included.
std::string encodeTextFile (const std::string& text, TextEncoding encoding);
} // namespace kwo
