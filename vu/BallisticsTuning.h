#pragma once

#include "MeterFilter.h"

namespace marlis
{
// The needle filter's two tunings, rising and falling, for one VU type and integration time.
// Retuning a filter costs two powers, a sine and a cosine, so both sets are figured once and
// only again when the type, the integration time or the filter's rate changes; a needle then
// loads the set of its direction before every step.
class BallisticsTuning
{
public:
    struct Coefficients
    {
        double q, frequency, a0, a1, a2, b0, b1, b2;

        // Leaves the filter exactly as setting q and frequency and recalculating would.
        void applyTo (MeterFilter& filter) const;
    };

    void prepare (double sampleRate, double integrationTime, bool typeB);

    const Coefficients& forDirection (bool rising) const { return rising ? risingSet : fallingSet; }

private:
    static Coefficients figure (double sampleRate, double frequency, double q);

    Coefficients risingSet {}, fallingSet {};
    double preparedRate = 0, preparedTime = 0;
    bool preparedTypeB = false;
    bool prepared = false;
};
} // namespace marlis
