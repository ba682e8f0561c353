#include "BallisticsTuning.h"

namespace marlis
{
void BallisticsTuning::Coefficients::applyTo (MeterFilter& filter) const
{
    filter.q = q;
    filter.frequency = frequency;
    filter.a0 = a0;
    filter.a1 = biquad.a1;
    filter.a2 = biquad.a2;
    filter.b0 = biquad.b0;
    filter.b1 = biquad.b1;
    filter.b2 = biquad.b2;
}

void BallisticsTuning::prepare (double sampleRate, double integrationTime, bool typeB)
{
    if (prepared && sampleRate == preparedRate && integrationTime == preparedTime && typeB == preparedTypeB)
        return;

    if (typeB)
    {
        risingSet = figure (sampleRate, 804 / integrationTime, 0.5);
        fallingSet = figure (sampleRate, 469 / integrationTime, 0.8972);
    }
    else
    {
        risingSet = figure (sampleRate, 857.6 / integrationTime, 0.57);
        fallingSet = figure (sampleRate, 536 / integrationTime, 0.68);
    }

    preparedRate = sampleRate;
    preparedTime = integrationTime;
    preparedTypeB = typeB;
    prepared = true;
}

BallisticsTuning::Coefficients BallisticsTuning::figure (double sampleRate, double frequency, double q)
{
    // The filter's own calculation, so that the coefficients match a retuned filter bit for bit.
    const MeterFilter filter (sampleRate, frequency, q, 0.0, MeterFilter::lowPass);
    return { filter.q, filter.frequency, filter.a0, BiquadCoefficients::of (filter) };
}
} // namespace marlis
