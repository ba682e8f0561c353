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

// The same coefficients for every lane.
template <typename V>
Biquad<V> inEveryLane (const Biquad<double>& c)
{
    return { V (c.a1), V (c.a2), V (c.b0), V (c.b1), V (c.b2) };
}

// The biquad recursion of one filter (V = double) or of two, one per lane (V = DoublePair), for
// the length of one block: the state stays in registers instead of going through memory for
// every sample, and goes back to the filters when the run ends. Each lane steps exactly as
// MeterFilter's own recursion, so the outputs and the state given back are the filters' to the
// bit. Without a right filter a pair runs the left one in both lanes and only the left lane goes
// back.
//
// The run ends with giveBack() rather than in a destructor: GCC keeps an object with a destructor
// in memory (its exception path takes the address), which puts a store and a load into every
// step of the recursion.
template <typename V>
class FilterLanes
{
public:
    using Mask = decltype (V() < V());

    FilterLanes (MeterFilter& leftFilter, MeterFilter* rightFilter)
        : left (leftFilter),
          right (laneCount<V> == 2 ? rightFilter : nullptr),
          own { lanes (&MeterFilter::a1), lanes (&MeterFilter::a2), lanes (&MeterFilter::b0), lanes (&MeterFilter::b1),
                lanes (&MeterFilter::b2) },
          offset (lanes (&MeterFilter::denormalOffset)),
          x1 (lanes (&MeterFilter::x1)),
          x2 (lanes (&MeterFilter::x2)),
          y0 (lanes (&MeterFilter::y0)),
          y1 (lanes (&MeterFilter::y1)),
          y2 (lanes (&MeterFilter::y2))
    {
    }

    // A step of each filter with its own coefficients (a biquad type's `process`).
    V step (V x)
    {
        return MeterFilter::biquadStep (x, own.b0, own.b1, own.b2, own.a1, own.a2, offset, x1, x2, y0, y1, y2);
    }

    // A step of low-pass filters that were retuned to `first` where the mask is set and to
    // `second` elsewhere: recalculating restarts the offset. Both outputs are figured, so that a
    // pair's choice waits for no comparison.
    V stepRetuned (V x, Mask useFirst, const Biquad<V>& first, const Biquad<V>& second)
    {
        offset = -V (MeterFilter::lowPassOffset);
        const V d = offset;
        const V xd = x + d;
        const V y = select (useFirst,
                            MeterFilter::biquadOutput (xd, x1, x2, y1, y2, first.b0, first.b1, first.b2, first.a1, first.a2),
                            MeterFilter::biquadOutput (xd, x1, x2, y1, y2, second.b0, second.b1, second.b2, second.a1, second.a2));
        MeterFilter::biquadAdvance (xd, y, d, x1, x2, y0, y1, y2);
        return y;
    }

    // Hands the state back to the filters.
    void giveBack() const
    {
        giveLaneBack (left, 0);
        if (right != nullptr)
            giveLaneBack (*right, 1);
    }

    FilterLanes (const FilterLanes&) = delete;
    FilterLanes& operator= (const FilterLanes&) = delete;

private:
    V lanes (double MeterFilter::*field) const
    {
        return lanesFrom<V> (left.*field, (right != nullptr ? *right : left).*field);
    }

    void giveLaneBack (MeterFilter& f, int lane) const
    {
        f.denormalOffset = laneOf (offset, lane);
        f.x1 = laneOf (x1, lane);
        f.x2 = laneOf (x2, lane);
        f.y0 = laneOf (y0, lane);
        f.y1 = laneOf (y1, lane);
        f.y2 = laneOf (y2, lane);
    }

    MeterFilter& left;
    MeterFilter* const right;
    const Biquad<V> own;
    V offset, x1, x2, y0, y1, y2;
};
} // namespace kwo
