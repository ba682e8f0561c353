#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kwo
{
// The point at radius r from a pivot along angle a (radians, counter-clockwise from the positive
// x axis, y growing downwards). The pivot is a pixel: +0.5 puts it at that pixel's centre.
inline juce::Point<double> pointFromPivot (double centreX, double centreY, double radius, double angle)
{
    return { centreX + 0.5 + radius * std::cos (angle), centreY + 0.5 - radius * std::sin (angle) };
}
} // namespace kwo
