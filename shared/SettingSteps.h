#pragma once

namespace kwo
{
// A knob position 0..1 as one of n + 1 steps: int(v * n + 0.5), truncating like the meters'
// own arithmetic (positions are never negative).
inline int knobStep (double v, int n)
{
    return (int) (v * n + 0.5);
}

// Hold-time knobs snap to multiples of 1/80.
inline float quantiseHoldKnob (float v)
{
    return (float) (knobStep (v, 80) * 0.0125);
}
} // namespace kwo
