#pragma once

#include "LanePair.h"
#include "MeterFilter.h"

namespace kwo
{
// The coefficients a biquad step multiplies by.
template <typename V>
struct Biquad
{
    V a1, a2, b0, b1, b2;
};

inline Biquad<double> biquadOf (const MeterFilter& f) { return { f.a1, f.a2, f.b0, f.b1, f.b2 }; }

inline Biquad<DoublePair> inBothLanes (const Biquad<double>& c)
{
    return { DoublePair (c.a1), DoublePair (c.a2), DoublePair (c.b0),
             DoublePair (c.b1), DoublePair (c.b2) };
}

// The biquad recursion of two filters, one per lane, for the length of one block: the state
// stays in registers instead of going through memory for every sample, and goes back to the
// filters when the run ends. Each lane steps exactly as MeterFilter's own recursion, so the
// outputs and the state given back are the filters' to the bit. Without a right filter the left
// one runs in both lanes and only the left lane goes back.
//
// The run ends with giveBack() rather than in a destructor: GCC keeps an object with a destructor
// in memory (its exception path takes the address), which puts a store and a load into every
// step of the recursion.
class FilterPair
{
public:
    FilterPair (MeterFilter& leftFilter, MeterFilter* rightFilter)
        : left (leftFilter),
          right (rightFilter),
          own (coefficientsOf (leftFilter, rightFilter != nullptr ? *rightFilter : leftFilter)),
          offset (lanes (leftFilter, rightFilter, &MeterFilter::denormalOffset)),
          x1 (lanes (leftFilter, rightFilter, &MeterFilter::x1)),
          x2 (lanes (leftFilter, rightFilter, &MeterFilter::x2)),
          y0 (lanes (leftFilter, rightFilter, &MeterFilter::y0)),
          y1 (lanes (leftFilter, rightFilter, &MeterFilter::y1)),
          y2 (lanes (leftFilter, rightFilter, &MeterFilter::y2))
    {
    }

    // Hands the state back to the filters.
    void giveBack() const
    {
        giveLaneBack (left, 0);
        if (right != nullptr)
            giveLaneBack (*right, 1);
    }

    // A step of each filter with its own coefficients (a biquad type's `process`).
    DoublePair step (DoublePair x)
    {
        return MeterFilter::biquadStep (x, own.b0, own.b1, own.b2, own.a1, own.a2, offset, x1, x2, y0, y1, y2);
    }

    // A step of low-pass filters that were retuned to `first` where the mask is set and to
    // `second` elsewhere: recalculating restarts the offset, and both outputs are figured so
    // that the choice waits for no comparison.
    DoublePair stepRetuned (DoublePair x, PairMask useFirst, const Biquad<DoublePair>& first, const Biquad<DoublePair>& second)
    {
        offset = -DoublePair (MeterFilter::lowPassOffset);
        const DoublePair d = offset;
        const DoublePair xd = x + d;
        const auto y = select (useFirst,
                               MeterFilter::biquadOutput (xd, x1, x2, y1, y2, first.b0, first.b1, first.b2, first.a1, first.a2),
                               MeterFilter::biquadOutput (xd, x1, x2, y1, y2, second.b0, second.b1, second.b2, second.a1, second.a2));
        MeterFilter::biquadAdvance (xd, y, d, x1, x2, y0, y1, y2);
        return y;
    }

    FilterPair (const FilterPair&) = delete;
    FilterPair& operator= (const FilterPair&) = delete;

private:
    static DoublePair lanes (const MeterFilter& l, const MeterFilter* r, double MeterFilter::*field)
    {
        return DoublePair::of (l.*field, (r != nullptr ? *r : l).*field);
    }

    static Biquad<DoublePair> coefficientsOf (const MeterFilter& l, const MeterFilter& r)
    {
        return { DoublePair::of (l.a1, r.a1), DoublePair::of (l.a2, r.a2), DoublePair::of (l.b0, r.b0),
                 DoublePair::of (l.b1, r.b1), DoublePair::of (l.b2, r.b2) };
    }

    void giveLaneBack (MeterFilter& f, int lane) const
    {
        f.denormalOffset = offset.lane (lane);
        f.x1 = x1.lane (lane);
        f.x2 = x2.lane (lane);
        f.y0 = y0.lane (lane);
        f.y1 = y1.lane (lane);
        f.y2 = y2.lane (lane);
    }

    MeterFilter& left;
    MeterFilter* const right;
    const Biquad<DoublePair> own;
    DoublePair offset, x1, x2, y0, y1, y2;
};
} // namespace kwo
