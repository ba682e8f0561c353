#pragma once

#include "FilterLanes.h"
#include "LanePair.h"
#include "OverCounting.h"
#include "VuMetering.h"

namespace marlis
{
// One needle (V = double) or two, one per lane (V = kwo::DoublePair), metered through one block:
// ballistics, over count and peak hold per rectified sample. The fields and the filters' state
// stay in registers while the block runs and go back with giveBack() (see kwo::FilterLanes),
// leaving each filter exactly as retuning it before every sample would have. A pair makes every
// choice per lane without a branch (music turns a needle from rising to falling at random); see
// LanePair.h for one needle.
template <typename V>
class NeedleLanes
{
public:
    // Without a right needle only the left one is metered.
    NeedleLanes (const NeedleFields& l, const NeedleFields* r, const NeedleBlock& block)
        : left (l),
          right (kwo::laneCount<V> == 2 ? r : nullptr),
          ballistics (l.ballistics, right != nullptr ? &right->ballistics : nullptr),
          risingSet (block.tuning.forDirection (true)),
          fallingSet (block.tuning.forDirection (false)),
          rising (kwo::inEveryLane<V> (risingSet.biquad)),
          falling (kwo::inEveryLane<V> (fallingSet.biquad)),
          scale (block.settings.typeB ? 1.096 : 1.114),
          invRef (block.settings.invRef),
          overThreshold (block.settings.overThreshold),
          overCount (block.settings.overCount),
          holdDecay (block.holdDecay),
          holdSamples ((double) block.holdSamples),
          needle (lanes ([] (const NeedleFields& f) { return f.needle; })),
          held (lanes ([] (const NeedleFields& f) { return f.held; })),
          holdCnt (lanes ([] (const NeedleFields& f) { return f.holdCnt; })),
          overCnt (lanes ([] (const NeedleFields& f) { return f.overCnt; }))
    {
    }

    // One sample's rectified levels (floats, widened).
    void meter (V level)
    {
        const auto target = level * V (1.4142136) * scale * invRef * V (0.8) * V (1.033);
        lastRising = needle < target;
        needle = kwo::roundedToFloat (ballistics.stepRetuned (target, lastRising, rising, falling));

        const auto scaled = kwo::roundedToFloat (level * invRef);
        overCnt = kwo::countedOvers (overCnt, scaled >= overThreshold, overCount);

        // A needle at or over the hold raises it and restarts the count.
        const auto raised = held <= needle;
        held = kwo::select (raised, needle, held);
        holdCnt = kwo::select (raised, V (0.0), holdCnt);
        held = kwo::select (holdCnt >= holdSamples, kwo::roundedToFloat (held + (V (0.0) - held) * holdDecay), held);
        holdCnt = kwo::roundedToFloat (holdCnt + V (1.0)); // a float count
        stepped = true;
    }

    // Hands the needles' state back to their fields and filters.
    void giveBack() const
    {
        toFields (left, 0);
        if (right != nullptr)
            toFields (*right, 1);
        ballistics.giveBack();
    }

    NeedleLanes (const NeedleLanes&) = delete;
    NeedleLanes& operator= (const NeedleLanes&) = delete;

private:
    template <typename Read>
    V lanes (Read field) const
    {
        return kwo::lanesFrom<V> ((double) field (left), (double) field (right != nullptr ? *right : left));
    }

    // The lanes hold floats where the fields are floats, so narrowing them loses nothing.
    void toFields (const NeedleFields& f, int lane) const
    {
        f.needle = (float) kwo::laneOf (needle, lane);
        f.held = (float) kwo::laneOf (held, lane);
        f.holdCnt = (float) kwo::laneOf (holdCnt, lane);
        f.overCnt = kwo::laneOf (overCnt, lane);
        if (stepped)
            (kwo::laneOf (lastRising, lane) ? risingSet : fallingSet).applyTo (f.ballistics);
    }

    const NeedleFields left;
    const NeedleFields* const right;
    kwo::FilterLanes<V> ballistics;
    const BallisticsTuning::Coefficients& risingSet;
    const BallisticsTuning::Coefficients& fallingSet;
    const kwo::Biquad<V> rising, falling;
    const V scale, invRef, overThreshold, overCount, holdDecay, holdSamples;
    V needle, held, holdCnt, overCnt;
    typename kwo::FilterLanes<V>::Mask lastRising {};
    bool stepped = false;
};
} // namespace marlis
