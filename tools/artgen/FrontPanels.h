#pragma once

#include <juce_graphics/juce_graphics.h>

namespace artgen
{
// Channel legends under the two meters of a stereo front panel.
enum class ChannelLegends
{
    leftRight,
    midSide
};

juce::Image vuStereoFront (ChannelLegends legends);
juce::Image vuMonoFront();
juce::Image ppmStereoFront (ChannelLegends legends);
juce::Image ppmMonoFront();
} // namespace artgen
