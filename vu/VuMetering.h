#pragma once

#include "BallisticsTuning.h"
#include "BlockBiquad.h"
#include "MeterFilter.h"
#include "OverCounting.h"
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
    double holdDecay;     // share a decaying hold loses per sample
    int sampleCount;
};

BlockTiming startBlock (int numSamples, double sampleRate, double rateCopy, const BlockSettings& settings);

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

// One needle metered through one block: ballistics, over count and peak hold per rectified
// sample. The needle's fields and its filter's state stay in locals while the block runs and
// go back to the processor when the run ends, leaving the filter exactly as retuning it before
// every sample would have.
class BlockNeedle
{
public:
    BlockNeedle (const NeedleFields& f, const NeedleBlock& block)
        : fields (f),
          ballistics (f.ballistics),
          rising (block.tuning.forDirection (true)),
          falling (block.tuning.forDirection (false)),
          scale (block.settings.typeB ? 1.096 : 1.114),
          invRef (block.settings.invRef),
          overThreshold (block.settings.overThreshold),
          overCount (block.settings.overCount),
          holdDecay (block.holdDecay),
          holdSamples (block.holdSamples),
          needle (f.needle),
          held (f.held),
          holdCnt (f.holdCnt),
          overCnt (f.overCnt)
    {
    }

    ~BlockNeedle()
    {
        fields.needle = needle;
        fields.held = held;
        fields.holdCnt = holdCnt;
        fields.overCnt = overCnt;
        if (lastSet != nullptr)
            lastSet->applyTo (fields.ballistics); // the filter's state follows from `ballistics`
    }

    void meter (float level)
    {
        const double target = level * 1.4142136 * scale * invRef * 0.8 * 1.033;
        ballistics.restartOffset();
        // Two paths rather than a selected set: the direction then costs a predicted branch
        // instead of a wait for the last output in every step.
        if (needle < target)
        {
            lastSet = &rising;
            needle = (float) ballistics.step (target, rising.biquad);
        }
        else
        {
            lastSet = &falling;
            needle = (float) ballistics.step (target, falling.biquad);
        }

        const auto scaled = (float) (level * invRef);
        kwo::countOver (overCnt, scaled >= overThreshold, overCount);

        if (held <= needle)
        {
            held = needle;
            holdCnt = 0;
        }
        if (holdCnt >= holdSamples)
            held = (float) (held + (0 - held) * holdDecay);
        holdCnt += 1;
    }

    BlockNeedle (const BlockNeedle&) = delete;
    BlockNeedle& operator= (const BlockNeedle&) = delete;

private:
    const NeedleFields fields;
    BlockBiquad ballistics;
    const BallisticsTuning::Coefficients rising, falling;
    const BallisticsTuning::Coefficients* lastSet = nullptr;
    const double scale, invRef, overThreshold, overCount, holdDecay;
    const float holdSamples;
    float needle, held, holdCnt;
    double overCnt;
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
