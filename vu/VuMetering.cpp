/*
 * Prepares each audio block for metering: one read of the calibration into BlockSettings, plus the
 * block's timing and hold decay. It also holds the display-side helpers that glide a needle or
 * hold between block starts and restart an Infinity hold.
 */
#include "VuMetering.h"

#include "NeedleDisplay.h"
#include "OverCounting.h"

#include <juce_core/juce_core.h>

#include <cmath>

namespace marlis
{
namespace
{
// "+8VU": 8 dB above the reference level.
constexpr double eightAboveReference = 2.51188643150958;
} // namespace

BlockSettings readBlockSettings (const CalibrationValues& values)
{
    // Loaded once, so that the stored invRef and the over threshold both use the same value.
    const double invRef = values.invRef;
    return { values.vuType >= 0.5f, invRef, values.integrationTime, values.holdMs, values.overCount,
             kwo::overThreshold (values.overRef, invRef, eightAboveReference) };
}

double HoldDecay::at (float sampleRate, double integrationTime)
{
    // The initial rate of -1 forces the first call to figure the decay. At 48000 Hz and 300 ms
    // there are 14400 samples, and 14400 factors of 1 - decay multiply to 0.0625.
    if (sampleRate != figuredRate || integrationTime != figuredTime)
    {
        // A decaying hold falls to 0.0625 of its value in one integration time.
        decay = 1.0 - std::pow (0.0625, 1.0 / ((double) sampleRate * integrationTime * 0.001));
        figuredRate = sampleRate;
        figuredTime = integrationTime;
    }
    return decay;
}

BlockTiming startBlock (int numSamples, double sampleRate, double rateCopy, const BlockSettings& settings, HoldDecay& holdDecay)
{
    const auto n = (float) numSamples;
    const auto fs = (float) sampleRate;

    BlockTiming timing;
    timing.blockTime = juce::Time::getMillisecondCounter() * 0.001;
    timing.blockDuration = (double) n / (double) fs;
    // Uses rateCopy at full double precision, while the duration and the decay use the rate
    // narrowed to float.
    timing.holdSamples = (float) (settings.holdMs * 0.001 * rateCopy);
    timing.holdDecay = holdDecay.at (fs, settings.integrationTime);
    timing.sampleCount = (int) n;
    return timing;
}

void NeedleFields::markBlockStart() const
{
    prevNeedle = needle;
    prevHeld = held;
}

float displayNeedle (const NeedleFields& n, float x)
{
    n.dispNeedle = kwo::glidingLevel (n.prevNeedle, n.needle, x);
    return n.dispNeedle;
}

float displayHold (const NeedleFields& n, float x, float holdMode)
{
    n.dispHold = kwo::glidingLevel (n.prevHeld, n.held, x);
    if (holdMode == infinityHoldMode)
        n.dispHold = kwo::infinityHold (n.dispHold, n.holdMax);
    return n.dispHold;
}

void resetHold (const NeedleFields& n, float x)
{
    // While the maximum is restarting it keeps restartedHoldMax, and the hold starts from that
    // value.
    if (n.holdMax != restartedHoldMax)
        n.holdMax = displayNeedle (n, x);
    n.held = (float) n.holdMax;
    n.holdCnt = 0;
}
} // namespace marlis
