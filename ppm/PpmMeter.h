#pragma once

#include "PpmCalibration.h"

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
} // namespace ppm
