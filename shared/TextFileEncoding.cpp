/*
 * Turns a text file's bytes into UTF-8 text, plus the encoding and line break it was found in, and
 * back. decodeTextFile picks the encoding from a leading mark, converting UTF-16 through
 * utf16leToUtf8, then refuses control characters; encodeTextFile puts the mark back, walking
 * UTF-16 output with nextCharacter and appendUtf16le.
 */
#include "TextFileEncoding.h"

#include <cstdint>
#include <cstring>

namespace kwo
{
namespace
{
const char utf8Mark[] = "\xEF\xBB\xBF";
const char utf16leMark[] = "\xFF\xFE";

// A mark longer than the data never matches, so an empty or one-byte file falls through to plain
// UTF-8.
bool startsWith (const char* bytes, std::size_t size, const char* mark)
{
    const auto length = std::strlen (mark);
    return size >= length && std::memcmp (bytes, mark, length) == 0;
}

// One code point in 1 to 4 bytes; U+00E9 gives 0xC0|0x03 and 0x80|0x29, that is C3 A9.
void appendUtf8 (std::string& out, std::uint32_t c)
{
    if (c < 0x80)
    {
        out += (char) c;
    }
    else if (c < 0x800)
    {
        out += (char) (0xC0 | (c >> 6));
        out += (char) (0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += (char) (0xE0 | (c >> 12));
        out += (char) (0x80 | ((c >> 6) & 0x3F));
        out += (char) (0x80 | (c & 0x3F));
    }
    else
    {
        out += (char) (0xF0 | (c >> 18));
        out += (char) (0x80 | ((c >> 12) & 0x3F));
        out += (char) (0x80 | ((c >> 6) & 0x3F));
        out += (char) (0x80 | (c & 0x3F));
    }
}

void appendUtf16le (std::string& out, std::uint32_t c)
{
    const auto unit = [&out] (std::uint32_t u) {
        out += (char) (u & 0xFF);
        out += (char) (u >> 8);
    };
    if (c < 0x10000)
    {
        unit (c);
    }
    else
    {
        // Code points past U+FFFF become a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D
        // then 0xDE00.
        unit (0xD800 + ((c - 0x10000) >> 10));
        unit (0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

std::optional<std::string> utf16leToUtf8 (const char* bytes, std::size_t size)
{
    // An odd byte count leaves half a unit, so the whole file is refused.
    if (size % 2 != 0)
        return std::nullopt;

    const auto unitAt = [bytes] (std::size_t i) {
        return (std::uint32_t) (std::uint8_t) bytes[i] | ((std::uint32_t) (std::uint8_t) bytes[i + 1] << 8);
    };

    std::string out;
    out.reserve (size / 2);
    for (std::size_t i = 0; i < size; i += 2)
    {
        auto c = unitAt (i);
        if (c >= 0xDC00 && c <= 0xDFFF)
            return std::nullopt; // a low surrogate without its high one
        if (c >= 0xD800 && c <= 0xDBFF)
        {
            // A high surrogate in the last unit has no low one to pair with.
            if (i + 2 >= size)
                return std::nullopt;
            const auto low = unitAt (i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        appendUtf8 (out, c);
    }
    return out;
}

// The next character of UTF-8 text; a byte that starts no valid sequence counts as U+FFFD.
std::uint32_t nextCharacter (const std::string& text, std::size_t& i)
{
    const auto byteAt = [&text] (std::size_t k) { return (std::uint32_t) (std::uint8_t) text[k]; };
    // At least the lead byte is always consumed, so encodeTextFile's loop advances; a stray
    // continuation byte 0x80..0xBF gets length 0 and so U+FFFD.
    const auto first = byteAt (i++);
    if (first < 0x80)
        return first;

    // clang-format off
    const int length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
    // clang-format on
    if (length == 0 || i + (std::size_t) length - 1 > text.size())
        return 0xFFFD;

    // The lead keeps its low 7 - length bits: the 3-byte lead 0xE2 gives 0xE2 & 0x0F = 2.
    std::uint32_t c = first & (0x7Fu >> length);
    for (int k = 1; k < length; ++k)
    {
        const auto next = byteAt (i);
        // The bad byte is not consumed, so the next call reads it again as a lead byte.
        if ((next & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (next & 0x3F);
        ++i;
    }
    // Values past U+10FFFF and encoded surrogates become U+FFFD, so appendUtf16le gets only
    // encodable values.
    return c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c;
}

bool holdsOnlyTextCharacters (const std::string& text)
{
    for (const char c : text)
        if ((std::uint8_t) c < 0x20 && c != '\t' && c != '\r' && c != '\n')
            return false;
    return true;
}
} // namespace

std::optional<DecodedText> decodeTextFile (const char* bytes, std::size_t size)
{
    DecodedText decoded;
    if (startsWith (bytes, size, utf16leMark))
    {
        auto text = utf16leToUtf8 (bytes + 2, size - 2);
        if (! text.has_value())
            return std::nullopt;
        decoded.encoding = TextEncoding::utf16le;
        decoded.text = std::move (*text);
    }
    else if (startsWith (bytes, size, utf8Mark))
    {
        decoded.encoding = TextEncoding::utf8WithBom;
        decoded.text.assign (bytes + 3, size - 3);
    }
    else
    {
        decoded.encoding = TextEncoding::utf8;
        decoded.text.assign (bytes, size);
    }

    // Checked after decoding, so a NUL encoded in UTF-16 is refused too.
    if (! holdsOnlyTextCharacters (decoded.text))
        return std::nullopt;

    const auto firstBreak = decoded.text.find ('\n');
    // Only the first break decides: a file whose first line ends in CRLF is written back with CRLF
    // throughout, and text with no break gets LF.
    decoded.newline = firstBreak != std::string::npos && firstBreak > 0 && decoded.text[firstBreak - 1] == '\r' ? "\r\n" : "\n";
    return decoded;
}

std::string encodeTextFile (const std::string& text, TextEncoding encoding)
{
    switch (encoding)
    {
        // UTF-8 is returned byte for byte, so invalid sequences survive; only UTF-16 output
        // replaces them with U+FFFD.
        case TextEncoding::utf8:
            return text;
        case TextEncoding::utf8WithBom:
            return utf8Mark + text;
        case TextEncoding::utf16le:
        {
            std::string out (utf16leMark);
            for (std::size_t i = 0; i < text.size();)
                appendUtf16le (out, nextCharacter (text, i));
            return out;
        }
    }
    return text;
}
} // namespace kwo
