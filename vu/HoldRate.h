#pragma once

#include <juce_core/juce_core.h>

// The sample rate that the VU processors figure the hold length at.
namespace marlis
{
// Once the host has announced a rate: that rate, held to 22050..192000 Hz.
inline double limitedRate (double rate)
{
    return juce::jlimit (22050.0, 192000.0, rate);
}

// Before: a rate in that range as it is, any other as 44100 Hz.
inline double startingRate (double rate)
{
    return (rate >= 22050.0 && rate <= 192000.0) ? rate : 44100.0;
}
} // namespace marlis
