#pragma once

#include "FilterLanes.h"
#include "MeterFilter.h"

namespace marlis
{
// The needle filter's two tunings, rising and falling, for one VU type and integration time.
// Retuning a filter costs two powers, a sine and a cosine, so both sets are figured once and
// only again when the type, the integration time or the filter's rate changes; a needle then
// steps with the set of its direction.
class BallisticsTuning
{
public:
    struct Coefficients
    {
        double q, frequency, a0;
        kwo::Biquad<double> biquad;

        // Leaves the filter's tuning as setting q and frequency and recalculating would; what
        // recalculating does to the offset is the step's (kwo::FilterLanes::stepRetuned).
        void applyTo (MeterFilter& filter) const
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
