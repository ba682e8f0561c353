/*
 * Converts doubles to text and back with no locale: nine significant digits, the panels' fixed
 * decimals, and JUCE's reader with overlong exponents capped first.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kwo
{
juce::String numberText (double value)
{
    char buffer[40];
    // to_chars writes no terminator, so the length comes from the end pointer; 40 bytes hold any
    // double at nine digits.
    const auto result = std::to_chars (buffer, buffer + sizeof (buffer), value, std::chars_format::general, 9);
    return juce::String (buffer, (size_t) (result.ptr - buffer));
}

juce::String decimalText (double value, int places)
{
    // The digits are gathered in a 64-bit integer: from 2^63 on they would overflow it.
    const double scaled = std::pow (10.0, places) * std::abs (value) + 0.5;
    // Not-a-number and infinities also fail the comparison and fall back.
    if (places < 1 || places > 6 || ! (scaled < 0x1p63))
        return numberText (value);

    auto digits = (juce::int64) scaled;
    char buffer[32];
    char* start = buffer + sizeof (buffer);
    // From the last decimal leftwards: at least one digit before the point.
    for (int place = places; place >= 0 || digits > 0; --place)
    {
        if (place == 0)
            *--start = '.';
        *--start = (char) ('0' + digits % 10);
        digits /= 10;
    }
    if (value < 0)
        *--start = '-';
    return juce::String (start, (size_t) (buffer + sizeof (buffer) - start));
}
double numberFromText (const juce::String& text)
{
    constexpr int longestExponent = 4;
    const auto utf8 = text.toStdString();
    std::string bounded;
    bounded.reserve (utf8.size());
    for (size_t i = 0; i < utf8.size();)
    {
        const char c = utf8[i++];
        bounded += c;
        if (c != 'e' && c != 'E')
            continue;

        if (i < utf8.size() && (utf8[i] == '+' || utf8[i] == '-'))
            bounded += utf8[i++];
        // After an e and its sign, leading zeros are skipped when counting: 1e+00012345 counts
        // five digits, so its whole exponent, zeros included, becomes 9999.
        size_t digits = i;
        while (digits < utf8.size() && utf8[digits] == '0')
            ++digits;
        size_t end = digits;
        while (end < utf8.size() && utf8[end] >= '0' && utf8[end] <= '9')
            ++end;
        if (end - digits > (size_t) longestExponent)
        {
            bounded += "9999";
            i = end;
        }
    }
    return juce::String::fromUTF8 (bounded.data(), (int) bounded.size()).getDoubleValue();
}
} // namespace kwo
