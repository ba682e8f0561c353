#pragma once

#include "FilterPair.h"
#include "LanePair.h"
#include "OverCounting.h"
#include "VuMetering.h"

namespace marlis
{
// Two needles metered through one block, one per lane: ballistics, over count and peak hold per
// rectified sample. Without a right needle the left one runs in both lanes and only the left
// lane goes back. The fields and the filters' state stay in registers while the block runs and go
// back with giveBack() (see kwo::FilterPair), leaving each filter exactly as retuning it before
// every sample would have. Every choice is made per lane without a branch: music turns a needle from rising to
// falling at random.
class NeedlePair
{
public:
    NeedlePair (const NeedleFields& left, const NeedleFields* right, const NeedleBlock& block);

    // Hands the needles' state back to their fields and filters.
    void giveBack() const;

    // One sample's rectified levels (floats, widened).
    void meter (kwo::DoublePair level)
    {
        using kwo::DoublePair;
        const auto target = level * DoublePair (1.4142136) * scale * invRef * DoublePair (0.8) * DoublePair (1.033);
        lastRising = needle < target;
        needle = kwo::roundedToFloat (ballistics.stepRetuned (target, lastRising, rising, falling));

        const auto scaled = kwo::roundedToFloat (level * invRef);
        overCnt = kwo::countedOvers (overCnt, scaled >= overThreshold, overCount);

        // A needle at or over the hold raises it and restarts the count.
        const auto raised = held <= needle;
        held = kwo::select (raised, needle, held);
        holdCnt = kwo::select (raised, DoublePair (0.0), holdCnt);
        held = kwo::select (holdCnt >= holdSamples, kwo::roundedToFloat (held + (DoublePair (0.0) - held) * holdDecay), held);
        holdCnt = kwo::roundedToFloat (holdCnt + DoublePair (1.0)); // a float count
        stepped = true;
    }

    NeedlePair (const NeedlePair&) = delete;
    NeedlePair& operator= (const NeedlePair&) = delete;

private:
    const NeedleFields left;
    const NeedleFields* const right;
    kwo::FilterPair ballistics;
    const BallisticsTuning::Coefficients& risingSet;
    const BallisticsTuning::Coefficients& fallingSet;
    const kwo::Biquad<kwo::DoublePair> rising, falling;
    const kwo::DoublePair scale, invRef, overThreshold, overCount, holdDecay, holdSamples;
    kwo::DoublePair needle, held, holdCnt, overCnt;
    kwo::PairMask lastRising {};
    bool stepped = false;
};

// The pair is inlined whole into its processor's loop, so that its state stays in registers.
// One field of both needles, the left's in both lanes when there is no right needle.
template <typename Read>
kwo::DoublePair needleLanes (const NeedleFields& left, const NeedleFields* right, Read field)
{
    return kwo::DoublePair::of ((double) field (left), (double) field (right != nullptr ? *right : left));
}

inline NeedlePair::NeedlePair (const NeedleFields& l, const NeedleFields* r, const NeedleBlock& block)
    : left (l),
      right (r),
      ballistics (l.ballistics, r != nullptr ? &r->ballistics : nullptr),
      risingSet (block.tuning.forDirection (true)),
      fallingSet (block.tuning.forDirection (false)),
      rising (kwo::inBothLanes (risingSet.biquad)),
      falling (kwo::inBothLanes (fallingSet.biquad)),
      scale (block.settings.typeB ? 1.096 : 1.114),
      invRef (block.settings.invRef),
      overThreshold (block.settings.overThreshold),
      overCount (block.settings.overCount),
      holdDecay (block.holdDecay),
      holdSamples ((double) block.holdSamples),
      needle (needleLanes (l, r, [] (const NeedleFields& f) { return f.needle; })),
      held (needleLanes (l, r, [] (const NeedleFields& f) { return f.held; })),
      holdCnt (needleLanes (l, r, [] (const NeedleFields& f) { return f.holdCnt; })),
      overCnt (needleLanes (l, r, [] (const NeedleFields& f) { return f.overCnt; }))
{
}

inline void NeedlePair::giveBack() const
{
    // The lanes hold floats where the fields are floats, so narrowing them loses nothing.
    const auto toFields = [this] (const NeedleFields& f, int lane) {
        f.needle = (float) needle.lane (lane);
        f.held = (float) held.lane (lane);
        f.holdCnt = (float) holdCnt.lane (lane);
        f.overCnt = overCnt.lane (lane);
        if (stepped)
            (lastRising.lane (lane) ? risingSet : fallingSet).applyTo (f.ballistics);
    };

    toFields (left, 0);
    if (right != nullptr)
        toFields (*right, 1);
    ballistics.giveBack();
}
} // namespace marlis
