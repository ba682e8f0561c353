#pragma once

#include "FilterLanes.h"
#include "LanePair.h"
#include "MeteredInput.h"

// How every meter takes its input: one channel (a double) or two at once (left lane, right lane).
namespace kwo
{
// The samples through the input high-pass filters, rounded to float as the meters take them.
inline double filteredInputs (FilterLanes<double>& highPass, float sample)
{
    return roundedToFloat (highPass.step ((double) meteredInput (sample)));
}

inline DoublePair filteredInputs (FilterLanes<DoublePair>& highPass, float left, float right)
{
    return roundedToFloat (highPass.step (meteredInput (DoublePair::fromFloats (left, right))));
}

// Left/right to mid/side: the mid l + r times the mid gain in the left lane, the side l - r in
// the right; each sum and product rounded to float, as in single precision.
inline DoublePair toMidSide (DoublePair lr, double midGain)
{
    const auto crossed = swapped (lr);
    const auto midAndSide = select (leftLaneOnly(), lr + crossed, crossed - lr);
    return roundedToFloat (roundedToFloat (midAndSide) * DoublePair::of (midGain, 1.0));
}
} // namespace kwo
