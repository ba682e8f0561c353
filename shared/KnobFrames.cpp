/*
 * Maps knob values to film-strip frames and frames to pointer angles; each value mapping stands
 * alone and returns noFrame where no frame applies.
 */
#include "KnobFrames.h"

#include <cmath>

namespace kwo::knob
{
double pointerAngle (int frame)
{
    constexpr double degreesToRadians = 3.141592653589793 / 180.0;
    // At 5.4 degrees a frame, 270 degrees spread over frames 0..50: frame 0 gives 225 degrees,
    // frame 25 gives 90 and frame 50 gives -45.
    return (225.0 - 5.4 * frame) * degreesToRadians;
}

int backlitFrame (double value)
{
    // Only the exact values 0..4 match: 2 gives frame 25, while 2.5 gives noFrame.
    for (int position = 0; position <= 4; ++position)
        if (value == position)
            return 15 + 5 * position;
    return noFrame;
}

int referenceFrame (double value)
{
    return (int) std::floor (value * 2.09f);
}

int timeFrame (double value, double maximum)
{
    return (int) std::floor (value * 50.0 / maximum);
}

int overRefFrame (float proportion)
{
    const double p = proportion;
    if (p == 1.0) return 44;
    if (p >= 0.6) return 32;
    if (p >= 0.3) return 19;
    if (p == 0.0) return 6;
    return noFrame;
}

int oversFrame (float proportion)
{
    const double p = proportion;
    if (p == 0.0) return 2;
    if (p == 1.0) return 48;

    // clang-format off
    struct Step { double from; int frame; };
    // The thresholds are floats so that a proportion stored as a float meets its own step: 0.7f
    // widened lies below the double 0.7. A proportion above 1 takes the first step, frame 42.
    static constexpr Step steps[] = { { 0.8f, 42 }, { 0.7f, 37 }, { 0.6f, 33 }, { 0.5, 28 },
                                      { 0.4f, 23 }, { 0.3f, 18 }, { 0.2f, 12 }, { 0.1f, 8 } };
    // clang-format on
    for (const auto& step : steps)
        if (p >= step.from)
            return step.frame;
    return noFrame;
}
} // namespace kwo::knob
