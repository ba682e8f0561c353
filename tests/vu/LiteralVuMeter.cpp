/*
 * Computes VU ballistics one sample at a time. Each input sample passes a per-channel high-pass
 * and is rectified, and then step drives a needle's low-pass biquad toward a scaled target, counts
 * overs and updates the peak hold. prepare sets the filter rates and the hold length, and release
 * clears the needles and filter memory. startBlock gathers per-block values into a Block that
 * every step of that block shares, though the second meter type reads its frequencies from the
 * calibration on each sample.
 */
#include "LiteralVuMeter.h"

#include "MarlisMSettings.h"
#include "MarlisSettings.h"

#include <cmath>

namespace literal
{
void VuMeterBase::prepare (double sampleRate)
{
    for (auto* n : needles())
        n->ballistics.setSampleRate (sampleRate);
    hpfL.setSampleRate (sampleRate);
    hpfR.setSampleRate (sampleRate);
    // The filters take the true rate, but the hold length uses the clamped one. At 8000 Hz,
    // rateCopy becomes 22050, so a 1000 ms hold spans 22050 samples.
    rateCopy = juce::jlimit (22050.0, 192000.0, sampleRate);
    holdSamples = (float) (calibration.holdMs * 0.001 * rateCopy);
}

void VuMeterBase::release (double sampleRate)
{
    for (auto* n : needles())
    {
        n->ballistics.reset();
        n->ballistics.calculate();
        n->needle = n->held = n->holdCnt = 0;
        n->overCnt = 0;
    }
    for (auto* f : { &hpfL, &hpfR })
    {
        f->reset();
        f->calculate();
    }
    // release stores the clamped rate but leaves holdSamples alone, because startBlock recomputes
    // it at the next block.
    rateCopy = juce::jlimit (22050.0, 192000.0, sampleRate);
}

Block VuMeterBase::startBlock (double sampleRate)
{
    const auto fs = (float) sampleRate;
    const double integrationTime = calibration.integrationTime;
    holdSamples = (float) (calibration.holdMs * 0.001 * rateCopy);
    // The hold decay per sample is chosen so that after fs*T*0.001 samples the held value has
    // shrunk to 0.0625 of its start. Note that it uses the unclamped fs, unlike holdSamples.
    return { calibration, 857.6 / integrationTime, 536 / integrationTime, holdSamples,
             1 - std::pow (0.0625, 1 / (fs * integrationTime * 0.001)) };
}

void VuMeterBase::step (Needle& n, float a, const Block& block)
{
    const auto& cal = block.calibration;

    double target, q, f;
    // A vuType below 0.5 takes its rise and fall frequencies from the Block. Otherwise they come
    // from integrationTime on each sample.
    if (cal.vuType < 0.5f)
    {
        target = a * 1.4142136 * 1.114 * cal.invRef * 0.8 * 1.033;
        const bool rising = n.needle < target;
        q = rising ? 0.57 : 0.68;
        f = rising ? block.riseFrequencyA : block.fallFrequencyA;
    }
    else
    {
        target = a * 1.4142136 * 1.096 * cal.invRef * 0.8 * 1.033;
        const bool rising = n.needle < target;
        q = rising ? 0.5 : 0.8972;
        f = (rising ? 804 : 469) / cal.integrationTime;
    }

    // Q and frequency follow whether the needle is below its target, so switching between rise and
    // fall changes the coefficients on the very sample it happens.
    n.ballistics.q = q;
    n.ballistics.calculate();
    n.ballistics.frequency = f;
    n.ballistics.calculate();
    n.ballistics.calculate();
    n.needle = (float) n.ballistics.processBiquad (target);

    const auto scaled = (float) (a * cal.invRef);
    const double overRef = cal.overRef;
    double threshold;
    // overRef picks one of four thresholds for a*invRef. At overRef 1 the threshold is invRef
    // itself, so a sample counts as over once its rectified level reaches 1, which is full scale.
    if (overRef < 0.25)
        threshold = 2.51188643150958;
    else if (overRef < 0.5)
        threshold = cal.invRef * 0.7071;
    else if (overRef < 0.75)
        threshold = cal.invRef * 0.8912509381337456;
    else
        threshold = cal.invRef;

    // A sample under the threshold zeroes the counter only while it is still below overCount, so
    // once it reaches overCount the count sticks.
    if (scaled >= threshold)
        n.overCnt += 1;
    else if (cal.overCount > n.overCnt)
        n.overCnt = 0;

    // The hold follows the needle upward and restarts its counter. Once holdSamples samples pass
    // without a new peak, it decays toward 0 by the factor decay on each sample.
    if (n.held <= n.needle)
    {
        n.held = n.needle;
        n.holdCnt = 0;
    }
    if (n.holdCnt >= block.holdSamples)
        n.held = (float) (n.held + (0 - n.held) * block.decay);
    n.holdCnt += 1;
}

StereoVu::StereoVu() : VuMeterBase (marlis::calibration) {}

// Both needles get the new frequency before either is reset, and each is recalculated after the
// reset.
void StereoVu::restartNeedles()
{
    for (auto* n : { &left, &right })
    {
        n->ballistics.frequency = 500.0 / marlis::integrationTime;
        n->ballistics.calculate();
    }
    for (auto* n : { &left, &right })
    {
        n->ballistics.reset();
        n->ballistics.calculate();
    }
}

void StereoVu::process (const juce::AudioBuffer<float>& buffer, int numInputs, double sampleRate, float lrms)
{
    const auto count = (int) (float) buffer.getNumSamples();
    const auto block = startBlock (sampleRate);

    // With no input channel nothing is stepped, and the needles keep their values.
    for (int k = 0; k < count && numInputs >= 1; ++k)
    {
        float l = (float) hpfL.process (buffer.getSample (0, k));
        float r = numInputs >= 2 ? (float) hpfR.process (buffer.getSample (1, k)) : l;

        // Above 0.5 the left needle shows mid and the right shows side. midAtten of 0.6 or more
        // halves mid, 0.3 or more scales it by 0.708f, and anything lower leaves it as l+r. A mono
        // input gives a side of 0.
        if (lrms > 0.5f)
        {
            float m = l + r; // a mono input has r = l
            const float s = l - r;
            if (marlis::midAtten >= 0.6)
                m = (float) (m * 0.5);
            else if (marlis::midAtten >= 0.3)
                m = (float) (m * (double) 0.708f);
            l = m;
            r = s;
        }

        step (left, std::fabs (l), block);
        step (right, std::fabs (r), block);
    }
}

OneNeedleVu::OneNeedleVu() : VuMeterBase (marlism::calibration) {}

void OneNeedleVu::restartNeedle()
{
    mean.ballistics.frequency = 500.0 / marlism::integrationTime;
    mean.ballistics.calculate();
    mean.ballistics.reset();
    mean.ballistics.calculate();
}

void OneNeedleVu::process (const juce::AudioBuffer<float>& buffer, int numInputs, double sampleRate)
{
    const auto count = (int) (float) buffer.getNumSamples();
    const auto block = startBlock (sampleRate);

    // Two or more inputs average the rectified channels, and one input uses the first channel
    // alone. With zero inputs the loop steps nothing.
    for (int k = 0; k < count; ++k)
    {
        if (numInputs >= 2)
        {
            const auto l = (float) hpfL.process (buffer.getSample (0, k));
            const auto r = (float) hpfR.process (buffer.getSample (1, k));
            step (mean, (float) ((std::fabs (l) + std::fabs (r)) * 0.5), block);
        }
        else if (numInputs == 1)
        {
            step (mean, std::fabs ((float) hpfL.process (buffer.getSample (0, k))), block);
        }
    }
}
} // namespace literal
