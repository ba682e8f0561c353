/*
 * Tests the one-needle processor: constructing it loads the stereo product's stored settings into
 * the process-wide tenvarm::calibration, which the tests read back, while setSetting and
 * reloadSettings change that same object. The fixture resets tenvar::settingsLoaded and gives a
 * fresh registry, so planted values are what a constructor reads. Later tests drive blocks through
 * startProcessing and processSamples and inspect the meter, then cover the hold parameter, its
 * display and the state block tags.
 */
#include "KwoTenvarMAudioProcessor.h"
#include "PpmTestSignals.h"
#include "StateBlock.h"
#include "TenvarFixture.h"
#include "TenvarMSettings.h"

#include <type_traits>

KWO_BEGIN_LEGACY_API

using tenvarm::KwoTenvarMAudioProcessor;

using TenvarMProcessor = TenvarFixture;

TEST_F (TenvarMProcessor, FreshRegistryGivesTheStereoDefaults)
{
    const KwoTenvarMAudioProcessor p;
    const auto& c = tenvarm::calibration;

    // 10^(−12/20): a −12 dB reference when nothing is stored.
    EXPECT_NEAR (c.refGain, 0.2511886, 1e-7);
    EXPECT_EQ (c.integrationSetting, 0.525); // 0.52 on a 1/80 step, kept in double
    EXPECT_NEAR (c.integrationMs, 10.54, 0.005);
    EXPECT_NEAR (c.holdMs, 1000.0, 1e-9);
    EXPECT_NEAR (c.returnMs, 1000.0, 1e-9);
    EXPECT_EQ (c.overCount, 3.0);
    EXPECT_EQ (c.overRef, 0.0);
    EXPECT_NEAR (c.overThreshold(), 2.5556419010641385, 1e-15);
    // Loading defaults writes nothing, so the registry file is never created.
    EXPECT_FALSE (registry.file().exists());
}

TEST_F (TenvarMProcessor, RegistryFallbacks)
{
    // 1.5 is out of range, and loud and nan are not numbers; each falls back instead of being
    // used.
    plant ("tenvarHold", "1.5");
    plant ("tenvarReference", "loud");
    plant ("tenvarReturn", "nan");

    const KwoTenvarMAudioProcessor p;
    EXPECT_NEAR (tenvarm::calibration.holdMs, 1000.0, 1e-9);
    EXPECT_NEAR (tenvarm::calibration.returnMs, 1000.0, 1e-9);
    // An unreadable reference gives −24 dB, so invRef is 10^(24/20) ≈ 15.8489.
    EXPECT_NEAR (tenvarm::calibration.invRef, 15.8489, 1e-4);
    EXPECT_NEAR (juce::Decibels::gainToDecibels (tenvarm::calibration.refGain.load()), -24.0, 1e-5);
}

TEST_F (TenvarMProcessor, FollowsWhatTheStereoProductSaved)
{
    // Made before the stereo save, so it has already loaded the old values.
    KwoTenvarMAudioProcessor before;
    {
        tenvar::KwoTenvarAudioProcessor stereo;
        stereo.setSetting (6, 0.75f);
        stereo.setSetting (8, 1.0f);
        tenvar::saveAllSettings();
    }
    // An instance made before keeps the values until the next reload in the process.
    EXPECT_NEAR (tenvarm::calibration.returnMs, 1000.0, 1e-9);

    const KwoTenvarMAudioProcessor after;
    // A new instance reloads and picks up the saved stereo values.
    EXPECT_NEAR (tenvarm::calibration.returnMs, tenvar::calibration.returnMs, 1e-12);
    EXPECT_EQ (tenvarm::calibration.overRef, 1.0);

    // Nothing in the product writes the registry.
    plant ("tenvarReturn", "0.25");
    // The file's text is taken before the reload, to show the reload leaves it as it was.
    const auto text = registry.file().loadFileAsString();
    EXPECT_TRUE (tenvarm::reloadSettings());
    // The planted 0.25 gives 100 × 100^(5 × 0.05f), about 316 ms.
    EXPECT_NEAR (tenvarm::calibration.returnMs, 100.0 * std::pow (100.0, (double) (5.0f * 0.05f)), 1e-9);
    EXPECT_EQ (registry.file().loadFileAsString(), text);
}

// Each index reads its own stereo value; an index that names no setting cannot be passed.
static_assert (! std::is_invocable_v<decltype (&tenvarm::loadSetting), int>);

TEST_F (TenvarMProcessor, LoadSettingReadsTheStereoValueOfItsIndex)
{
    const struct
    {
        tenvarm::SettingIndex index;
        const char* valueName;
    } cases[] = {
        { tenvarm::referenceIndex, "tenvarReference" },
        { tenvarm::integrationIndex, "tenvarIntegration" },
        { tenvarm::holdTimeIndex, "tenvarHold" },
        { tenvarm::returnIndex, "tenvarReturn" },
        { tenvarm::overCountIndex, "tenvarOver" },
        { tenvarm::overRefIndex, "tenvarOverReference" },
    };
    // Distinct values 0.125 to 0.75 per name, so an index reading another index's name would fail.
    for (size_t i = 0; i < std::size (cases); ++i)
        plant (cases[i].valueName, juce::String (0.125 * (double) (i + 1)));
    for (size_t i = 0; i < std::size (cases); ++i)
        EXPECT_EQ (tenvarm::loadSetting (cases[i].index), 0.125f * (float) (i + 1)) << cases[i].valueName;
}

TEST_F (TenvarMProcessor, SettingIndicesTwoToSeven)
{
    const KwoTenvarMAudioProcessor p;
    const double holdMs = tenvarm::calibration.holdMs;
    const double overRef = tenvarm::calibration.overRef;

    // 1 and 8 lie outside indices 2 to 7 and change nothing.
    KwoTenvarMAudioProcessor::setSetting (1, 1.0f);
    KwoTenvarMAudioProcessor::setSetting (8, 1.0f);
    EXPECT_EQ (tenvarm::calibration.holdMs, holdMs);
    EXPECT_EQ (tenvarm::calibration.overRef, overRef);

    KwoTenvarMAudioProcessor::setSetting (4, 1.0f);
    // Hold at 1.0 is 10000 ms.
    EXPECT_NEAR (tenvarm::calibration.holdMs, 10000.0, 1e-6);
    KwoTenvarMAudioProcessor::setSetting (7, 1.0f);
    EXPECT_EQ (tenvarm::calibration.overRef, 1.0);
    KwoTenvarMAudioProcessor::setSetting (3, 0.0f);
    // Integration at 0 gives exactly 0 ms.
    EXPECT_EQ (tenvarm::calibration.integrationMs, 0.0);
}

TEST_F (TenvarMProcessor, MetersInputChannelZeroOnly)
{
    // A signal on channel 1 alone: the needle rests and no over is counted.
    {
        KwoTenvarMAudioProcessor p;
        startProcessing (p, 2, 2);
        auto buffer = makeBuffer (2, 4096, [] (int ch, int k) { return ch == 1 ? tone (k, 1.0) : 0.0f; });
        processSamples (p, buffer);
        // Channel 1 alone leaves the envelope below 1e-9.
        EXPECT_LT (p.meter.env, 1e-9); // the input filter's anti-denormal offset, no signal
        EXPECT_EQ (p.meter.overCnt, 0.0);
    }

    // Channel 0 meters exactly as the stereo product's left channel in left/right mode.
    for (const int numIn : { 1, 2 })
    {
        KwoTenvarMAudioProcessor mono;
        tenvar::KwoTenvarAudioProcessor stereo;
        startProcessing (mono, numIn, 2);
        startProcessing (stereo, 2, 2);
        auto a = makeBuffer (2, 4096, [] (int ch, int k) { return ch == 0 ? tone (k, 0.9) : tone (k, 0.1, 300.0); });
        // A copy, so both processors meter the same samples even if processing changes a.
        auto b = a;
        processSamples (mono, a);
        processSamples (stereo, b);
        // Exact equality with the stereo left needle, for one and for two inputs; channel 1's 300
        // Hz tone must not reach it.
        EXPECT_EQ (mono.meter.env, stereo.meterL.env) << numIn;
        EXPECT_EQ (mono.meter.held, stereo.meterL.held) << numIn;
        EXPECT_EQ (mono.meter.overCnt, stereo.meterL.overCnt) << numIn;
        // Rules out both needles merely resting together.
        EXPECT_GT (mono.meter.env, 0.5);
    }
}

TEST_F (TenvarMProcessor, MonoInputReachesBothOutputs)
{
    KwoTenvarMAudioProcessor p;
    startProcessing (p, 1, 2);
    // Channel 1 starts at 0.7, so an output left uncopied would show.
    auto buffer = makeBuffer (2, 300, [] (int ch, int k) { return ch == 0 ? tone (k) : 0.7f; });
    processSamples (p, buffer);
    for (int k = 0; k < 300; ++k)
        ASSERT_EQ (buffer.getSample (1, k), tone (k));
}

TEST_F (TenvarMProcessor, HoldParameter)
{
    struct Case
    {
        float value;
        const char* text;
        bool restarts;
    };
    // 0.25 is shown as Infinity and just below it as Off; only writes not shown as Infinity
    // restart the hold from the envelope.
    const Case cases[] = {
        { 0.25f, "Infinity", false },
        { 0.2499f, "Off", true },
        { 0.75f, "On", true },
    };
    for (const auto& c : cases)
    {
        KwoTenvarMAudioProcessor p;
        // A fresh processor starts with holdMax at 0.
        EXPECT_EQ (p.meter.holdMax, 0.0);
        p.meter.env = 0.3;
        p.meter.held = 0.9;
        p.setParameter (0, c.value);
        EXPECT_EQ (p.getParameterText (0), c.text) << c.value;
        EXPECT_EQ (p.meter.held, c.restarts ? 0.3 : 0.9) << c.value;
        EXPECT_EQ (p.meter.holdMax, c.restarts ? 0.3 : 0.0) << c.value;
    }

    KwoTenvarMAudioProcessor p;
    // Index 1 names no parameter: the write is ignored and reads give 0 and empty text.
    p.setParameter (1, 1.0f);
    EXPECT_EQ (p.getParameter (1), 0.0f);
    EXPECT_EQ (p.getParameterText (1), "");
    EXPECT_EQ (p.getParameterName (1), "");
    EXPECT_EQ (p.getNumParameters(), 1);
    EXPECT_EQ (p.getName(), "Kwo TenvarM");
}

TEST_F (TenvarMProcessor, InfinityShowsTheHighestHold)
{
    KwoTenvarMAudioProcessor p;
    // 0.5 selects Infinity, so the display keeps the highest hold shown.
    p.setParameter (0, 0.5f);
    p.meter.prevHeld = 0.8f;
    p.meter.held = 0.1;
    EXPECT_EQ (p.displayHoldL (0.0f), 0.8f);
    EXPECT_EQ (p.displayHoldL (1.0f), 0.8f);
    EXPECT_EQ (p.displayNeedleL (1.0f), 0.0f);

    // resetHold clears the kept maximum; with the envelope at 0 the hold then shows 0.
    p.resetHold();
    EXPECT_EQ (p.displayHoldL (1.0f), 0.0f);
}

TEST_F (TenvarMProcessor, StateTags)
{
    juce::MemoryBlock block;
    {
        KwoTenvarMAudioProcessor writer;
        writer.setParameter (0, 1.0f);
        writer.getStateInformation (block);
    }
    // The XML text starts 8 bytes into the block; hold 1.0 is written as 1.
    EXPECT_EQ (juce::String (static_cast<const char*> (block.getData()) + 8), "<KWOTENVARMsettings hold=\"1\"/>");

    struct Case
    {
        const char* tag;
        bool accepted;
    };
    // The tag is matched without regard to case; the stereo product's tag is refused.
    for (const auto& c : { Case { "KWOTENVARMsettings", true }, Case { "kwotenvarmsettings", true }, Case { "KWOTENVARsettings", false } })
    {
        juce::MemoryBlock state;
        kwo::writeStateBlock (state, c.tag, { { "hold", 1.0 } });
        KwoTenvarMAudioProcessor reader;
        reader.meter.env = 0.3;
        reader.meter.held = 0.9;
        reader.setStateInformation (state.getData(), (int) state.getSize());
        EXPECT_EQ (reader.hold, c.accepted ? 1.0f : 0.0f) << c.tag;
        // An accepted hold of 1.0 gives holdMode 2.
        EXPECT_EQ (reader.holdMode, c.accepted ? 2.0f : 0.0f) << c.tag;
        // Unlike setParameter, loading a state never restarts the hold: held stays 0.9 either way.
        EXPECT_EQ (reader.meter.held, 0.9) << c.tag;
    }
}

KWO_END_LEGACY_API
