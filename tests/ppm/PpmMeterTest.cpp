// The envelope, hold, over counting and display of one needle, fed with levels directly.
#include "PpmMeter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace
{
// A calibration at reference -12 dB, three-sample overs against +8.15 dB and the given times.
ppm::Calibration& calibrationWith (float integration, float holdTime, float returnTime)
{
    // One static calibration, rewritten on each call and returned by reference, so callers share
    // it and may change it further.
    static ppm::Calibration c;
    c.apply (ppm::Setting::reference, 0.5f);
    c.apply (ppm::Setting::integration, integration);
    c.apply (ppm::Setting::holdTime, holdTime);
    c.apply (ppm::Setting::returnTime, returnTime);
    c.apply (ppm::Setting::overCount, 0.222f);
    c.apply (ppm::Setting::overRef, 0.0f);
    return c;
}

// The default threshold of 1e9 keeps any level from counting as an over.
void feed (ppm::MeterChannel& channel, float level, int samples, const ppm::Ballistics& b, double threshold = 1e9, double overCount = 3)
{
    for (int k = 0; k < samples; ++k)
        channel.meter (level, threshold, overCount, b);
}
} // namespace

TEST (PpmBallistics, CoefficientsAt44100)
{
    ppm::Ballistics b;

    b.update (44100.0, calibrationWith (0.5f, 0.5f, 0.5f));
    EXPECT_NEAR (b.attackCoef, 0.0103658, 1e-7);
    // 6.28685e-5 is 1 − 0.0625^(1/44100): a fall to 1/16 over 44100 samples, a 1000 ms return.
    EXPECT_NEAR (b.releaseCoef, 6.28685e-5, 5e-11);
    EXPECT_NEAR (b.holdSamples, 44100.0, 1e-6);

    // Position 0: no integration, the envelope takes every rise at once.
    b.update (44100.0, calibrationWith (0.0f, 0.5f, 0.5f));
    EXPECT_EQ (b.attackCoef, 1.0);
}

TEST (PpmEnvelope, RisesToTheLevelAndFallsBy24dBInTheReturnTime)
{
    ppm::Ballistics b;
    b.update (44100.0, calibrationWith (0.5f, 0.5f, 0.5f)); // return 1000 ms
    ppm::MeterChannel channel (-0.05);

    // The float level widened to double, as the meter receives it.
    const double a = 0.8f;
    feed (channel, 0.8f, 44100, b);
    // After a second at an attack near 0.0104 the remaining gap, a fraction (1 − 0.0104)^44100 of
    // the step, is far below 1e-12.
    EXPECT_NEAR (channel.env, a, 1e-12);

    feed (channel, 0.0f, 44100, b);
    // One return time multiplies the envelope by 1/16; the tolerance is 0.1% of that.
    EXPECT_NEAR (channel.env, a / 16, a / 16 * 1e-3);

    // A long silence settles far below audibility without running into denormal numbers.
    feed (channel, 0.0f, 44100 * 60, b);
    for (const double level : { channel.env, channel.held })
    {
        EXPECT_LT (level, 1e-20);
        // Zero or a normal number: any subnormal value fails.
        EXPECT_TRUE (level == 0.0 || std::isnormal (level)) << level;
    }
}

TEST (PpmEnvelope, NoIntegrationFollowsEveryRiseAtOnce)
{
    ppm::Ballistics b;
    b.update (44100.0, calibrationWith (0.0f, 0.5f, 0.5f));
    ppm::MeterChannel channel (-0.05);

    for (const float level : { 0.1f, 0.7f, 1.3f })
    {
        feed (channel, level, 1, b);
        // Exact equality: with attack 1 the envelope lands on each level in one sample.
        EXPECT_EQ (channel.env, level);
    }
}

TEST (PpmHold, StaysForTheHoldTimeThenFalls)
{
    ppm::Ballistics b;
    // At 1000 Hz, a 1000 ms hold is 1000 samples.
    b.update (1000.0, calibrationWith (0.0f, 0.5f, 0.5f)); // hold 1000 samples
    ppm::MeterChannel channel (-0.05);

    feed (channel, 1.0f, 1, b);
    // One sample at the peak plus 999 more is still inside the hold.
    feed (channel, 0.0f, 999, b);
    EXPECT_EQ (channel.held, 1.0);
    feed (channel, 0.0f, 1, b);
    EXPECT_LT (channel.held, 1.0);
    // The hold only now starts to fall, while the envelope has been falling for 1000 samples.
    EXPECT_GT (channel.held, channel.env);
}

TEST (PpmHold, CounterSaturatesAndTheHoldKeepsDecaying)
{
    ppm::Ballistics b;
    b.update (44100.0, calibrationWith (0.5f, 0.5f, 0.5f));
    ppm::MeterChannel channel (-0.05);
    channel.held = 0.5;
    // Two steps from the limit: three samples push it to INT_MAX and keep it there.
    channel.holdCnt = INT_MAX - 1;

    feed (channel, 0.0f, 3, b);
    EXPECT_EQ (channel.holdCnt, INT_MAX);
    // Past its hold time, the hold keeps decaying every sample with the counter pinned.
    EXPECT_LT (channel.held, 0.5);
}

TEST (PpmOvers, RunsOfTheOverCount)
{
    ppm::Ballistics b;
    b.update (44100.0, calibrationWith (0.5f, 0.5f, 0.5f));
    // A level exactly at the threshold counts.
    const auto at = (float) 2.5556419010641385;
    const auto threshold = (double) at;

    struct Case
    {
        std::vector<float> levels;
        double count;
    };
    const Case cases[] = {
        { { at, at, at }, 3 },
        { { at, at, at, 0.1f, 0.1f }, 3 }, // a full run stays until the editor takes it
        { { at, at, at, 0.1f, at }, 4 },   // and goes on counting
        { { at, at, 0.1f }, 0 },           // a short run breaks off
        { { at, 0.1f, at, at }, 2 },
        { { 2.5f, 2.5f, 2.5f }, 0 },
    };
    // {at, 0.1, at, at} counts one, drops to 0 on the low sample, then counts two; 2.5 stays under
    // the threshold and never counts.
    for (const auto& c : cases)
    {
        ppm::MeterChannel channel (-0.05);
        for (const float level : c.levels)
            channel.meter (level, threshold, 3, b);
        EXPECT_EQ (channel.overCnt, c.count) << ::testing::PrintToString (c.levels);
    }
}

TEST (PpmOvers, ThresholdChoices)
{
    auto& c = calibrationWith (0.5f, 0.5f, 0.5f); // reference -12 dB
    // Works on the shared calibration, which this call sets to reference 0.5.
    ASSERT_NEAR (c.invRef, 3.981072, 1e-6);

    struct Case
    {
        float knob;
        double threshold;
    };
    const Case cases[] = {
        { 0.0f, 2.5556419010641385 },              // +8.15 dB above the reference
        { 0.333f, 2.815016 },                      // a sample of 0.7071 full scale
        { 0.666f, c.invRef * 0.8912509381337456 }, // -1 dBFS
        { 1.0f, c.invRef },                        // full scale
    };
    for (const auto& k : cases)
    {
        // Each knob writes overRef on the shared calibration; 0.333 falls in the second quarter,
        // 3.981072 × 0.7071 ≈ 2.81502.
        c.apply (ppm::Setting::overRef, k.knob);
        EXPECT_NEAR (c.overThreshold(), k.threshold, 1e-6) << k.knob;
    }
}

TEST (PpmDisplay, FallsGlideAndRisesJump)
{
    ppm::MeterChannel channel (-0.05);

    struct Case
    {
        float start;
        double end;
        float x;
        float shown;
    };
    // Falls glide linearly from start toward end by x: 1 + (0.5 − 1) × 0.5 = 0.75, and at x = 2
    // the result is 0. Rises show the end level at any x.
    const Case cases[] = {
        { 1.0f, 0.5, 0.5f, 0.75f },
        { 1.0f, 0.5, 2.0f, 0.0f }, // the glide goes on past the block
        { 1.0f, 0.5, 0.0f, 1.0f },
        { 0.5f, 1.0, 0.0f, 1.0f },
        { 0.5f, 1.0, 0.5f, 1.0f },
        { 0.5f, 1.0, 3.0f, 1.0f },
    };
    for (const auto& c : cases)
    {
        // prevEnv and prevHeld give the level at the block's start; env and held its end.
        channel.prevEnv = c.start;
        channel.env = c.end;
        channel.prevHeld = c.start;
        channel.held = c.end;
        EXPECT_EQ (channel.displayNeedle (c.x), c.shown) << c.start << " → " << c.end << " at " << c.x;
        // The shown value is also kept in dispNeedle and dispHold.
        EXPECT_EQ (channel.dispNeedle, c.shown);
        EXPECT_EQ (channel.displayHold (c.x, false), c.shown);
        EXPECT_EQ (channel.dispHold, c.shown);
    }
}

TEST (PpmDisplay, ABlockOfNoLengthShowsItsEndLevel)
{
    ppm::MeterChannel channel (-0.05);
    // An infinite or NaN fraction shows the end level; on a fresh channel that is 0.
    for (const float x : { INFINITY, NAN })
    {
        EXPECT_EQ (channel.displayNeedle (x), 0.0f);
        EXPECT_EQ (channel.displayHold (x, true), 0.0f);
    }

    channel.env = 0.4;
    channel.held = 0.6;
    // After startBlock the non-finite fractions show env and held as they stood.
    channel.startBlock();
    EXPECT_EQ (channel.displayNeedle (NAN), 0.4f);
    EXPECT_EQ (channel.displayHold (INFINITY, false), 0.6f);
}

TEST (PpmDisplay, InfinityNeverShowsLessThanItsMaximumUntilRestarted)
{
    ppm::MeterChannel channel (-0.05);

    // Right after construction the first call shows the interpolated hold.
    channel.prevHeld = 0.2f;
    channel.held = 0.1;
    // Infinity mode shows the interpolated 0.2 at x = 0, not the lower held 0.1.
    EXPECT_EQ (channel.displayHold (0.0f, true), 0.2f);

    float highest = 0.2f;
    const double holds[] = { 0.5, 0.3, 0.1, 0.7, 0.0 };
    for (const double held : holds)
    {
        channel.prevHeld = (float) channel.held;
        channel.held = held;
        for (const float x : { 0.0f, 0.5f, 1.0f, 4.0f })
        {
            const float shown = channel.displayHold (x, true);
            // In Infinity mode the shown hold never falls below the highest already shown,
            // whatever the new held value or x.
            EXPECT_GE (shown, highest);
            highest = std::max (highest, shown);
        }
    }
    // 0.7 is the largest held value fed in.
    EXPECT_EQ (highest, 0.7f);

    channel.env = 0.3;
    channel.holdCnt = 1234;
    // resetHold restarts from the envelope: held and holdMax take env and the counter goes to 0.
    channel.resetHold();
    EXPECT_EQ (channel.held, 0.3);
    EXPECT_EQ (channel.holdMax, 0.3);
    EXPECT_EQ (channel.holdCnt, 0);
}

TEST (PpmDisplay, ElapsedFractionOfTheLastBlock)
{
    ppm::BlockTiming timing;
    timing.blockTime = 10.0;
    timing.blockDuration = 0.01;
    // (10.005 − 10) / 0.01 = 0.5.
    EXPECT_NEAR (timing.elapsedFraction (10.005), 0.5, 1e-9);
    // A time before the block's start gives 0.
    EXPECT_EQ (timing.elapsedFraction (9.0), 0.0);
    // No upper clamp: 0.03 s after the start of a 0.01 s block gives 3.
    EXPECT_NEAR (timing.elapsedFraction (10.03), 3.0, 1e-9);
}
