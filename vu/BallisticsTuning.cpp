/*
 * Figures the needle filter's rising and falling coefficient sets for a VU type, integration time
 * and rate. It skips the work when all three match the last call. Each set is read from a low-pass
 * MeterFilter built with those values.
 */
#include "BallisticsTuning.h"

namespace marlis
{
void BallisticsTuning::prepare (double sampleRate, double integrationTime, bool typeB)
{
    if (prepared && sampleRate == preparedRate && integrationTime == preparedTime && typeB == preparedTypeB)
        return;

    if (typeB)
    {
        // Both cutoffs scale inversely with the integration time, so doubling the time halves each
        // frequency.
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
    return { filter.q, filter.frequency, filter.a0, kwo::biquadOf (filter) };
}
} // namespace marlis
