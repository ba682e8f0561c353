/*
 * Tests the stereo meter processor through its host interface: the two parameters and their texts,
 * the hold modes and when changing them restarts the held peaks, the saved state block and the
 * blocks a restore ignores, and pass-through in each channel layout. The metering tests run audio
 * through the fixture's startProcessing and processSamples. They then compare each needle's
 * envelope with one rebuilt from the same high-pass filter, the left/right or mid/side step and a
 * single MeterChannel. EXPECT_EQ demands exact equality, so these helpers have to repeat the
 * processor's arithmetic step for step.
 */
#include "OpenEditor.h"
#include "PpmTestSignals.h"
#include "StateBlock.h"
#include "TenvarFixture.h"

#include <cmath>

KWO_BEGIN_LEGACY_API

using tenvar::KwoTenvarAudioProcessor;
using tenvar::calibration;

using TenvarProcessor = TenvarFixture;

namespace
{
// What the metering makes of a filtered sample: its level relative to the reference.
float levelOf (float filtered)
{
    // The sample is rectified and scaled by invRef, the inverse of the reference gain. With the
    // default reference invRef is about 3.981, so a filtered sample of 0.25 meters at about 0.995.
    return (float) (std::abs (filtered) * calibration.invRef);
}

// The envelope one needle reaches over a signal after the input filter, built from the parts.
double expectedEnvelope (const std::vector<float>& filtered, const ppm::Ballistics& b)
{
    // Starts from -0.05, the same hold maximum a new processor's meters report, and returns only
    // env. Callers compare the result with EXPECT_EQ, so agreement has to be exact, not
    // approximate.
    ppm::MeterChannel channel (-0.05);
    for (const float l : filtered)
        channel.meter (levelOf (l), 1e9, 3, b);
    return channel.env;
}

// A new 44.1 kHz high-pass MeterFilter is built for each call, so every sequence starts from zero
// filter state. matrix stands for the channel step that comes after the filter.
std::vector<float> filtered (int numSamples, const std::function<float (float)>& matrix)
{
    MeterFilter hpf (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass);
    std::vector<float> out;
    for (int k = 0; k < numSamples; ++k)
        out.push_back (matrix ((float) hpf.process (tone (k))));
    return out;
}
} // namespace

// Out-of-range indices (2 and 5) give empty names and texts and the value 0, and the editor opens
// at a fixed 540 by 167.
TEST_F (TenvarProcessor, Identity)
{
    KwoTenvarAudioProcessor p;
    EXPECT_EQ (p.getName(), "Kwo Tenvar");
    EXPECT_EQ (p.getNumParameters(), 2);
    EXPECT_EQ (p.getParameterName (0), "Hold");
    EXPECT_EQ (p.getParameterName (1), " LR/MS ");
    EXPECT_EQ (p.getParameterName (5), "");
    EXPECT_EQ (p.getParameterText (2), "");
    EXPECT_EQ (p.getParameter (2), 0.0f);
    EXPECT_EQ (p.getInputChannelName (0), "1");
    EXPECT_EQ (p.getOutputChannelName (1), "2");
    EXPECT_TRUE (p.hasEditor());
    const auto editor = openEditor (p);
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 540, 167));
    EXPECT_EQ (p.getNumPrograms(), 0);
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    // -0.05 is the starting hold maximum that the Infinity mode raises from.
    EXPECT_EQ (p.meterL.holdMax, -0.05);
}

TEST_F (TenvarProcessor, HoldParameterSteps)
{
    struct Case
    {
        float value;
        const char* text;
        bool restarts;
    };
    // 0.24 reads Off, 0.25 and 0.5 read Infinity, 0.75 and 1.0 read On. Entering Off or On
    // restarts each hold from its current envelope with the counter at 0. Infinity keeps held and
    // holdCnt as they were.
    const Case cases[] = {
        { 0.5f, "Infinity", false },
        { 1.0f, "On", true },
        { 0.24f, "Off", true },
        { 0.25f, "Infinity", false },
        { 0.75f, "On", true },
    };
    for (const auto& c : cases)
    {
        // Each case gets a new processor, so every value is applied from the start-up mode and not
        // from the previous case.
        KwoTenvarAudioProcessor p;
        // env, held and holdCnt get distinct values so that a restart shows: held drops to 0.3 and
        // 0.2 and the count drops to 0.
        p.meterL.env = 0.3;
        p.meterR.env = 0.2;
        p.meterL.held = p.meterR.held = 0.9;
        p.meterL.holdCnt = p.meterR.holdCnt = 77;

        p.setParameter (0, c.value);
        EXPECT_EQ (p.getParameter (0), c.value);
        EXPECT_EQ (p.getParameterText (0), c.text) << c.value;
        EXPECT_EQ (p.meterL.held, c.restarts ? 0.3 : 0.9) << c.value;
        EXPECT_EQ (p.meterR.held, c.restarts ? 0.2 : 0.9) << c.value;
        EXPECT_EQ (p.meterL.holdCnt, c.restarts ? 0 : 77) << c.value;
    }
}

TEST_F (TenvarProcessor, InfinityShowsTheHighestHoldUntilTheModeChanges)
{
    KwoTenvarAudioProcessor p;
    p.setParameter (0, 0.5f);
    // prevHeld and held are both 0.8, so at fraction 0 and at fraction 1 the right hold reads 0.8.
    p.meterR.prevHeld = 0.8f;
    p.meterR.held = 0.8;
    EXPECT_EQ (p.displayHoldR (0.0f), 0.8f);

    p.meterR.held = 0.2;
    p.meterR.env = 0.2;
    // held has fallen to 0.2, yet Infinity still shows the 0.8 maximum it recorded.
    EXPECT_EQ (p.displayHoldR (1.0f), 0.8f);
    EXPECT_EQ (p.displayHoldL (1.0f), 0.0f); // the left maximum rose from -0.05 to its level

    // Switching to On restarts the hold and sets holdMax to the current 0.2, so the earlier 0.8 is
    // gone.
    p.setParameter (0, 1.0f);
    EXPECT_EQ (p.displayHoldR (1.0f), 0.2f);
    EXPECT_EQ (p.meterR.holdMax, 0.2);
}

TEST_F (TenvarProcessor, LrmsParameter)
{
    KwoTenvarAudioProcessor p;
    // 0.5 is already MS. getParameter returns the raw value that was set, not the two-way step.
    p.setParameter (1, 0.5f);
    EXPECT_EQ (p.lrmsInt, 1.0);
    EXPECT_EQ (p.getParameterText (1), " MS ");
    p.setParameter (1, 1.0f);
    EXPECT_EQ (p.getParameter (1), 1.0f);
    p.setParameter (1, 0.49f);
    EXPECT_EQ (p.getParameterText (1), " LR ");
}

TEST_F (TenvarProcessor, StateRoundTrip)
{
    juce::MemoryBlock block;
    {
        KwoTenvarAudioProcessor writer;
        writer.setParameter (0, 1.0f);
        writer.setParameter (1, 1.0f);
        writer.getStateInformation (block);
    }
    // The block starts with an 8-byte header. Reading from byte 8 gives the XML text up to its
    // terminating null.
    const juce::String text (static_cast<const char*> (block.getData()) + 8);
    EXPECT_EQ (text, "<KWOTENVARsettings hold=\"1\" LRMS=\"1\"/>");
    // The size is 8 header bytes plus the UTF-8 text plus one terminating byte.
    EXPECT_EQ (block.getSize(), (size_t) text.getNumBytesAsUTF8() + 9);

    KwoTenvarAudioProcessor reader;
    reader.meterL.env = 0.3;
    reader.meterL.held = 0.9;
    reader.setStateInformation (block.getData(), (int) block.getSize());
    EXPECT_EQ (reader.hold, 1.0f);
    // hold 1.0 selects On, which is stored as holdMode 2.
    EXPECT_EQ (reader.holdMode, 2.0f);
    EXPECT_EQ (reader.lrms, 1.0);
    EXPECT_EQ (reader.lrmsInt, 1.0);
    EXPECT_EQ (reader.meterL.held, 0.9); // a restore does not restart the hold
}

TEST_F (TenvarProcessor, StateBlocksThatAreIgnored)
{
    juce::MemoryBlock other;
    kwo::writeStateBlock (other, "KWOTENVARMsettings", { { "hold", 1.0 } });
    juce::MemoryBlock lowerCase;
    kwo::writeStateBlock (lowerCase, "kwotenvarsettings", { { "hold", 0.5 } });
    juce::MemoryBlock zeroCount = lowerCase;
    // Bytes 4 to 7 of the header are zeroed and the XML is left intact.
    std::memset (static_cast<char*> (zeroCount.getData()) + 4, 0, 4);

    KwoTenvarAudioProcessor p;
    p.setStateInformation (other.getData(), (int) other.getSize());
    p.setStateInformation (lowerCase.getData(), 8);
    p.setStateInformation (zeroCount.getData(), (int) zeroCount.getSize());
    // hold is still at its default 0 after all three blocks.
    EXPECT_EQ (p.hold, 0.0f);

    // The same lower-case tag loads once the whole block is passed, so the tag match ignores case.
    // The loaded 0.5 reads as Infinity.
    p.setStateInformation (lowerCase.getData(), (int) lowerCase.getSize());
    EXPECT_EQ (p.hold, 0.5f);
    EXPECT_EQ (p.getParameterText (0), "Infinity");
    EXPECT_EQ (p.lrms, 0.0); // a missing attribute keeps its value
}

TEST_F (TenvarProcessor, PassThrough)
{
    struct Case
    {
        int numIn, numOut;
    };
    for (const auto& c : { Case { 2, 2 }, Case { 1, 1 }, Case { 1, 2 } })
    {
        KwoTenvarAudioProcessor p;
        startProcessing (p, c.numIn, c.numOut);
        // Outputs past the inputs start at 0.25, so a copy of input 0 into them can be told apart
        // from an untouched buffer.
        auto buffer = makeBuffer (c.numOut, 256, [&] (int ch, int k) { return ch < c.numIn ? tone (k, 0.3 + 0.2 * ch) : 0.25f; });
        const auto input = makeBuffer (c.numOut, 256, [] (int ch, int k) { return tone (k, 0.3 + 0.2 * ch); });
        processSamples (p, buffer);
        for (int ch = 0; ch < c.numOut; ++ch)
            for (int k = 0; k < 256; ++k)
                ASSERT_EQ (buffer.getSample (ch, k), input.getSample (ch < c.numIn ? ch : 0, k)) << c.numIn << "→" << c.numOut << " ch " << ch;
    }
}

TEST_F (TenvarProcessor, MidSideOfIdenticalChannels)
{
    KwoTenvarAudioProcessor p;
    p.setParameter (1, 1.0f);
    startProcessing (p, 2, 2);
    // Both channels get the same tone, so their difference is zero at every sample.
    auto buffer = makeBuffer (2, 4096, [] (int, int k) { return tone (k); });
    processSamples (p, buffer);

    // Mid is 2 × 0.708 × the filtered sample at mid attenuation 0.5; the side needle rests.
    const auto mid = filtered (4096, [] (float l) { return (float) ((float) (l + l) * (double) 0.708f); });
    EXPECT_EQ (p.meterL.env, expectedEnvelope (mid, p.ballistics));
    EXPECT_EQ (p.meterR.env, 0.0);
    EXPECT_EQ (p.meterR.held, 0.0);
}

TEST_F (TenvarProcessor, MidFactors)
{
    struct Case
    {
        float atten;
        double factor;
    };
    // Setting 9 at 0 scales the mid sum by 1.0 and at 0.6 by 0.5. The default used above scales it
    // by 0.708.
    for (const auto& c : { Case { 0.0f, 1.0 }, Case { 0.6f, 0.5 } })
    {
        KwoTenvarAudioProcessor p;
        p.setSetting (9, c.atten);
        p.setParameter (1, 1.0f);
        // With one input feeding two outputs, left and right are the same sample, so mid is twice
        // the filtered sample and side is zero.
        startProcessing (p, 1, 2);
        auto buffer = makeBuffer (2, 2048, [] (int, int k) { return tone (k); });
        processSamples (p, buffer);

        const auto mid = filtered (2048, [&] (float l) { return (float) ((float) (l + l) * c.factor); });
        EXPECT_EQ (p.meterL.env, expectedEnvelope (mid, p.ballistics)) << c.atten;
        EXPECT_EQ (p.meterR.env, 0.0) << c.atten;
    }
}

TEST_F (TenvarProcessor, MonoInputInLeftRight)
{
    // lrms exactly 0.5 still meters left/right.
    for (const float lrms : { 0.0f, 0.5f })
    {
        KwoTenvarAudioProcessor p;
        p.setParameter (1, lrms);
        startProcessing (p, 1, 2);
        auto buffer = makeBuffer (2, 2048, [] (int, int k) { return tone (k); });
        processSamples (p, buffer);

        const auto plain = filtered (2048, [] (float l) { return l; });
        EXPECT_EQ (p.meterL.env, expectedEnvelope (plain, p.ballistics)) << lrms;
        EXPECT_EQ (p.meterR.env, p.meterL.env) << lrms;
        // The tone is loud enough for the envelope to pass 0.5, so the equal envelopes cannot both
        // be a trivial zero.
        EXPECT_GT (p.meterL.env, 0.5);
    }
}

TEST_F (TenvarProcessor, BlockTimingAndTheNeedlesAtRest)
{
    KwoTenvarAudioProcessor p;
    const auto now = [] { return juce::Time::getMillisecondCounter() * 0.001; };

    // Before the first block the editor's fraction has no block to divide by.
    auto x = (float) p.timing.elapsedFraction (now());
    // Before any block, every needle and hold display reads 0.
    for (const float shown : { p.displayNeedleL (x), p.displayNeedleR (x), p.displayHoldL (x), p.displayHoldR (x) })
        EXPECT_EQ (shown, 0.0f);

    startProcessing (p, 2, 2);
    auto buffer = makeBuffer (2, 441, [] (int, int k) { return tone (k); });
    processSamples (p, buffer);
    // 441 samples at 44.1 kHz give a block duration of 0.01 s. blockTime comes from the same
    // millisecond counter, so it falls within a second of now.
    EXPECT_DOUBLE_EQ (p.timing.blockDuration, 0.01);
    EXPECT_NEAR (p.timing.blockTime, now(), 1.0);

    // A block of no samples: no glide, the needles stay where the envelopes are.
    juce::AudioBuffer<float> empty (2, 0);
    processSamples (p, empty);
    // An empty block sets the duration to 0. After that, the displays show the envelope and the
    // hold directly.
    EXPECT_EQ (p.timing.blockDuration, 0.0);
    x = (float) p.timing.elapsedFraction (now());
    EXPECT_EQ (p.displayNeedleL (x), (float) p.meterL.env);
    EXPECT_EQ (p.displayHoldR (x), (float) p.meterR.held);
    // 0/0 gives NaN. The hold display still has to return a number when it is passed NaN.
    EXPECT_FALSE (std::isnan (p.displayHoldL ((float) (0.0 / p.timing.blockDuration))));
}

TEST_F (TenvarProcessor, ReleaseResourcesClearsTheMeter)
{
    KwoTenvarAudioProcessor p;
    startProcessing (p, 2, 2);
    auto buffer = makeBuffer (2, 2048, [] (int, int k) { return tone (k, 0.99); });
    processSamples (p, buffer);
    // overCnt is set by hand, so its reset shows whether or not the tone produced an over.
    p.meterL.overCnt = 5;
    ASSERT_GT (p.meterL.env, 0.0);

    p.releaseResources();
    for (const auto* m : { &p.meterL, &p.meterR })
    {
        EXPECT_EQ (m->env, 0.0);
        EXPECT_EQ (m->held, 0.0);
        EXPECT_EQ (m->overCnt, 0.0);
    }
    // The input filter's state is cleared as well.
    EXPECT_EQ (p.hpfL->x1, 0.0);
}

TEST_F (TenvarProcessor, CoefficientsFollowThePreparedRate)
{
    KwoTenvarAudioProcessor p;
    p.setSetting (4, 0.5f); // position 10, 10.02 ms
    startProcessing (p, 2, 2, 44100.0);
    EXPECT_NEAR (calibration.integrationMs, 10.0217, 5e-5);
    EXPECT_NEAR (p.ballistics.attackCoef, 0.0103658, 1e-7);
    // holdSamples is the hold time in samples. The default 1000 ms gives 44100 at 44.1 kHz, and
    // preparing again at 96 kHz gives 96000.
    EXPECT_NEAR (p.ballistics.holdSamples, 44100.0, 1e-6);

    startProcessing (p, 2, 2, 96000.0);
    EXPECT_NEAR (p.ballistics.holdSamples, 96000.0, 1e-6);
}

KWO_END_LEGACY_API
