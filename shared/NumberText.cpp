#include "NumberText.h"

#include <charconv>
#include <cmath>

namespace kwo
{
juce::String numberText (double value)
{
    char buffer[40];
    const auto result = std::to_chars (buffer, buffer + sizeof (buffer), value, std::chars_format::general, 9);
    return juce::String (buffer, (size_t) (result.ptr - buffer));
}

juce::String decimalText (double value, int places)
{
    if (places < 1 || places > 6 || ! (std::abs (value) < 1.0e20))
        return numberText (value);

    auto digits = (juce::int64) (std::pow (10.0, places) * std::abs (value) + 0.5);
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
} // namespace kwo
