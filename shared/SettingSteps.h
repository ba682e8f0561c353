#pragma once

namespace kwo
{
// A knob position 0..1 as one of n + 1 steps: int(v * n + 0.5), truncating like the meters'
// own arithmetic (positions are never negative). A restored value that is not a number counts
// as 0 and one past +-1e6 as +-1e6, so no value can overflow the conversion.
inline int knobStep (double v, int n)
{
    // clang-format off
    return v != v ? 0 : (int) ((v > 1.0e6 ? 1.0e6 : v < -1.0e6 ? -1.0e6 : v) * n + 0.5);
    // clang-format on
}

// Time knobs snap to multiples of 1/80.
inline double quantisedTimeKnob (float v)
{
    return knobStep (v, 80) * 0.0125;
}

// The VU hold knob keeps its snapped position in single precision.
inline float quantiseHoldKnob (float v)
{
    return (float) quantisedTimeKnob (v);
}
} // namespace kwo
