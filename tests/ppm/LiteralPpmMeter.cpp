/*
 * Meters a block one sample at a time: each sample is made finite, high-passed per channel,
 * optionally turned into mid and side, scaled by the inverse reference and fed to a needle's step.
 * Coefficients are recomputed from the calibration and rate on every process call, so a setting
 * change takes effect at the next block. prepare must set the filters' rate before processing;
 * release clears levels and overs but keeps hold counts.
 */
#include "LiteralPpmMeter.h"

#include <climits>
#include <cmath>

namespace literal
{
namespace
{
struct Coefficients
{
    double attack, release, holdSamples, threshold, overCount, invRef;
};

Coefficients coefficientsFor (double sampleRate, const ppm::Calibration& c)
{
    // The rate passes through float first, so every coefficient comes from the rate as rounded to
    // float.
    const auto fs = (double) (float) sampleRate;
    const double integrationMs = c.integrationMs;
    const double overRef = c.overRef;
    const double invRef = c.invRef;
    double threshold;
    // overRef picks one of four thresholds by quarter; below 0.25 the threshold is fixed and
    // ignores the reference.
    if (overRef < 0.25)
        threshold = 2.5556419010641385;
    else if (overRef < 0.5)
        threshold = invRef * 0.7071;
    else if (overRef < 0.75)
        threshold = invRef * 0.8912509381337456;
    else
        threshold = invRef;

    // Attack closes 99% of a step in integrationMs: at 10 ms and 44100 Hz, 1 − 0.01^(1/441) ≈
    // 0.0104. Release falls to 1/16 in returnMs: 1000 ms gives 1 − 0.0625^(1/44100) ≈ 6.29e-5.
    // Integration up to 0.05 ms means an instant attack.
    return { integrationMs > 0.05 ? 1 - std::pow (0.01, 1 / (integrationMs * fs * 0.001)) : 1.0,
             1 - std::pow (0.0625, 1 / (c.returnMs * fs * 0.001)), c.holdMs * 0.001 * fs, threshold, c.overCount, invRef };
}

float sampleOf (const juce::AudioBuffer<float>& buffer, int channel, int k)
{
    const float x = buffer.getSample (channel, k);
    // NaN and infinite samples count as silence, so they never reach filter or needle state.
    return std::isfinite (x) ? x : 0.0f;
}

void step (PpmNeedle& n, float a, const Coefficients& c)
{
    // A run below overCount breaks off to 0, but a count that reached overCount stays until
    // cleared outside. With overCount 3: at, at, at, low leaves 3; at, at, low leaves 0.
    if (a >= c.threshold)
        n.overCnt += 1;
    else if (n.overCnt < c.overCount)
        n.overCnt = 0;

    n.env += (a - n.env) * (a > n.env ? c.attack : c.release);
    // Rounds magnitudes far below 1e-14 to exactly zero, so silence settles at 0 rather than in
    // subnormals.
    n.env = (n.env + 1e-14) - 1e-14;

    if (n.held < n.env)
    {
        n.held = n.env;
        n.holdCnt = 0;
    }
    // The test comes before the increment: with holdSamples 1000, a peak holds for the 1000
    // samples after it and the next one starts the decay.
    if (n.holdCnt >= c.holdSamples)
        n.held += (0 - n.held) * c.release;
    if (n.holdCnt < INT_MAX)
        ++n.holdCnt;
    n.held = (n.held + 1e-14) - 1e-14;
}
} // namespace

void Ppm::prepare (double sampleRate)
{
    hpfL.setSampleRate (sampleRate);
    hpfR.setSampleRate (sampleRate);
}

void Ppm::release (double)
{
    // The hold counts stay.
    for (auto* n : { &left, &right })
        n->env = n->held = n->overCnt = 0;
    for (auto* f : { &hpfL, &hpfR })
    {
        f->reset();
        f->calculate();
    }
}

void Ppm::processStereo (const juce::AudioBuffer<float>& buffer, int numInputs, double sampleRate,
                         const ppm::Calibration& calibration, double lrms, double midAtten)
{
    const auto c = coefficientsFor (sampleRate, calibration);
    // clang-format off
    const double mid = midAtten >= 0.6 ? 0.5 : midAtten >= 0.3 ? (double) 0.708f : 1.0;
    // clang-format on

    for (int k = 0; k < buffer.getNumSamples() && numInputs >= 1; ++k)
    {
        float l = (float) hpfL.process (sampleOf (buffer, 0, k));
        // With one input the right needle sees the filtered left, and hpfR is not stepped.
        float r = numInputs >= 2 ? (float) hpfR.process (sampleOf (buffer, 1, k)) : l;
        if (lrms > 0.5)
        {
            const float m = l + r;
            const float s = l - r;
            l = (float) (m * mid);
            r = s;
        }
        step (left, (float) (std::fabs (l) * c.invRef), c);
        step (right, (float) (std::fabs (r) * c.invRef), c);
    }
}

void Ppm::processOneNeedle (const juce::AudioBuffer<float>& buffer, int numInputs, double sampleRate,
                            const ppm::Calibration& calibration)
{
    const auto c = coefficientsFor (sampleRate, calibration);
    // Only channel 0, hpfL and the left needle are used; the right side keeps its state.
    for (int k = 0; k < buffer.getNumSamples() && numInputs >= 1; ++k)
        step (left, (float) (std::fabs ((float) hpfL.process (sampleOf (buffer, 0, k))) * c.invRef), c);
}
} // namespace literal
