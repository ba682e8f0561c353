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
    const double invRef = values.invRef;
    return { values.vuType >= 0.5f, invRef, values.integrationTime, values.holdMs, values.overCount,
             kwo::overThreshold (values.overRef, invRef, eightAboveReference) };
}

BlockTiming startBlock (int numSamples, double sampleRate, double rateCopy, const BlockSettings& settings)
{
    const auto n = (float) numSamples;
    const auto fs = (float) sampleRate;

    BlockTiming timing;
    timing.blockTime = juce::Time::getMillisecondCounter() * 0.001;
    timing.blockDuration = (double) n / (double) fs;
    timing.holdSamples = (float) (settings.holdMs * 0.001 * rateCopy);
    // A decaying hold falls to 0.0625 of its value in one integration time.
    timing.holdDecay = 1.0 - std::pow (0.0625, 1.0 / ((double) fs * settings.integrationTime * 0.001));
    timing.sampleCount = (int) n;
    return timing;
}

void NeedleFields::markBlockStart() const
{
    prevNeedle = needle;
    prevHeld = held;
}

void meterSample (const NeedleFields& n, float level, const NeedleBlock& block)
{
    const auto& settings = block.settings;
    const double scale = settings.typeB ? 1.096 : 1.114;
    const double target = level * 1.4142136 * scale * settings.invRef * 0.8 * 1.033;

    block.tuning.forDirection (n.needle < target).applyTo (n.ballistics);
    n.needle = (float) n.ballistics.processBiquad (target);

    const auto scaled = (float) (level * settings.invRef);
    kwo::countOver (n.overCnt, scaled >= settings.overThreshold, settings.overCount);

    if (n.held <= n.needle)
    {
        n.held = n.needle;
        n.holdCnt = 0;
    }
    if (n.holdCnt >= block.holdSamples)
        n.held = (float) (n.held + (0 - n.held) * block.holdDecay);
    n.holdCnt += 1;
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
    if (n.holdMax != restartedHoldMax)
        n.holdMax = displayNeedle (n, x);
    n.held = (float) n.holdMax;
    n.holdCnt = 0;
}
} // namespace marlis
