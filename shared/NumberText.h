#pragma once

#include <juce_core/juce_core.h>

namespace kwo
{
// A double as "%.9g" prints it in the C locale (0.222f widened gives "0.222000003"): the text
// form of registry values and state attributes, independent of the host's locale.
juce::String numberText (double value);

// A number with 1 to 6 decimals as the meters' panels print it: |value| * 10^places + 0.5,
// truncated, with a "-" before every negative value (so a hair below 0 reads -0.0). A tie
// therefore rounds away from zero where JUCE 7's text would round it to even (-12.25 reads
// -12.3). Other places, and values whose |value| * 10^places reaches 2^63 (9.2e12 with six
// places), which no panel shows, fall back to numberText.
juce::String decimalText (double value, int places);

// A number read from a registry value or a state attribute as JUCE's getDoubleValue reads it. An
// exponent of more than four digits (past any double's range either way) is read as 9999:
// JUCE gathers the exponent's digits into an int with no bound, which overflows.
double numberFromText (const juce::String& text);
} // namespace kwo
