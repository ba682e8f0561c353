#pragma once

#include <juce_core/juce_core.h>

namespace kwo
{
// A double as "%.9g" prints it in the C locale (0.222f widened gives "0.222000003"): the text
// form of registry values and state attributes, independent of the host's locale.
juce::String numberText (double value);
} // namespace kwo
