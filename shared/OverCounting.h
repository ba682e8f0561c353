#pragma once

// Over counting shared by the meters: a counter of consecutive samples at or above the
// threshold; a run that reaches the over count stays (and goes on counting) until the editor
// takes it by setting the counter to 0.
namespace kwo
{
inline void countOver (double& counter, bool over, double overCount)
{
    if (over)
        counter += 1;
    else if (counter < overCount)
        counter = 0;
}

// The threshold, as a level relative to the reference (invRef scales a sample to it), for the
// over-reference choice 0, 1/3, 2/3, 1: the product's own level above the reference, or a sample
// of -3 dBFS, -1 dBFS or full scale.
inline double overThreshold (double overRef, double invRef, double aboveReference)
{
    if (overRef < 0.25) return aboveReference;
    if (overRef < 0.5)  return invRef * 0.7071;
    if (overRef < 0.75) return invRef * 0.8912509381337456;
    return invRef;
}
} // namespace kwo
