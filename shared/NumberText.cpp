#include "NumberText.h"

#include <charconv>

namespace kwo
{
juce::String numberText (double value)
{
    char buffer[40];
    const auto result = std::to_chars (buffer, buffer + sizeof (buffer), value, std::chars_format::general, 9);
    return juce::String (buffer, (size_t) (result.ptr - buffer));
}
} // namespace kwo
