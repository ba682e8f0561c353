#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace guitest
{
// A straight needle found from its drawn pixels: drawn alone into a transparent image, a pixel's
// alpha is the share of it the needle covers. The needle lies on a ray from the pivot, so the
// coverage's mean direction is the needle's; the mean and spread of its distance from the pivot
// give the two ends.
struct NeedleTrace
{
    double angle; // radians, counter-clockwise from the positive x axis
    double inner; // distance of the near end from the pivot
    double outer; // distance of the far end
    juce::Point<double> tip;
};

// Only pixels whose direction from the pivot lies within halfWidth of aroundAngle count (to tell
// two needles apart); nothing when no pixel is covered.
std::optional<NeedleTrace> traceNeedle (const juce::Image& image, juce::Point<double> pivot,
                                        double aroundAngle = 0.0, double halfWidth = juce::MathConstants<double>::pi);
} // namespace guitest
