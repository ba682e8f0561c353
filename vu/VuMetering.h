#pragma once

#include "BallisticsTuning.h"
#include "MeterFilter.h"
#include "VuCalibration.h"

namespace marlis
{
// What one block reads from the process-wide calibration, each value once: a setting changed
// while the block runs applies from the next block on.
struct BlockSettings
{
    bool typeB;
    double invRef;
    double integrationTime;
    double holdMs;
    double overCount;
    double overThreshold; // a level scaled by invRef at or above this is over
};

BlockSettings readBlockSettings (const CalibrationValues& values);

// The block's start and length, and the hold values that follow from them.
struct BlockTiming
{
    double blockTime;     // millisecond counter at the block's start, in seconds
    double blockDuration; // seconds
    float holdSamples;
    double holdDecay; // share a decaying hold loses per sample
    int sampleCount;
};

// The share a decaying hold loses per sample, at a rate and integration time. A power costs more
// than metering a short block, so it is figured again only when either changes.
class HoldDecay
{
public:
    double at (float sampleRate, double integrationTime);

private:
    float figuredRate = -1.0f;
    double figuredTime = 0, decay = 0;
};

BlockTiming startBlock (int numSamples, double sampleRate, double rateCopy, const BlockSettings& settings, HoldDecay& holdDecay);

// One needle's meter fields, wherever its processor keeps them.
struct NeedleFields
{
    float& needle;
    float& prevNeedle;
    float& dispNeedle;
    float& held;
    float& holdCnt;
    float& prevHeld;
    float& dispHold;
    double& holdMax;
    double& overCnt;
    MeterFilter& ballistics;

    // Where the display interpolates from during the next block.
    void markBlockStart() const;
};

// Everything a sample of one block needs besides the needle and its level.
struct NeedleBlock
{
    const BlockSettings& settings;
    const BallisticsTuning& tuning;
    float holdSamples;
    double holdDecay;
};

// The display values at x, the elapsed fraction of the last block. A rising needle jumps to its
// new value, a falling one glides along the block; a fraction that is no finite number (no block
// length known yet) shows the block's end value, so the needle rests instead of vanishing.
float displayNeedle (const NeedleFields& needle, float x);
float displayHold (const NeedleFields& needle, float x, float holdMode);

// In Infinity mode: restarts the hold from the displayed needle, unless the maximum is restarting.
void resetHold (const NeedleFields& needle, float x);

// The Infinity hold mode (host parameter steps 0 Off, 1 Infinity, 2 On).
inline constexpr float infinityHoldMode = 1.0f;
// The Infinity maximum's value while it waits for the first displayed hold.
inline constexpr double restartedHoldMax = -0.05;
} // namespace marlis
