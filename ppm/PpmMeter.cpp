/*
 * Figures the per-sample constants from the calibration, records each block's start and length,
 * and carries one needle's envelope, hold and over run between blocks. It also turns that state
 * into the display's gliding needle and hold.
 */
#include "PpmMeter.h"

#include "NeedleDisplay.h"

#include <juce_core/juce_core.h>

#include <cmath>

namespace ppm
{
void Ballistics::update (double sampleRate, const Calibration& calibration)
{
    const Inputs now { sampleRate, calibration.integrationMs, calibration.returnMs, calibration.holdMs };
    // Exact comparisons. figuredFrom starts at rate -1, so the first call always figures the
    // constants.
    if (now.sampleRate == figuredFrom.sampleRate && now.integrationMs == figuredFrom.integrationMs
        && now.returnMs == figuredFrom.returnMs && now.holdMs == figuredFrom.holdMs)
        return;

    // For 10 ms at 44.1 kHz: 441 samples, so the coefficient is 1 − 0.01^(1/441) ≈ 0.0104. At or
    // below 0.05 ms it is 1, and the envelope jumps straight to the level.
    attackCoef = now.integrationMs > 0.05 ? 1.0 - std::pow (0.01, 1.0 / (now.integrationMs * sampleRate * 0.001)) : 1.0;
    releaseCoef = 1.0 - std::pow (0.0625, 1.0 / (now.returnMs * sampleRate * 0.001));
    // Not rounded: the hold count is compared against a fractional sample count.
    holdSamples = now.holdMs * 0.001 * sampleRate;
    figuredFrom = now;
}

void BlockTiming::start (int numSamples, float sampleRate)
{
    blockTime = juce::Time::getMillisecondCounter() * 0.001;
    blockDuration = (double) (float) numSamples / (double) sampleRate;
}

double BlockTiming::elapsedFraction (double nowSeconds) const
{
    const double x = (nowSeconds - blockTime) / blockDuration;
    // Capped only below; after the block's length has passed the fraction exceeds 1.
    return x < 0 ? 0.0 : x;
}

void MeterChannel::meter (float level, double overThreshold, double overCount, const Ballistics& ballistics)
{
    // The int count goes through a double because meterSample works on one type for all of its
    // state.
    double count = holdCnt;
    meterSample ((double) level, env, held, count, overCnt,
                 SampleConstants<double> { ballistics.attackCoef, ballistics.releaseCoef, ballistics.holdSamples, overThreshold, overCount });
    holdCnt = (int) count;
}

void MeterChannel::startBlock()
{
    prevHeld = (float) held;
    prevEnv = (float) env;
}

void MeterChannel::clear()
{
    // The hold count and the Infinity maximum keep their values.
    env = held = overCnt = 0;
}

float MeterChannel::displayNeedle (float x)
{
    // Glides from the level at the block's start to the level at its end by the fraction x.
    dispNeedle = kwo::glidingLevel (prevEnv, env, x);
    return dispNeedle;
}

float MeterChannel::displayHold (float x, bool infinityHold)
{
    dispHold = kwo::glidingLevel (prevHeld, held, x);
    if (infinityHold)
        dispHold = kwo::infinityHold (dispHold, holdMax);
    return dispHold;
}

void MeterChannel::resetHold()
{
    holdCnt = 0;
    // The hold and the Infinity maximum both restart from the envelope.
    held = env;
    holdMax = env;
}
} // namespace ppm
