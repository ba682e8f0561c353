/*
 * Tests the processor's VU metering by driving fresh processors through the vutest helpers and
 * reading their public meter state: needles, held values, over counts and the two ballistics
 * filters. Settings and parameters are set before configure, and signals then go through run or
 * playTone under the callback lock. Some expectations read shared settings such as
 * marlis::integrationTime and marlis::overCount. Single-sample runs let a test observe the state
 * after every sample.
 */
#include "LegacyApi.h"
#include "MarlisFixture.h"
#include "VuTestSignals.h"

#include <limits>
#include <vector>

KWO_BEGIN_LEGACY_API

using marlis::KwoMarlisAudioProcessor;
using VuMetering = MarlisFixture;
using namespace vutest;

namespace
{
// Every test uses 44100 Hz, so a 100 ms hold is 0.1 × 44100 = 4410 samples.
constexpr double rate = 44100.0;

// Samples one at a time, each its own block, alternating in sign so that the 4 Hz input
// high-pass passes them at their size.
void runAlternating (KwoMarlisAudioProcessor& p, float magnitude, juce::int64& index)
{
    // The caller owns index, so the sign keeps alternating across calls, even when the magnitude
    // changes between them.
    auto buffer = silentBlock (2, 1);
    // Post-increment: indices 0, 1, 2 give +m, -m, +m.
    const float v = (index++ % 2 == 0) ? magnitude : -magnitude;
    buffer.setSample (0, 0, v);
    buffer.setSample (1, 0, v);
    run (p, buffer);
}

// At rest the needle filter's constant offset leaves about -1e-5.
bool restsAt (float needle)
{
    // The bound is ten times the rest offset, so a resting needle passes, while a needle showing a
    // tone (above 0.1 in these tests) fails.
    return std::abs (needle) < 1e-4f;
}
} // namespace

TEST_F (VuMetering, SilenceAfterAToneFallsWithTheFallingBallisticsOfEachType)
{
    struct Case
    {
        float vuType;
        double fallQ, fallFactor;
    };
    // Each VU type setting has its own expected falling Q and a factor that, divided by the
    // integration time, gives the filter frequency.
    for (const auto c : { Case { 0.0f, 0.68, 536 }, Case { 0.5f, 0.8972, 469 } })
    {
        KwoMarlisAudioProcessor p;
        p.setSetting (marlis::vuTypeIndex, c.vuType);
        configure (p, 2, 2, rate);
        playTone (p, 2, rate, 0.5f, 1.0);
        const float atToneEnd = p.needleL;
        EXPECT_GT (atToneEnd, 0.3f);

        // After this silent block the filters must already hold the falling values, compared
        // exactly.
        run (p, silentBlock (2, 512));
        for (const auto* f : { p.ballisticsL.get(), p.ballisticsR.get() })
        {
            EXPECT_EQ (f->q, c.fallQ) << c.vuType;
            EXPECT_EQ (f->frequency, c.fallFactor / marlis::integrationTime.load()) << c.vuType;
        }

        // 0.3 s of silence must bring the needle below half its tone level, and 4 s more must
        // bring both needles to rest.
        playSilence (p, 2, rate, 0.3);
        EXPECT_LT (p.needleL, 0.5f * atToneEnd) << c.vuType;
        playSilence (p, 2, rate, 4.0);
        EXPECT_NEAR (p.needleL, 0.0f, 1e-4f) << c.vuType;
        EXPECT_NEAR (p.needleR, 0.0f, 1e-4f) << c.vuType;
    }
}

TEST_F (VuMetering, MonoInputPerModeAndMidAttenuation)
{
    struct Case
    {
        float lrms, midAtten, leftGain;
        bool rightRests;
    };
    const Case cases[] = {
        { 0.0f, 0.5f, 1.0f, false }, // LR: both needles show the input
        { 1.0f, 0.0f, 2.0f, true },  // MS, M0: the mid is twice the input
        { 1.0f, 1.0f, 1.0f, true },  // MS, M6: halved back to the input
        { 1.0f, 0.5f, 2.0f * 0.708f, true },
    };

    // Each output count gets its own LR reference processor with default settings, which gives the
    // level the other cases scale.
    for (const int outs : { 2, 1 })
    {
        KwoMarlisAudioProcessor lr;
        configure (lr, 1, outs, rate);
        playTone (lr, outs, rate, 0.3f, 1.0);
        ASSERT_GT (lr.needleL, 0.1f);

        for (const auto c : cases)
        {
            KwoMarlisAudioProcessor p;
            p.setParameter (0, c.lrms);
            p.setSetting (marlis::midAttenIndex, c.midAtten);
            configure (p, 1, outs, rate);
            playTone (p, outs, rate, 0.3f, 1.0);

            // The tolerance is relative to the reference; the last case expects 2 × 0.708 = 1.416
            // times the reference level.
            EXPECT_NEAR (p.needleL, c.leftGain * lr.needleL, 1e-4f * lr.needleL) << outs << " " << c.lrms << " " << c.midAtten;
            if (c.rightRests)
                EXPECT_TRUE (restsAt (p.needleR)) << p.needleR;
            else
                EXPECT_EQ (p.needleR, p.needleL);
        }
    }
}

TEST_F (VuMetering, MidSideOfEqualAndOppositeChannels)
{
    struct Case
    {
        float lrms, rightSign;
        bool leftRests, rightRests;
    };
    const Case cases[] = {
        { 1.0f, 1.0f, false, true },  // l = r: no side
        { 1.0f, -1.0f, true, false }, // l = -r: no mid
        { 0.5f, 1.0f, false, false }, // 0.5 still meters left/right
        { 0.5f, -1.0f, false, false },
    };

    for (const auto c : cases)
    {
        KwoMarlisAudioProcessor p;
        p.setParameter (0, c.lrms);
        configure (p, 2, 2, rate);
        // The right channel is the left times rightSign, so +1 gives l = r and -1 gives l = -r.
        playTone (p, 2, rate, 0.3f, 1.0, 1.0f, c.rightSign);

        EXPECT_EQ (restsAt (p.needleL), c.leftRests) << c.lrms << " " << c.rightSign << ": " << p.needleL;
        EXPECT_EQ (restsAt (p.needleR), c.rightRests) << c.lrms << " " << c.rightSign << ": " << p.needleR;
        // When lrms is 0.5 or below, channels of equal size give equal needles whatever their
        // sign.
        if (c.lrms <= 0.5f)
        {
            EXPECT_EQ (p.needleL, p.needleR);
        }
    }
}

TEST_F (VuMetering, OverRunsAreClearedByQuietSamplesOnlyBelowTheOverCount)
{
    KwoMarlisAudioProcessor p; // fresh settings: over count 3, threshold full scale
    configure (p, 2, 2, rate, 1);
    ASSERT_EQ (marlis::overCount.load(), 3.0);

    juce::int64 index = 0;
    // 200 quiet samples let the input high-pass settle before counting starts.
    for (int i = 0; i < 200; ++i)
        runAlternating (p, 0.1f, index);

    const std::string pattern = "OOQOOOQQQOQ";
    // The trace goes O,O to 1,2, then a Q clears the run of 2 to 0, then O,O,O to 1,2,3; once the
    // run reaches the count of 3, Q keeps it, and a further O raises it to 4.
    const std::vector<double> expected = { 1, 2, 0, 1, 2, 3, 3, 3, 3, 4, 4 };
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        runAlternating (p, pattern[i] == 'O' ? 1.2f : 0.1f, index);
        EXPECT_EQ (p.overCntL, expected[i]) << "sample " << i;
        EXPECT_EQ (p.overCntR, expected[i]) << "sample " << i;
    }

    // The display consumes the run; quiet samples then keep it at 0.
    p.overCntL = p.overCntR = 0;
    // After the reset a quiet sample must leave the count at 0.
    runAlternating (p, 0.1f, index);
    EXPECT_EQ (p.overCntL, 0.0);
}

TEST_F (VuMetering, OverThresholdPerReferenceAndChoice)
{
    struct Case
    {
        float reference, overRef, magnitude;
        bool over;
    };
    const Case cases[] = {
        { 0.25f, 0.0f, 0.33f, true }, // -18 dB reference, "+8VU": -10 dBFS and up
        { 0.25f, 0.0f, 0.30f, false },
        { 1.0f, 0.0f, 2.6f, true }, // 0 dB reference: +8 dBFS
        { 1.0f, 0.0f, 2.4f, false },
        { 0.25f, 1.0f, 1.01f, true }, // "0dBFS" whatever the reference
        { 0.25f, 1.0f, 0.99f, false },
        { 1.0f, 1.0f, 1.01f, true },
        { 1.0f, 1.0f, 0.99f, false },
        { 0.25f, 0.34f, 0.72f, true }, // "-3dBFS"
        { 0.25f, 0.34f, 0.69f, false },
        { 0.25f, 0.67f, 0.90f, true }, // "-1dBFS"
        { 0.25f, 0.67f, 0.88f, false },
    };

    for (const auto c : cases)
    {
        KwoMarlisAudioProcessor p;
        p.setSetting (marlis::referenceIndex, c.reference);
        p.setSetting (marlis::overRefIndex, c.overRef);
        // The block size equals the buffer length, so all 2048 alternating samples run in one
        // call.
        configure (p, 2, 2, rate, 2048);

        juce::AudioBuffer<float> buffer (2, 2048);
        for (int k = 0; k < 2048; ++k)
            for (int ch = 0; ch < 2; ++ch)
                buffer.setSample (ch, k, k % 2 == 0 ? c.magnitude : -c.magnitude);
        run (p, buffer);

        EXPECT_EQ (p.overCntL > 0, c.over) << c.reference << " " << c.overRef << " " << c.magnitude;
        EXPECT_EQ (p.overCntR > 0, c.over) << c.reference << " " << c.overRef << " " << c.magnitude;
    }
}

TEST_F (VuMetering, HoldLastsTheHoldTimeThenDecaysPerIntegrationTime)
{
    KwoMarlisAudioProcessor p;
    p.setSetting (marlis::holdTimeIndex, 0.0f); // 100 ms
    configure (p, 2, 2, rate, 1);

    std::vector<float> held, holdCnt;
    const int toneSamples = 22050;
    // One sample per block lets heldL and holdCntL be recorded after every sample: 0.5 s of tone,
    // then 12000 samples of silence.
    for (int k = 0; k < toneSamples + 12000; ++k)
    {
        const auto v = k < toneSamples ? (float) (0.5 * std::sin (twoPi * 1000.0 * k / rate)) : 0.0f;
        auto buffer = silentBlock (2, 1);
        buffer.setSample (0, 0, v);
        buffer.setSample (1, 0, v);
        run (p, buffer);
        held.push_back (p.heldL);
        holdCnt.push_back (p.holdCntL);
    }
    EXPECT_EQ (p.holdSamples, 4410.0f);

    // The first fall after the tone, and the last time the needle reached the hold before it.
    size_t firstFall = toneSamples;
    // Scans from the end of the tone for the first sample whose held value drops.
    while (firstFall < held.size() && held[firstFall] >= held[firstFall - 1])
        ++firstFall;
    size_t lastReach = firstFall;
    // Walks back to the last sample where the hold count was 1, the start of that hold.
    while (lastReach > 0 && holdCnt[lastReach] != 1.0f)
        --lastReach;
    // The decay measure needs 1000 samples after the fall.
    ASSERT_LT (firstFall + 1000, held.size());
    EXPECT_EQ (firstFall - lastReach, 4410u);
    for (size_t k = lastReach; k < firstFall; ++k)
        ASSERT_EQ (held[k], held[lastReach]);

    // 350.1 ms integration at 44100 Hz: the hold loses d = 1.7956e-4 of itself per sample.
    const double d = 1.0 - std::pow ((double) held[firstFall + 999] / held[firstFall - 1], 1.0 / 1000.0);
    EXPECT_NEAR (d, 1.7956e-4, 5e-8);
}

TEST_F (VuMetering, ASampleThatIsNoNumberIsMeteredAsSilence)
{
    const float glitches[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity() };
    for (const float glitch : glitches)
    {
        KwoMarlisAudioProcessor withGlitch, withZero;
        // The two processors get the same sine, except sample 100 of channel 0 (the glitch or 0),
        // then 0.2 s more of tone; their state must match exactly.
        for (auto* p : { &withGlitch, &withZero })
        {
            configure (*p, 2, 2, rate);
            auto buffer = sineBlock (2, 512, 1000.0, rate, 0.5f);
            buffer.setSample (0, 100, p == &withGlitch ? glitch : 0.0f);
            run (*p, buffer);
            playTone (*p, 2, rate, 0.5f, 0.2);
        }
        EXPECT_EQ (withGlitch.needleL, withZero.needleL) << glitch;
        EXPECT_EQ (withGlitch.heldL, withZero.heldL) << glitch;
        EXPECT_EQ (withGlitch.overCntL, withZero.overCntL) << glitch;
        // The displayed needle must stay finite for a glitch as well.
        EXPECT_TRUE (std::isfinite (withGlitch.displayNeedleL (0.5f)));
    }
}

TEST_F (VuMetering, AnIntegrationChangeRestartsBothNeedles)
{
    KwoMarlisAudioProcessor p;
    configure (p, 2, 2, rate);
    playTone (p, 2, rate, 0.5f, 1.0);
    const float before = p.needleL;

    p.setSetting (marlis::integrationIndex, 0.7f);
    // The setting change alone must zero both filters' states, before any block runs.
    for (const auto* f : { p.ballisticsL.get(), p.ballisticsR.get() })
        EXPECT_TRUE (f->x1 == 0 && f->x2 == 0 && f->y0 == 0 && f->y1 == 0 && f->y2 == 0);

    // After only 64 samples from zero, the needle must be below a tenth of its earlier level, and
    // the two needles must be equal.
    run (p, sineBlock (2, 64, 1000.0, rate, 0.5f));
    EXPECT_LT (p.needleL, 0.1f * before);
    EXPECT_EQ (p.needleL, p.needleR);
}

KWO_END_LEGACY_API
