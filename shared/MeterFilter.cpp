/*
 * Designs and runs one channel's filter. The constructor and every accepted rate change call
 * calculate. calculate clamps the frequency below Nyquist, shrinks Q by type and sets the
 * normalised biquad coefficients; for the one-pole types it sets only a0, as the pole. process
 * then takes one sample at a time: bypass passes it on, the DC blocker and smoother run one-pole
 * recursions on a0, and every other type runs the shared biquad step on the filter's own history.
 */
#include "MeterFilter.h"

#include <cmath>

namespace
{
constexpr double twoPi = 6.283185307179586;

// Exponent with which Q shrinks towards Nyquist; 0 where the type keeps its Q.
double qReductionExponent (int type)
{
    switch (type)
    {
        case MeterFilter::highPass: return 6.0;
        case MeterFilter::lowShelf: return 3.5;
        case MeterFilter::peaking:
        case MeterFilter::bandPass:
        case MeterFilter::notch: return 2.8;
        case MeterFilter::highShelf: return 4.0;
        case MeterFilter::lowPass: return 8.0;
        default: return 0.0;
    }
}
} // namespace

MeterFilter::MeterFilter (double rate, double freq, double quality, double gain, int filterType)
    : sampleRate (rate), type (filterType), frequency (freq), q (quality), gainDb (gain)
{
    calculate();
}

void MeterFilter::setSampleRate (double newRate)
{
    // A host may announce 0 (JUCE's VST2 wrapper passes the host's rate on unchecked). Taking it
    // would lower the frequency to 0 for good and leave the coefficients no numbers; the last
    // good rate stays in force instead.
    if (! (std::isfinite (newRate) && newRate > 0.0))
        return;

    sampleRate = newRate;
    // Outside 20 kHz..200 kHz the clamp below is judged against 44100 instead of the new rate;
    // calculate still clamps against the real rate.
    const double limitingRate = (newRate >= 20000.0 && newRate <= 200000.0) ? newRate : 44100.0;

    // The stored frequency is lowered for good: at 48000 a 30000 Hz setting becomes 23952, and a
    // later higher rate does not restore it.
    if (0.499 * limitingRate < frequency)
        frequency = 0.499 * limitingRate;

    calculate();
}

void MeterFilter::reset()
{
    // Only the history is cleared; the coefficients and the offset's current sign stay.
    x1 = x2 = y0 = y1 = y2 = 0.0;
}

void MeterFilter::calculate()
{
    // Every coefficient starts at 1, and bypass, unknown types and the one-pole types keep that
    // value (the one-pole types set only a0).
    a0 = a1 = a2 = b0 = b1 = b2 = 1.0;

    if (0.499 * sampleRate < frequency)
        frequency = 0.499 * sampleRate;

    const double w = frequency * twoPi / sampleRate;
    const double A = std::pow (10.0, gainDb / 40.0);

    double qn = q;
    if (const double k = qReductionExponent (type); k > 0.0)
    {
        const double h = (type == lowPass) ? 0.50001 : 0.5001;
        // Q shrinks as the frequency nears half the rate; h just above 0.5 keeps the factor
        // positive at the 0.499 clamp. For a high-pass at a quarter of the rate, (0.25/0.5001)^6
        // is about 0.0156, so qn is about 0.984 q; at 0.499 of the rate qn is about 0.013 q.
        qn = q * (1.0 - std::pow (frequency / (h * sampleRate), k));
    }

    const double cosw = std::cos (w);
    const double alpha = std::sin (w) / (2.0 * qn);
    const double twoSqrtAAlpha = 2.0 * std::sqrt (A) * alpha;

    double na0 = 1, na1 = 1, na2 = 1, nb0 = 1, nb1 = 1, nb2 = 1;

    // clang-format off
    switch (type)
    {
        case highPass:
            nb0 = (1.0 + cosw) / 2.0;  nb1 = -(1.0 + cosw);  nb2 = (1.0 + cosw) / 2.0;
            na0 = 1.0 + alpha;         na1 = -2.0 * cosw;    na2 = 1.0 - alpha;
            break;
        case dcBlocker:
        case smoother:
            // The pole: a frequency/rate of 0.001 gives 0.005^0.001, about 0.9947. The early
            // return leaves the other five coefficients at 1.
            a0 = std::pow (0.005, frequency / sampleRate);
            return;
        case lowShelf:
            nb0 = A * ((A + 1) - (A - 1) * cosw + twoSqrtAAlpha);
            nb1 = 2 * A * ((A - 1) - (A + 1) * cosw);
            nb2 = A * ((A + 1) - (A - 1) * cosw - twoSqrtAAlpha);
            na0 = (A + 1) + (A - 1) * cosw + twoSqrtAAlpha;
            na1 = -2 * ((A - 1) + (A + 1) * cosw);
            na2 = (A + 1) + (A - 1) * cosw - twoSqrtAAlpha;
            break;
        case peaking:
            nb0 = 1 + alpha * A;  nb1 = -2 * cosw;  nb2 = 1 - alpha * A;
            na0 = 1 + alpha / A;  na1 = -2 * cosw;  na2 = 1 - alpha / A;
            break;
        case bandPass:
            nb0 = alpha;          nb1 = 0;          nb2 = -alpha;
            na0 = 1 + alpha;      na1 = -2 * cosw;  na2 = 1 - alpha;
            break;
        case notch:
            nb0 = 1;              nb1 = -2 * cosw;  nb2 = 1;
            na0 = 1 + alpha;      na1 = -2 * cosw;  na2 = 1 - alpha;
            break;
        case highShelf:
            nb0 = A * ((A + 1) + (A - 1) * cosw + twoSqrtAAlpha);
            nb1 = -2 * A * ((A - 1) + (A + 1) * cosw);
            nb2 = A * ((A + 1) + (A - 1) * cosw - twoSqrtAAlpha);
            na0 = (A + 1) - (A - 1) * cosw + twoSqrtAAlpha;
            na1 = 2 * ((A - 1) - (A + 1) * cosw);
            na2 = (A + 1) - (A - 1) * cosw - twoSqrtAAlpha;
            break;
        case lowPass:
            denormalOffset = lowPassOffset;
            nb0 = (1.0 - cosw) / 2.0;  nb1 = 1.0 - cosw;     nb2 = (1.0 - cosw) / 2.0;
            na0 = 1.0 + alpha;         na1 = -2.0 * cosw;    na2 = 1.0 - alpha;
            break;
        case allPass:
            nb0 = 1 - alpha;      nb1 = -2 * cosw;  nb2 = 1 + alpha;
            na0 = 1 + alpha;      na1 = -2 * cosw;  na2 = 1 - alpha;
            break;
        default:
            return; // bypass and unknown types keep all six coefficients at 1
    }
    // clang-format on

    a0 = na0;
    // The biquad step uses only these five, each divided by na0; a0 keeps the undivided na0.
    a1 = na1 / na0;
    a2 = na2 / na0;
    b0 = nb0 / na0;
    b1 = nb1 / na0;
    b2 = nb2 / na0;
}

double MeterFilter::process (double x)
{
    switch (type)
    {
        case bypass:
            // The offset flips here too, so its sign keeps alternating sample by sample while
            // bypassed.
            denormalOffset = -denormalOffset;
            return x;
        case dcBlocker:
        {
            denormalOffset = -denormalOffset;
            const double xd = x + denormalOffset;
            // A first difference with leaky feedback a0: for a constant input, y decays towards 0.
            const double y = (xd - x1) + a0 * y0;
            y0 = y;
            x1 = xd;
            return y;
        }
        case smoother:
        {
            denormalOffset = -denormalOffset;
            const double xd = x + denormalOffset;
            // Each sample moves the output a fraction 1 - a0 of the way towards the input.
            const double y = xd + a0 * (y0 - xd);
            y0 = y;
            return y;
        }
        default:
            return runBiquad (x);
    }
}

double MeterFilter::processBiquad (double x)
{
    // Every type but bypass runs the biquad here, the one-pole types included.
    return type == bypass ? x : runBiquad (x);
}
