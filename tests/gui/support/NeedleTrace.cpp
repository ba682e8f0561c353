/*
 * Finds a drawn needle's direction and its two ends from pixel alpha alone. Only covered pixels
 * within the angular window count, and their coverage weights each pixel's offset from the pivot.
 * The summed offsets give the direction. Projecting every counted pixel onto that direction gives
 * a mean and a spread of distance, and a uniform segment with that mean and spread gives the inner
 * and outer ends.
 */
#include "NeedleTrace.h"

#include <cmath>

namespace guitest
{
std::optional<NeedleTrace> traceNeedle (const juce::Image& image, juce::Point<double> pivot,
                                        double aroundAngle, double halfWidth)
{
    struct Covered
    {
        juce::Point<double> offset;
        double coverage;
    };
    std::vector<Covered> covered;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const double coverage = image.getPixelAt (x, y).getAlpha() / 255.0;
            const juce::Point<double> offset (x + 0.5 - pivot.x, y + 0.5 - pivot.y);
            // Negating y turns image rows, which grow downward, into counter-clockwise angles.
            const double direction = std::atan2 (-offset.y, offset.x);
            // std::remainder wraps the angle difference into [-π, π], so a window around ±π still
            // catches pixels on both sides.
            if (coverage > 0.0 && std::abs (std::remainder (direction - aroundAngle, juce::MathConstants<double>::twoPi)) <= halfWidth)
                covered.push_back ({ offset, coverage });
        }

    double area = 0.0;
    juce::Point<double> sum;
    for (const auto& c : covered)
    {
        area += c.coverage;
        sum += c.offset * c.coverage;
    }
    // No covered pixel inside the window gives no trace.
    if (area <= 0.0)
        return std::nullopt;

    const double angle = std::atan2 (-sum.y, sum.x);
    const juce::Point<double> unit (std::cos (angle), -std::sin (angle));
    double along = 0.0, alongSquared = 0.0;
    for (const auto& c : covered)
    {
        const double s = c.offset.x * unit.x + c.offset.y * unit.y;
        along += c.coverage * s;
        alongSquared += c.coverage * s * s;
    }
    along /= area;

    // Coverage spreads evenly along the needle: its spread gives the length whatever the stroke's
    // width or the renderer's scale of coverage. A pixel's own extent adds 1/12 to the variance.
    const double variance = alongSquared / area - along * along - 1.0 / 12.0;
    // A uniform segment of length L has variance L²/12, so the half length is √(3·variance). For a
    // needle from 10 to 50, the variance is 1600/12 ≈ 133.3, the half length 20 and the mean 30,
    // giving ends 10 and 50.
    const double halfLength = std::sqrt (3.0 * juce::jmax (0.0, variance));
    const double outer = along + halfLength;
    return NeedleTrace { angle, along - halfLength, outer, pivot + unit * outer };
}
} // namespace guitest
