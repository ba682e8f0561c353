/*
 * Checks MeterFilter from outside: it is built from a sample rate, a frequency, a Q, a gain in dB
 * and a type, and then its public coefficient and state fields are read or samples are fed through
 * process. Some expectations are fixed coefficient values, so any change to the design formulas
 * shows up here. Others measure behaviour, such as the settled gain of a sine or the decay of a
 * silent high-pass. Several cases write the frequency and sampleRate fields directly before
 * calling setSampleRate, to reach limits that the constructor alone does not.
 */
#include "MeterFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

TEST (MeterFilter, HighPassCoefficientsAt4Hz)
{
    const MeterFilter f (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass);
    EXPECT_NEAR (f.a0, 1.000569903, 1e-9);
    EXPECT_NEAR (f.a1, -1.998860518, 1e-9);
    EXPECT_NEAR (f.a2, 0.998860842, 1e-9);
    EXPECT_NEAR (f.b0, 0.999430340, 1e-9);
    // The numerator is symmetric, so b2 must equal b0 bit for bit, not just nearly.
    EXPECT_EQ (f.b2, f.b0);
    EXPECT_NEAR (f.b1, -1.998860680, 1e-9);
    EXPECT_EQ (f.denormalOffset, 1e-14);
}

TEST (MeterFilter, LowPassBallisticsCoefficients)
{
    const MeterFilter f (44100.0, 1.5003750937734435, 0.53, 0.0, MeterFilter::lowPass);
    EXPECT_NEAR (f.a1, -1.999596701, 1e-9);
    EXPECT_NEAR (f.a2, 0.999596747, 1e-9);
    EXPECT_NEAR (f.b0, 1.14218e-8, 1e-12);
    EXPECT_EQ (f.b2, f.b0);
    EXPECT_NEAR (f.b1, 2.28436e-8, 1e-12);
    EXPECT_EQ (f.denormalOffset, 1e-12); // the low-pass raises the offset and keeps it
}

TEST (MeterFilter, SilentHighPassNeverReturnsExactZeros)
{
    MeterFilter f (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass);
    const double first = f.process (0.0);
    // With zero input and empty state, the first output is the offset term alone: -1e-14 times b0.
    // Even silence never yields an exact 0.
    EXPECT_DOUBLE_EQ (first, -1e-14 * f.b0);

    double peak = std::abs (first);
    int peakAt = 0;
    double last = first;
    // 60000 samples is about 1.36 s at 44100 Hz, long enough for the offset's response to rise and
    // decay again.
    for (int i = 1; i < 60000; ++i)
    {
        last = f.process (0.0);
        ASSERT_NE (last, 0.0);
        if (std::abs (last) > peak)
        {
            peak = std::abs (last);
            peakAt = i;
        }
    }
    // The offset's response peaks near 3.2e-12 around sample 1750 and falls to about 2.5e-15 by
    // the end.
    EXPECT_NEAR (peak, 3.2e-12, 0.1e-12);
    EXPECT_NEAR (peakAt, 1750, 100);
    EXPECT_NEAR (std::abs (last), 2.5e-15, 0.5e-15);
}

TEST (MeterFilter, FrequencyAboveLimitIsLoweredAndStaysLowered)
{
    MeterFilter f (20000.0, 15000.0, 0.5, 0.0, MeterFilter::highPass);
    // 15000 Hz is above 0.499 * 20000 = 9980 Hz, so 9980 is stored. A later, higher rate starts
    // from that stored value and cannot bring back 15000.
    EXPECT_DOUBLE_EQ (f.frequency, 0.499 * 20000.0);
    f.setSampleRate (96000.0);
    EXPECT_DOUBLE_EQ (f.frequency, 0.499 * 20000.0);
}

TEST (MeterFilter, SampleRateLimitsTheFrequencyTwice)
{
    MeterFilter f (44100.0, 30000.0, 0.5, 0.0, MeterFilter::highPass);
    f.frequency = 30000.0;
    f.sampleRate = 96000.0;
    f.setSampleRate (10000.0);
    // The fields are set by hand to 30000 Hz at 96000 Hz. The new rate of 10000 Hz then limits the
    // frequency to 4990 Hz.
    EXPECT_DOUBLE_EQ (f.frequency, 0.499 * 10000.0);

    // Between 20 kHz and 200 kHz the rate itself limits the frequency.
    for (const double rate : { 20000.0, 200000.0 })
    {
        MeterFilter g (rate, 1000.0, 0.5, 0.0, MeterFilter::highPass);
        g.frequency = 1e6;
        g.setSampleRate (rate);
        // At 200000 Hz the expected 99800 Hz is above 0.499 * 44100, so that end of the range is
        // limited by the rate itself.
        EXPECT_DOUBLE_EQ (g.frequency, 0.499 * rate) << rate;
    }

    // Outside that range 44100 Hz does, before the filter's own rate limits it again.
    MeterFilter h (44100.0, 1000.0, 0.5, 0.0, MeterFilter::highPass);
    h.frequency = 30000.0;
    h.sampleRate = 300000.0;
    h.setSampleRate (300000.0);
    // 0.499 * 44100 = 22005.9 Hz is below 0.499 * 300000, so the filter's own limit leaves it
    // there.
    EXPECT_DOUBLE_EQ (h.frequency, 0.499 * 44100.0);
}

// A rate that is no rate (a host may announce 0) changes nothing: the last good rate stays, and
// so do the frequency, the coefficients and the state.
TEST (MeterFilter, ARateThatIsNotFiniteAndPositiveChangesNothing)
{
    for (const int type : { (int) MeterFilter::highPass, (int) MeterFilter::lowPass })
        for (const double rate : { 0.0, -0.0, -48000.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() })
        {
            MeterFilter f (44100.0, 4.0, 0.5, 0.0, type);
            // Moving to 48000 Hz first means the rate to keep differs from the one given to the
            // constructor.
            f.setSampleRate (48000.0);
            for (int i = 0; i < 100; ++i)
                f.process (0.5);
            const MeterFilter before = f;

            f.setSampleRate (rate);
            // Exact equality on every rate, coefficient and state field. A NaN reaching any of
            // them would fail here.
            for (const auto& [now, was] : { std::pair { f.sampleRate, before.sampleRate }, { f.frequency, before.frequency }, { f.a1, before.a1 }, { f.a2, before.a2 }, { f.b0, before.b0 }, { f.b1, before.b1 }, { f.b2, before.b2 }, { f.x1, before.x1 }, { f.y1, before.y1 }, { f.y2, before.y2 } })
                EXPECT_EQ (now, was) << "type " << type << " at " << rate << " Hz";
        }
}

TEST (MeterFilter, ReducedQAtTheLimit)
{
    struct Case
    {
        int type;
        double factor;
    };
    // The factor is the Q actually used at 0.499 * rate divided by the requested 0.7. The all-pass
    // factor of 1.0 means it keeps its Q.
    for (const auto& c : { Case { MeterFilter::highPass, 0.0131250 }, Case { MeterFilter::lowPass, 0.0160459 }, Case { MeterFilter::allPass, 1.0 } })
    {
        const double rate = 44100.0, q = 0.7;
        const MeterFilter f (rate, 0.499 * rate, q, 0.0, c.type);
        // alpha = sin(w) / (2 Qn), so Qn follows from the stored coefficients' common a0 = 1 + alpha.
        const double w = f.frequency * 6.283185307179586 / rate;
        // The coefficients are stored without dividing by a0, so a0 - 1 is alpha itself.
        const double alpha = f.a0 - 1.0;
        EXPECT_NEAR (std::sin (w) / (2.0 * alpha) / q, c.factor, 1e-6) << c.type;
    }
}

TEST (MeterFilter, BypassReturnsEveryInputBitForBit)
{
    MeterFilter f (44100.0, 1000.0, 0.7, 0.0, MeterFilter::bypass);
    for (const double x : { 0.0, -0.0, 1e-300, -3.5, 0.1234567890123, std::numeric_limits<double>::denorm_min() })
    {
        // The sign is checked separately because -0.0 == 0.0 would pass the equality below.
        EXPECT_EQ (std::signbit (f.process (x)), std::signbit (x));
        EXPECT_EQ (f.process (x), x);
        EXPECT_EQ (f.processBiquad (x), x);
    }
}

TEST (MeterFilter, BypassAndUnknownTypesKeepUnitCoefficients)
{
    // Each of these type numbers leaves all six coefficients at exactly 1.0.
    for (const int type : { 0, 11, -1, 99 })
    {
        const MeterFilter f (44100.0, 1000.0, 0.7, 3.0, type);
        for (const double c : { f.a0, f.a1, f.a2, f.b0, f.b1, f.b2 })
            EXPECT_EQ (c, 1.0) << type;
    }
}

TEST (MeterFilter, OnePoleTypesShrinkToHalfAPercentInOnePeriod)
{
    for (const int type : { MeterFilter::dcBlocker, MeterFilter::smoother })
    {
        const MeterFilter f (48000.0, 10.0, 0.7, 0.0, type);
        // a0 raised to the 4800 samples of one 10 Hz period gives 0.005, so a0 = 0.005^(1/4800).
        EXPECT_NEAR (std::pow (f.a0, 48000.0 / 10.0), 0.005, 1e-12);
        EXPECT_EQ (f.a1, 1.0);
        EXPECT_EQ (f.b0, 1.0);
    }

    // The smoother settles on a step; the blocker removes it.
    MeterFilter smoother (48000.0, 10.0, 0.7, 0.0, MeterFilter::smoother);
    MeterFilter blocker (48000.0, 10.0, 0.7, 0.0, MeterFilter::dcBlocker);
    double s = 0, b = 0;
    // 48000 samples is ten periods, leaving a residue of about 0.005^10, far below the 1e-9
    // tolerance.
    for (int i = 0; i < 48000; ++i)
    {
        s = smoother.process (1.0);
        b = blocker.process (1.0);
    }
    EXPECT_NEAR (s, 1.0, 1e-9);
    EXPECT_NEAR (b, 0.0, 1e-9);
}

TEST (MeterFilter, SecondOrderTypesHaveTheirCookbookResponse)
{
    // Steady-state gain of a sine at the given frequency, measured after the filter settled.
    auto gainAt = [] (int type, double gainDb, double probeHz) {
        const double rate = 48000.0;
        MeterFilter f (rate, 1000.0, 0.7071, gainDb, type);
        double peak = 0;
        for (int i = 0; i < 48000; ++i)
        {
            const double y = f.process (std::sin (6.283185307179586 * probeHz * i / rate));
            // Only the second half-second counts, so the start-up transient does not enter the
            // peak.
            if (i > 24000)
                peak = std::max (peak, std::abs (y));
        }
        return peak;
    };

    struct Case
    {
        int type;
        double gainDb, probeHz, expectedGain;
    };
    // Centre or corner is 1000 Hz. 6 dB is 1.9953 linear. A second-order high-pass at 50 Hz is
    // about (50/1000)^2 = 0.0025.
    const Case cases[] = {
        { MeterFilter::highPass, 0.0, 50.0, 0.0025 },
        { MeterFilter::highPass, 0.0, 10000.0, 1.0 },
        { MeterFilter::lowPass, 0.0, 10000.0, 0.012 },
        { MeterFilter::lowPass, 0.0, 50.0, 1.0 },
        { MeterFilter::peaking, 6.0, 1000.0, 1.9953 },
        { MeterFilter::bandPass, 0.0, 1000.0, 1.0 },
        { MeterFilter::notch, 0.0, 1000.0, 0.0 },
        { MeterFilter::lowShelf, 6.0, 20.0, 1.9953 },
        { MeterFilter::highShelf, 6.0, 20000.0, 1.9953 },
        { MeterFilter::allPass, 0.0, 3000.0, 1.0 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (gainAt (c.type, c.gainDb, c.probeHz), c.expectedGain, 0.02 * std::max (1.0, c.expectedGain) + 0.002)
            << "type " << c.type << " at " << c.probeHz << " Hz";
}

TEST (MeterFilter, ResetClearsStateButKeepsTuning)
{
    MeterFilter f (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass);
    const double b0 = f.b0;
    for (int i = 0; i < 100; ++i)
        f.process (0.5);
    // Runs after 100 samples of 0.5 so that every state field is nonzero before the reset.
    f.reset();
    for (const double s : { f.x1, f.x2, f.y0, f.y1, f.y2 })
        EXPECT_EQ (s, 0.0);
    EXPECT_EQ (f.b0, b0);
}
