/*
 * Tests the meter settings at indices 3 to 10. Their values live in namespace-level marlis
 * variables that every processor shares, and they are saved to the registry. The fixture's plant
 * and stored helpers write and read registry entries, and registry.file() is the backing file.
 * marlis::settingsLoaded gates loading: a processor constructed while it is false reads the
 * registry, and the tests clear it to force a fresh read. Each test goes from a knob value to the
 * derived variable and its text, or checks when loading and saving happen.
 */
#include "MarlisFixture.h"
#include "Registry.h"

#include <cmath>

using marlis::KwoMarlisAudioProcessor;

using MarlisSettings = MarlisFixture;

// With an empty registry, every setting takes its default, and constructing a processor writes
// nothing.
TEST_F (MarlisSettings, FreshRegistryLoadsTheDefaults)
{
    const KwoMarlisAudioProcessor p;

    EXPECT_EQ (p.getSetting (3), 0.5f);
    EXPECT_EQ (p.getSettingText (3), " B ");
    EXPECT_EQ (p.getSettingText (4), " M3 ");
    // refGain is 10^((24 * knob - 24) * 0.05). At knob 0.5, (12 - 24) * 0.05 = -0.6, so refGain is
    // about 0.251. Since 0.05 is a float there, the expected value is computed the same way.
    EXPECT_DOUBLE_EQ (marlis::refGain, std::pow (10.0, (24.0 * 0.5 - 24.0) * (double) 0.05f));
    EXPECT_NEAR (marlis::refGain, std::pow (10.0, -0.6), 1e-8);
    EXPECT_DOUBLE_EQ (marlis::invRef, 1.0 / marlis::refGain);
    EXPECT_EQ (p.getSettingText (5), "-12.0dBFS");
    // At knob 0.5 the time is 32^0.5 * 53.0330086 * 1.167, about 350.1 ms. The text divides out
    // the 1.167 factor and shows "300ms".
    EXPECT_NEAR (marlis::integrationTime, 350.1, 0.05);
    EXPECT_EQ (p.getSettingText (6), "300ms");
    EXPECT_EQ (marlis::backlitValue, 0.5);
    EXPECT_EQ (p.getSettingText (7), "0.5");
    EXPECT_NEAR (marlis::holdMs, 1000.0, 1e-9);
    EXPECT_EQ (p.getSettingText (8), "1.00s");
    EXPECT_EQ (marlis::overCount, 3.0);
    EXPECT_EQ (p.getSettingText (9), "3");
    // The default count of 3 is stored as the knob value 0.222.
    EXPECT_EQ (p.getSetting (9), 0.222f);
    EXPECT_EQ (marlis::overRef, 1.0);
    EXPECT_EQ (p.getSettingText (10), "0dBFS");

    // Reading created no registry values.
    EXPECT_FALSE (registry.file().exists());
}

TEST_F (MarlisSettings, HoldTimeSnapsToEightiethsAndTheMarkedTimes)
{
    KwoMarlisAudioProcessor p;

    struct Case
    {
        float knob, stored;
        double ms;
        const char* text;
    };
    // Knob * 20 gives a position on a 20-mark scale. Stored knobs snap to 1/80, a quarter of a
    // mark, so 0.39 becomes 0.3875 (31/80).
    const Case cases[] = {
        { 0.4f, 0.4f, 653.9, "0.65s" },
        { 0.39f, 0.3875f, 595.7, "0.60s" },
        { 0.0f, 0.0f, 100.0, "0.10s" },
        { 0.0875f, 0.0875f, 144.5, "0.14s" },  // position 1.75
        { 0.1f, 0.1f, 147.9, "0.15s" },        // position 2
        { 0.9125f, 0.9125f, 7079.5, "7.08s" }, // position 18.25, replaced once
        { 0.1125f, 0.1125f, 167.9, "0.17s" },  // position 2.25
        { 1.0f, 1.0f, 10000.0, "10.00s" },
    };
    for (const auto& c : cases)
    {
        p.setSetting (8, c.knob);
        EXPECT_EQ (p.getSetting (8), c.stored) << c.knob;
        EXPECT_NEAR (marlis::holdMs, c.ms, 0.05) << c.knob;
        EXPECT_EQ (p.getSettingText (8), c.text) << c.knob;
    }

    // The even knob positions give the times marked on the scale.
    const char* marked[] = { "0.10s", "0.15s", "0.25s", "0.37s", "0.65s", "1.00s", "1.50s", "2.80s", "4.00s", "7.00s", "10.00s" };
    for (int position = 0; position <= 20; position += 2)
    {
        p.setSetting (8, (float) position / 20.0f);
        EXPECT_EQ (p.getSettingText (8), marked[position / 2]) << position;
    }

    // Quarter steps rise all the way.
    double previous = 0;
    // All 81 steps from 0 to 1 must give a strictly larger holdMs than the step before.
    for (int step = 0; step <= 80; ++step)
    {
        p.setSetting (8, (float) step / 80.0f);
        EXPECT_GT (marlis::holdMs.load(), previous) << step;
        previous = marlis::holdMs;
    }
}

TEST_F (MarlisSettings, IntegrationTimeInSteps)
{
    KwoMarlisAudioProcessor p;
    struct Case
    {
        float knob;
        double q;
        const char* text;
    };
    // The knob snaps to steps of 0.005 before it becomes q: 0.002 rounds to 0 and 0.003 to 0.005.
    // The text drops the 1.167 factor, so knob 1 gives 32 * 53.03 ≈ 1697 ms.
    const Case cases[] = {
        { 0.002f, 0.0, "53ms" },
        { 0.003f, 0.005, nullptr },
        { 0.5f, 0.5, "300ms" },
        { 1.0f, 1.0, "1697ms" },
    };
    for (const auto& c : cases)
    {
        p.setSetting (6, c.knob);
        EXPECT_DOUBLE_EQ (marlis::integrationTime, std::pow (32.0, c.q) * 53.0330086 * 1.167) << c.knob;
        if (c.text != nullptr)
        {
            EXPECT_EQ (p.getSettingText (6), c.text) << c.knob;
        }
    }
}

TEST_F (MarlisSettings, IntegrationChangeRetunesAndRestartsTheNeedles)
{
    KwoMarlisAudioProcessor p;
    for (int i = 0; i < 100; ++i)
        p.ballisticsL->processBiquad (1.0), p.ballisticsR->processBiquad (1.0);

    p.setSetting (6, 1.0f);
    for (const auto* f : { p.ballisticsL.get(), p.ballisticsR.get() })
    {
        EXPECT_DOUBLE_EQ (f->frequency, 500.0 / marlis::integrationTime);
        EXPECT_EQ (f->y1, 0.0);
        EXPECT_EQ (f->x1, 0.0);
        const MeterFilter fresh (44100.0, 500.0 / marlis::integrationTime, 0.53, 0.0, MeterFilter::lowPass);
        EXPECT_EQ (f->b0, fresh.b0);
        EXPECT_EQ (f->a1, fresh.a1);
    }
}

TEST_F (MarlisSettings, DisplayTexts)
{
    KwoMarlisAudioProcessor p;
    struct Case
    {
        int index;
        float value;
        const char* text;
    };
    // Reference (5) runs from -24 to 0 dBFS in tenths, and 0.99998 keeps its minus sign as "-0.0".
    // The over reference (10) has three bands, with switches between 0.16 and 0.17 and between
    // 0.83 and 0.84. The backlit value (7) and the over count (9) map to their ranges as listed.
    const Case cases[] = {
        { 5, 1.0f, "0.0dBFS" },
        { 5, 0.99998f, "-0.0dBFS" },
        { 5, 0.0f, "-24.0dBFS" },
        { 10, 0.0f, "+8VU" },
        { 10, 0.16f, "+8VU" },
        { 10, 0.17f, "-3dBFS" },
        { 10, 0.49f, "-3dBFS" },
        { 10, 0.5f, "-1dBFS" },
        { 10, 0.83f, "-1dBFS" },
        { 10, 0.84f, "0dBFS" },
        { 10, 1.0f, "0dBFS" },
        { 4, 0.5f, " M3 " },
        { 4, 1.0f, " M6 " },
        { 4, 0.29f, " M0 " },
        { 3, 0.49f, " A " },
        { 3, 0.5f, " B " },
        { 7, 0.6f, "0.5" },
        { 7, 0.9f, "1" },
        { 7, 0.1f, "0" },
        { 9, 0.0f, "1" },
        { 9, 1.0f, "10" },
    };
    for (const auto& c : cases)
    {
        p.setSetting (c.index, c.value);
        EXPECT_EQ (p.getSettingText (c.index), c.text) << c.index << " at " << c.value;
    }
    // Indices 2 and 11 fall outside the settings and read as a single space.
    EXPECT_EQ (p.getSettingText (2), " ");
    EXPECT_EQ (p.getSettingText (11), " ");
}

// Writes to 2, 11 and -1 are ignored. Index 2 reads 0 before and after.
TEST_F (MarlisSettings, IndicesOutsideTheSettingsChangeNothing)
{
    KwoMarlisAudioProcessor p;
    float before[11];
    for (int i = 0; i < 11; ++i)
        before[i] = p.getSetting (i);

    p.setSetting (2, 0.9f);
    p.setSetting (11, 0.9f);
    p.setSetting (-1, 0.9f);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ (p.getSetting (i), before[i]) << i;
    EXPECT_EQ (p.getSetting (2), 0.0f);
}

TEST_F (MarlisSettings, OutOfRangeRegistryValuesTakeTheirFallbacks)
{
    struct Case
    {
        const char* name;
        const char* text;
        int index;
        float loaded;
    };
    // An unparsable value, or one outside a setting's range, takes a fixed fallback. For vuType
    // the fallback is 0, not the 0.5 default. vuBacklit accepts 0.75 unchanged.
    const Case cases[] = {
        { "vuType", "1.5", 3, 0.0f },
        { "vuType", "-1", 3, 0.0f },
        { "vuType", "0", 3, 0.0f },
        { "vuType", "1", 3, 1.0f },
        { "vuType", "not a number", 3, 0.0f },
        { "vuM", "2", 4, 0.5f },
        { "vuReference", "-0.5", 5, 0.5f },
        { "vuIntegration", "1.0000001", 6, 0.5f },
        { "vuBacklit", "0.75", 7, 0.75f },
        { "vuHold", "3", 8, 0.5f },
        { "vuOver", "7", 9, 0.222f },
        { "vuOverRef", "-0.1", 10, 1.0f },
        { "vuOverRef", "1e9", 10, 1.0f },
    };
    for (const auto& c : cases)
    {
        plant (c.name, c.text);
        // Clearing the flag makes the next constructor read the planted entry.
        marlis::settingsLoaded = false;
        const KwoMarlisAudioProcessor p;
        EXPECT_EQ (p.getSetting (c.index), c.loaded) << c.name << "=" << c.text;
    }
}

// The second instance takes the values already in memory and ignores the newer registry entry.
// Each destructor saves the shared set.
TEST_F (MarlisSettings, OnlyTheFirstProcessorLoadsAndEveryDestructorSaves)
{
    plant ("vuReference", "1");
    auto first = std::make_unique<KwoMarlisAudioProcessor>();
    EXPECT_EQ (first->getSetting (5), 1.0f);

    plant ("vuReference", "0");
    {
        const KwoMarlisAudioProcessor second;
        EXPECT_EQ (second.getSetting (5), 1.0f); // values in memory, not the registry's
        // These writes through first are what second's destructor saves, because the set is
        // shared. 0.39 snaps to 0.3875, which is stored with nine significant digits as
        // 0.387499988.
        first->setSetting (8, 0.39f);
        first->setSetting (9, 0.222f);
    }

    // The second instance's destructor wrote all eight values.
    const std::pair<const char*, const char*> saved[] = {
        { "vuIntegration", "0.5" },
        { "vuReference", "1" },
        { "vuType", "0.5" },
        { "vuBacklit", "0.5" },
        { "vuM", "0.5" },
        { "vuHold", "0.387499988" },
        { "vuOver", "0.222000003" },
        { "vuOverRef", "1" },
    };
    for (const auto& [name, text] : saved)
        EXPECT_EQ (stored (name), text) << name;

    // first's destructor saves too. The reload below then reads the snapped hold knob back.
    first.reset();
    marlis::settingsLoaded = false;
    const KwoMarlisAudioProcessor reloaded;
    EXPECT_EQ (reloaded.getSetting (8), 0.3875f);
}

TEST_F (MarlisSettings, SaveAllWritesEveryValue)
{
    const KwoMarlisAudioProcessor p;
    EXPECT_TRUE (marlis::saveAllSettings());
    EXPECT_EQ (stored ("vuOver"), "0.222000003");
    EXPECT_EQ (stored ("vuType"), "0.5");
}

// A reference knob of 0.25 gives 24 * 0.25 - 24 = -18 dB. The argument to getReferenceDb is
// returned only when refGain is 0, as the next test shows.
TEST_F (MarlisSettings, TwoProcessorsShareOneSet)
{
    KwoMarlisAudioProcessor a, b;
    a.setSetting (5, 0.25f);
    EXPECT_EQ (b.getSetting (5), 0.25f);
    EXPECT_EQ (b.getSettingText (5), "-18.0dBFS");
    EXPECT_NEAR (marlis::getReferenceDb (-100.0), -18.0, 1e-5);
}

TEST (MarlisReference, FloorBeforeTheFirstLoad)
{
    // refGain is shared state, so it is restored after the test to keep other tests unaffected.
    const double saved = marlis::refGain;
    marlis::refGain = 0.0;
    EXPECT_EQ (marlis::getReferenceDb (-100.0), -100.0);
    marlis::refGain = saved;
}
