#pragma once

#include "LanePair.h"
#include "OverCounting.h"
#include "PpmCalibration.h"

#include <climits>

// The peak programme meter's per-block and per-sample state, the same for each needle of
// both PPM products. The audio thread writes it inside the processor's callback lock; the
// editor reads it and calls the display operations under a try-lock of that lock.
namespace ppm
{
// Per-sample constants, refreshed from the calibration at every block: a step reaches 99 % in
// the integration time, the envelope falls by 24 dB (to 1/16) in the return time.
struct Ballistics
{
    double attackCoef = 0;
    double releaseCoef = 0;
    double holdSamples = 0;

    void update (double sampleRate, const Calibration& calibration);

    // What the values were figured from: two powers cost more than metering a short block, so
    // they are figured again only when one of these changes.
    struct Inputs
    {
        double sampleRate, integrationMs, returnMs, holdMs;
    };

private:
    Inputs figuredFrom { -1.0, 0.0, 0.0, 0.0 };
};

// When the last block started and how long it lasts, for gliding the needles across it.
struct BlockTiming
{
    double blockTime = 0;     // seconds on JUCE's millisecond counter
    double blockDuration = 0; // seconds

    void start (int numSamples, float sampleRate);
    // The elapsed fraction of the last block at a time on the same counter, not below 0.
    double elapsedFraction (double nowSeconds) const;
};

// What every sample of a block shares, for one needle (doubles) or two (a pair of them).
template <typename V>
struct SampleConstants
{
    V attackCoef, releaseCoef, holdSamples, overThreshold, overCount;
};

// Adding and taking away a tiny offset flushes levels far below audibility to 0, so a falling
// envelope never runs into denormal numbers.
template <typename V>
V flushed (V level)
{
    return (level + V (1e-14)) - V (1e-14);
}

// One sample's level relative to the reference through a needle's over count, envelope and
// hold; written once for one needle (doubles, the hold count an exact whole number) and for two
// (kwo::DoublePair, a needle per lane, without a branch).
template <typename V>
void meterSample (V level, V& env, V& held, V& holdCnt, V& overCnt, const SampleConstants<V>& c)
{
    overCnt = kwo::countedOvers (overCnt, level >= c.overThreshold, c.overCount);

    // Rising or falling: both figured before the comparison is known, so that it does not hold
    // up the envelope.
    const V change = level - env;
    env = kwo::select (level > env, flushed (env + change * c.attackCoef), flushed (env + change * c.releaseCoef));

    const auto raised = held < env;
    held = kwo::greaterOf (env, held); // held < env ? env : held, in one step
    holdCnt = kwo::select (raised, V (0.0), holdCnt);
    held = flushed (kwo::select (holdCnt >= c.holdSamples, held + (V (0.0) - held) * c.releaseCoef, held));
    // Saturating: after about 13.5 hours at 44.1 kHz without a raise the hold keeps decaying.
    holdCnt = kwo::select (holdCnt < V ((double) INT_MAX), holdCnt + V (1.0), holdCnt);
}

// One needle: envelope, peak hold, over run and what the display last showed.
struct MeterChannel
{
    explicit MeterChannel (double highestHoldAtStart) : holdMax (highestHoldAtStart) {}

    // One sample's level relative to the reference.
    void meter (float level, double overThreshold, double overCount, const Ballistics& ballistics);
    // Keeps the levels the next block's display glides from.
    void startBlock();
    // The state the VST2 wrapper's suspend leaves: silence, no over run.
    void clear();

    float displayNeedle (float x);
    float displayHold (float x, bool infinityHold);
    void resetHold();

    double env = 0;
    double held = 0;
    int holdCnt = 0;
    double overCnt = 0;
    double holdMax;
    float prevEnv = 0, prevHeld = 0;
    float dispNeedle = 0, dispHold = 0;
};

// One needle (V = double) or two, one per lane (V = kwo::DoublePair), metered through one block.
// The state stays in registers until giveBack() (no destructor, for the reason kwo::FilterLanes
// gives).
template <typename V>
class ChannelLanes
{
public:
    // Without a right needle only the left one is metered.
    ChannelLanes (MeterChannel& leftChannel, MeterChannel* rightChannel, const SampleConstants<double>& c)
        : left (leftChannel),
          right (kwo::laneCount<V> == 2 ? rightChannel : nullptr),
          constants { V (c.attackCoef), V (c.releaseCoef), V (c.holdSamples), V (c.overThreshold), V (c.overCount) },
          env (lanes ([] (const MeterChannel& m) { return m.env; })),
          held (lanes ([] (const MeterChannel& m) { return m.held; })),
          holdCnt (lanes ([] (const MeterChannel& m) { return (double) m.holdCnt; })),
          overCnt (lanes ([] (const MeterChannel& m) { return m.overCnt; }))
    {
    }

    // One sample's levels relative to the reference (floats, widened).
    void meter (V level) { meterSample (level, env, held, holdCnt, overCnt, constants); }

    void giveBack() const
    {
        toChannel (left, 0);
        if (right != nullptr)
            toChannel (*right, 1);
    }

private:
    template <typename Read>
    V lanes (Read field) const
    {
        return kwo::lanesFrom<V> (field (left), field (right != nullptr ? *right : left));
    }

    void toChannel (MeterChannel& m, int lane) const
    {
        m.env = kwo::laneOf (env, lane);
        m.held = kwo::laneOf (held, lane);
        m.holdCnt = (int) kwo::laneOf (holdCnt, lane); // a whole number within int's range
        m.overCnt = kwo::laneOf (overCnt, lane);
    }

    MeterChannel& left;
    MeterChannel* const right;
    const SampleConstants<V> constants;
    V env, held, holdCnt, overCnt;
};
} // namespace ppm
