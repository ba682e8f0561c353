#pragma once

#include <cmath>

// How the editors show a level that the audio thread updates once per block: a rise shows at
// once, a fall glides along a straight line across the block (and on, while no block comes).
namespace kwo
{
// x is the elapsed fraction of the last block. A block of no length has no glide: a fraction
// that is not a finite number (its time divided by 0) shows the block's end level.
inline float glidingLevel (double startLevel, double endLevel, float x)
{
    if (startLevel < endLevel || ! std::isfinite (x))
        return (float) endLevel;
    return (float) (startLevel * (1.0 - x) + endLevel * x);
}

// Infinity hold: the shown hold never drops below the highest value shown since the restart.
inline float infinityHold (float shown, double& highest)
{
    if (shown > highest)
    {
        highest = shown;
        return shown;
    }
    return (float) highest;
}
} // namespace kwo
