/*
 * Tests the one-needle VU processor: its settings read from the stereo product's registry key, its
 * single hold parameter, its state block and its metering. The fixture gives each test an empty
 * temporary registry, and values are planted before a processor is constructed because
 * construction is what reads them. Metering tests configure a processor, play tones or blocks
 * through helpers, and then inspect its public needle, hold, over and filter fields directly.
 */
#include "KwoMarlisMAudioProcessor.h"
#include "LegacyApi.h"
#include "MarlisFixture.h"
#include "MarlisMSettings.h"
#include "StateBlock.h"
#include "VuTestSignals.h"

KWO_BEGIN_LEGACY_API

using marlism::KwoMarlisMAudioProcessor;
using MarlisM = MarlisFixture;
using namespace vutest;

namespace
{
constexpr double rate = 44100.0;

// Lets tests build a block with any tag, including other letter cases and the stereo product's
// tag.
juce::MemoryBlock stateWithHold (const char* tag, double hold)
{
    juce::MemoryBlock block;
    kwo::writeStateBlock (block, tag, { { "hold", hold } });
    return block;
}
} // namespace

// There is only one parameter. Index 1 gets the placeholder name and text " " and reads back as 0.
TEST_F (MarlisM, Identity)
{
    KwoMarlisMAudioProcessor p;
    EXPECT_EQ (p.getName(), "Kwo MarlisM");
    EXPECT_EQ (p.getNumParameters(), 1);
    EXPECT_EQ (p.getParameterName (0), "Hold");
    EXPECT_EQ (p.getParameterName (1), " ");
    EXPECT_EQ (p.getParameterText (1), " ");
    EXPECT_EQ (p.getParameter (1), 0.0f);
    EXPECT_EQ (p.getInputChannelName (0), "1");
    EXPECT_EQ (p.getOutputChannelName (1), "2");
    EXPECT_EQ (p.getNumPrograms(), 0);
    EXPECT_EQ (p.getProgramName (3), "");
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.silenceInProducesSilenceOut());
    EXPECT_EQ (p.holdMax, 0.0);
    EXPECT_EQ (p.rateCopy, 44100.0);
}

// With nothing planted, every setting takes its default. The needle filter's frequency of 500 over
// the integration time matches the restart formula in the reference meter.
TEST_F (MarlisM, AFreshInstallReadsTheDefaults)
{
    KwoMarlisMAudioProcessor p;
    EXPECT_EQ (marlism::vuType.load(), 0.5f);
    EXPECT_EQ (marlism::referenceSetting.load(), 0.5);
    EXPECT_NEAR (marlism::refGain.load(), std::pow (10.0, -0.6), 1e-7);
    EXPECT_EQ (marlism::integrationSetting.load(), 0.5);
    EXPECT_NEAR (marlism::integrationTime.load(), 350.1, 0.05);
    EXPECT_EQ (marlism::backlitSetting.load(), 0.5);
    EXPECT_EQ (marlism::holdMs.load(), 1000.0);
    EXPECT_EQ (marlism::oversSetting.load(), 0.222f);
    EXPECT_EQ (marlism::overCount.load(), 3.0);
    EXPECT_EQ (marlism::overRef.load(), 1.0);
    EXPECT_EQ (p.ballistics->frequency, 500.0 / marlism::integrationTime.load());
}

TEST_F (MarlisM, RegistryValuesOutsideTheRangeTakeTheirFallbacks)
{
    struct Case
    {
        const char* valueName;
        const char* text;
        std::atomic<float>* value;
        float expected;
    };
    // The fallbacks differ per value: vuType falls to 0 while vuOverRef falls to 1. An in-range
    // value can still change on load, as vuHold 0.39 becomes 0.3875.
    const Case cases[] = {
        { "vuType", "1.5", &marlism::vuType, 0.0f },
        { "vuType", "-0.2", &marlism::vuType, 0.0f },
        { "vuType", "0", &marlism::vuType, 0.0f },
        { "vuType", "1", &marlism::vuType, 1.0f },
        { "vuType", "abc", &marlism::vuType, 0.0f },
        { "vuOver", "nan", &marlism::oversSetting, 0.222f }, // no number: the fallback too
        { "vuOver", "inf", &marlism::oversSetting, 0.222f },
        { "vuOver", "1.5", &marlism::oversSetting, 0.222f },
        { "vuOver", "1", &marlism::oversSetting, 1.0f },
        { "vuOverRef", "-0.2", &marlism::overRefSetting, 1.0f },
        { "vuOverRef", "0", &marlism::overRefSetting, 0.0f },
        { "vuHold", "2", &marlism::holdSetting, 0.5f },
        { "vuHold", "0.39", &marlism::holdSetting, 0.3875f },
    };

    // Each case plants and then constructs a new processor, so the value is read fresh at
    // construction.
    for (const auto c : cases)
    {
        plant (c.valueName, c.text);
        KwoMarlisMAudioProcessor p;
        EXPECT_EQ (c.value->load(), c.expected) << c.valueName << " " << c.text;
    }

    struct DoubleCase
    {
        const char* valueName;
        const char* text;
        std::atomic<double>* value;
        double expected;
    };
    const DoubleCase doubleCases[] = {
        { "vuReference", "1.5", &marlism::referenceSetting, 0.5 },
        { "vuReference", "1", &marlism::referenceSetting, 1.0 },
        { "vuIntegration", "-1", &marlism::integrationSetting, 0.5 },
        { "vuBacklit", "0", &marlism::backlitSetting, 0.0 },
    };
    for (const auto c : doubleCases)
    {
        plant (c.valueName, c.text);
        KwoMarlisMAudioProcessor p;
        EXPECT_EQ (c.value->load(), c.expected) << c.valueName << " " << c.text;
    }
}

// The planted values live under the stereo product's key. setSetting and reloadSettings must leave
// the registry file byte for byte unchanged and the stereo product's globals untouched.
TEST_F (MarlisM, ReadsTheStereoValuesIntoItsOwnCopyAndNeverWrites)
{
    marlis::vuType = 0.25f;
    plant ("vuType", "1");
    plant ("vuReference", "0.25");
    const auto before = registry.file().loadFileAsString();
    {
        KwoMarlisMAudioProcessor p;
        p.setSetting (marlism::referenceIndex, 0.75f);
        reloadSettings (p);
    }
    EXPECT_EQ (registry.file().loadFileAsString(), before);
    EXPECT_EQ (marlism::vuType.load(), 1.0f);
    EXPECT_EQ (marlism::referenceSetting.load(), 0.25);
    EXPECT_EQ (marlis::vuType.load(), 0.25f);

    // Indices that name no setting read the key's own default and store nothing.
    EXPECT_EQ (marlism::loadSetting (9), 0.5f);
    // Neither index 0 nor index 9 moves vuType away from the 1 read from the registry.
    KwoMarlisMAudioProcessor p;
    p.setSetting (0, 0.9f);
    p.setSetting (9, 0.9f);
    EXPECT_EQ (marlism::vuType.load(), 1.0f);
}

// Parameter values 0, 0.5 and 1 read as Off, Infinity and On. Choosing Infinity again keeps
// holdMax, while Off or On resets it to -0.05.
TEST_F (MarlisM, RewritingInfinityKeepsTheMaximum)
{
    KwoMarlisMAudioProcessor p;
    p.setParameter (0, 0.5f);
    EXPECT_EQ (p.holdMax, 0.0);
    p.holdMax = 0.7;
    p.setParameter (0, 0.5f);
    EXPECT_EQ (p.holdMax, 0.7);
    EXPECT_EQ (p.getParameterText (0), "Infinity");

    struct Case
    {
        float value;
        const char* text;
    };
    for (const auto c : { Case { 0.0f, "Off" }, Case { 1.0f, "On" } })
    {
        p.holdMax = 0.7;
        p.setParameter (0, c.value);
        EXPECT_EQ (p.holdMax, -0.05);
        EXPECT_EQ (p.getParameterText (0), c.text);
    }

    // Index 1 is ignored, so parameter 0 stays at 1 from the last case.
    p.setParameter (1, 0.5f);
    EXPECT_EQ (p.getParameter (0), 1.0f);
}

// The block is an 8-byte header, then the text, then one zero byte, with the magic and the count
// stored little-endian.
TEST_F (MarlisM, StateBlockHoldsTheHoldParameter)
{
    KwoMarlisMAudioProcessor p;
    p.setParameter (0, 0.25f);
    juce::MemoryBlock block;
    p.getStateInformation (block);
    const std::string text = "<KWOMARLISMsettings hold=\"0.25\"/>";
    ASSERT_EQ (block.getSize(), 8 + text.size() + 1);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (block.getData()), 0x21324356u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (static_cast<const char*> (block.getData()) + 4), (juce::uint32) text.size());
    EXPECT_EQ (std::string (static_cast<const char*> (block.getData()) + 8), text);

    KwoMarlisMAudioProcessor q;
    q.holdMax = 0.6;
    // A mixed-case tag is accepted, and restoring Infinity keeps the existing holdMax of 0.6. The
    // stereo product's tag is rejected, so the parameter stays 0.5.
    const auto mixedCase = stateWithHold ("kwomarlisMSETTINGS", 0.5);
    q.setStateInformation (mixedCase.getData(), (int) mixedCase.getSize());
    EXPECT_EQ (q.getParameterText (0), "Infinity");
    EXPECT_EQ (q.holdMax, 0.6);

    const auto stereoTag = stateWithHold ("KWOMARLISsettings", 1.0);
    q.setStateInformation (stereoTag.getData(), (int) stereoTag.getSize());
    EXPECT_EQ (q.getParameter (0), 0.5f);
}

// One channel at full level with the other silent has a mean of half, about 6 dB lower. A mono
// input matches two identical channels exactly, because the mean of two equal values is that
// value.
TEST_F (MarlisM, OneChannelReadsSixDecibelsLowerThanBoth)
{
    KwoMarlisMAudioProcessor both, one, mono;
    configure (both, 2, 2, rate);
    configure (one, 2, 2, rate);
    configure (mono, 1, 2, rate);
    playTone (both, 2, rate, 0.3f, 1.0);
    playTone (one, 2, rate, 0.3f, 1.0, 1.0f, 0.0f);
    playTone (mono, 2, rate, 0.3f, 1.0);

    ASSERT_GT (both.needle, 0.1f);
    EXPECT_NEAR (one.needle, 0.5f * both.needle, 1e-4f * both.needle);
    EXPECT_EQ (mono.needle, both.needle);
    EXPECT_EQ (mono.held, both.held);

    // The mono input leaves the second high-pass alone.
    EXPECT_EQ (mono.hpfR->x1, 0.0);
    EXPECT_EQ (mono.hpfR->y1, 0.0);
}

// Alternating ±1.2 passes the full-scale threshold. With the second channel silent the mean is
// 0.6, so no over is counted.
TEST_F (MarlisM, OversCountTheMeanOfBothChannels)
{
    struct Case
    {
        float gain1;
        bool over;
    };
    for (const auto c : { Case { 1.0f, true }, Case { 0.0f, false } })
    {
        KwoMarlisMAudioProcessor p; // full-scale threshold
        configure (p, 2, 2, rate, 2048);
        juce::AudioBuffer<float> buffer (2, 2048);
        for (int k = 0; k < 2048; ++k)
        {
            const float v = k % 2 == 0 ? 1.2f : -1.2f;
            buffer.setSample (0, k, v);
            buffer.setSample (1, k, v * c.gain1);
        }
        run (p, buffer);
        EXPECT_EQ (p.overCnt > 0, c.over) << c.gain1;
    }
}

// Every re-read of the stereo product's saved settings (an editor opening, its turn to the front,
// its poll every 30 s) applies the integration time again. Under a steady tone the needle stays
// where it is, unless the re-read brings a new time: that restarts it from rest.
TEST_F (MarlisM, AReReadRestartsTheNeedleOnlyForANewIntegrationTime)
{
    const struct
    {
        const char* change;
        const char* valueName; // what the stereo product saved before the re-read; none: nothing
        const char* text;
        bool restarts;
    } cases[] = {
        { "nothing saved meanwhile", nullptr, nullptr, false },
        { "another backlight", "vuBacklit", "1", false },
        { "another knob position of the same time", "vuIntegration", "0.501", false },
        { "a new integration time", "vuIntegration", "0.7", true },
    };

    constexpr int tick = 882; // 20 ms, the editor's tick
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.change);
        // Each case plants the same starting time before construction, so the steady needle is
        // comparable across cases.
        plant ("vuIntegration", "0.5");
        KwoMarlisMAudioProcessor p;
        configure (p, 2, 2, rate, tick);
        juce::int64 position = 0;
        const auto playTick = [&] {
            run (p, sineBlock (2, tick, 1000.0, rate, 0.2f, 1.0f, 1.0f, position));
            position += tick;
        };
        // 100 ticks of 20 ms give the needle 2 s to settle on the tone.
        for (int i = 0; i < 100; ++i)
            playTick();
        const float steady = p.needle;
        ASSERT_GT (steady, 0.5f);

        if (c.valueName != nullptr)
            plant (c.valueName, c.text);
        reloadSettings (p);

        playTick();
        // A restart drops the needle below a tenth of steady, and 100 more ticks must bring it
        // back within 1%.
        if (c.restarts)
        {
            EXPECT_LT (p.needle, 0.1f * steady);
            for (int i = 0; i < 100; ++i)
                playTick();
            EXPECT_NEAR (p.needle, steady, 0.01f * steady);
            continue;
        }
        // Without a restart the needle must stay within 0.01% of steady for 16 ticks after the
        // re-read.
        for (int i = 1; i <= 16; ++i)
        {
            EXPECT_NEAR (p.needle, steady, 1e-4f * steady) << "in tick " << i << " after the re-read";
            playTick();
        }
    }
}

// Before any processing, displayNeedleL returns 0 even for an infinite fraction.
TEST_F (MarlisM, DisplayAndResetHoldOfTheOneNeedle)
{
    KwoMarlisMAudioProcessor p;
    EXPECT_EQ (p.displayNeedleL (std::numeric_limits<float>::infinity()), 0.0f);

    p.setParameter (0, 0.0f);
    p.setParameter (0, 0.5f);
    // Going Off and then to Infinity resets the maximum to -0.05, and resetHold copies that into
    // held.
    p.resetHold (0.5f); // right after the restart: the maximum waits for the next block
    EXPECT_EQ (p.held, -0.05f);

    configure (p, 2, 2, rate);
    playTone (p, 2, rate, 0.5f, 0.5);
    playSilence (p, 2, rate, 0.1);
    ASSERT_GT (p.prevNeedle, p.needle);
    // The display fraction 0 gives prevNeedle and 1 gives needle. displayHoldL records the value
    // it shows as holdMax.
    EXPECT_EQ (p.displayNeedleL (0.0f), p.prevNeedle);
    EXPECT_EQ (p.displayNeedleL (1.0f), p.needle);

    const float shown = p.displayHoldL (1.0f);
    EXPECT_EQ (p.holdMax, (double) shown);
    // resetHold restarts the hold from prevNeedle, with its counter at zero.
    p.resetHold (0.0f);
    EXPECT_EQ (p.held, p.prevNeedle);
    EXPECT_EQ (p.holdCnt, 0.0f);
}

KWO_END_LEGACY_API
