#pragma once

#include "MeterFilter.h"

namespace marlis
{
// The coefficients a biquad step multiplies by.
struct BiquadCoefficients
{
    double a1, a2, b0, b1, b2;

    static BiquadCoefficients of (const MeterFilter& f) { return { f.a1, f.a2, f.b0, f.b1, f.b2 }; }
};

// A filter's biquad recursion for the length of one block, its state held in locals instead of
// going through memory for every sample. The step is MeterFilter's own, so the outputs and the
// state given back at the end are the filter's to the bit.
class BlockBiquad
{
public:
    explicit BlockBiquad (MeterFilter& f)
        : filter (f), offset (f.denormalOffset), x1 (f.x1), x2 (f.x2), y0 (f.y0), y1 (f.y1), y2 (f.y2)
    {
    }

    ~BlockBiquad()
    {
        filter.denormalOffset = offset;
        filter.x1 = x1;
        filter.x2 = x2;
        filter.y0 = y0;
        filter.y1 = y1;
        filter.y2 = y2;
    }

    // What recalculating a low-pass does to its offset.
    void restartOffset() { offset = 1e-12; }

    double step (double x, const BiquadCoefficients& c)
    {
        return MeterFilter::biquadStep (x, c.b0, c.b1, c.b2, c.a1, c.a2, offset, x1, x2, y0, y1, y2);
    }

    BlockBiquad (const BlockBiquad&) = delete;
    BlockBiquad& operator= (const BlockBiquad&) = delete;

private:
    MeterFilter& filter;
    double offset, x1, x2, y0, y1, y2;
};
} // namespace marlis
