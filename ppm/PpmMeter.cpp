#include "PpmMeter.h"

#include "NeedleDisplay.h"
#include "OverCounting.h"

#include <juce_core/juce_core.h>

#include <climits>
#include <cmath>

namespace ppm
{
namespace
{
// Adding and taking away a tiny offset flushes levels far below audibility to 0, so a falling
// envelope never runs into denormal numbers.
double flushed (double level)
{
    return (level + 1e-14) - 1e-14;
}
} // namespace

void Ballistics::update (double sampleRate, const Calibration& calibration)
{
    const double integrationMs = calibration.integrationMs;
    attackCoef = integrationMs > 0.05 ? 1.0 - std::pow (0.01, 1.0 / (integrationMs * sampleRate * 0.001)) : 1.0;
    releaseCoef = 1.0 - std::pow (0.0625, 1.0 / (calibration.returnMs * sampleRate * 0.001));
    holdSamples = calibration.holdMs * 0.001 * sampleRate;
}

void BlockTiming::start (int numSamples, float sampleRate)
{
    blockTime = juce::Time::getMillisecondCounter() * 0.001;
    blockDuration = (double) (float) numSamples / (double) sampleRate;
}

double BlockTiming::elapsedFraction (double nowSeconds) const
{
    const double x = (nowSeconds - blockTime) / blockDuration;
    return x < 0 ? 0.0 : x;
}

void MeterChannel::meter (float level, double overThreshold, double overCount, const Ballistics& ballistics)
{
    kwo::countOver (overCnt, level >= overThreshold, overCount);

    env += (level - env) * (level > env ? ballistics.attackCoef : ballistics.releaseCoef);
    env = flushed (env);

    if (held < env)
    {
        held = env;
        holdCnt = 0;
    }
    if (holdCnt >= ballistics.holdSamples)
        held += (0 - held) * ballistics.releaseCoef;
    // Saturating: after about 13.5 hours at 44.1 kHz without a raise the hold keeps decaying.
    if (holdCnt < INT_MAX)
        ++holdCnt;
    held = flushed (held);
}

void MeterChannel::startBlock()
{
    prevHeld = (float) held;
    prevEnv = (float) env;
}

void MeterChannel::clear()
{
    env = held = overCnt = 0;
}

float MeterChannel::displayNeedle (float x)
{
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
    held = env;
    holdMax = env;
}
} // namespace ppm
