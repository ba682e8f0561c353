#pragma once

#include "LanePair.h"

// Over counting shared by the meters: a counter of consecutive samples at or above the
// threshold; a run that reaches the over count stays (and goes on counting) until the editor
// takes it by setting the counter to 0.
namespace kwo
{
// The counter after one sample, for one counter (a double and a bool) or two at once (a
// kwo::DoublePair and its mask), without a branch for the pair.
template <typename V, typename Mask>
V countedOvers (V counter, Mask over, V overCount)
{
    return select (over, counter + V (1.0), select (counter < overCount, V (0.0), counter));
}

inline void countOver (double& counter, bool over, double overCount)
{
    counter = countedOvers (counter, over, overCount);
}

// The threshold, as a level relative to the reference (invRef scales a sample to it), for the
// over-reference choice 0, 1/3, 2/3, 1: the product's own level above the reference, or a sample
// of -3 dBFS, -1 dBFS or full scale.
inline double overThreshold (double overRef, double invRef, double aboveReference)
{
    if (overRef < 0.25) return aboveReference;
    if (overRef < 0.5) return invRef * 0.7071;
    if (overRef < 0.75) return invRef * 0.8912509381337456;
    return invRef;
}
} // namespace kwo
