/*
 * Tests the calibration settings at indices 3 to 9: reference, integration, hold, return, over
 * count, over reference and mid attenuation. These live in process-wide calibration state and a
 * registry file, not in host parameters. The tests cover the defaults from an empty registry,
 * snapping of the three time knobs to quarter positions and the remap to the scale's marks, the
 * display texts and their rounding, and nine-digit float registry texts that survive saving and
 * loading. They also cover how out-of-range or unreadable values fall back, and the rule that only
 * the first instance loads while every instance saves. The fixture supplies the temporary
 * registry, plant to write raw values and stored to read them back.
 */
#include "RegistryEditorText.h"
#include "TenvarFixture.h"

#include <cmath>

using tenvar::KwoTenvarAudioProcessor;
using tenvar::calibration;

using TenvarSettings = TenvarFixture;

TEST_F (TenvarSettings, FreshRegistryLoadsTheDefaults)
{
    const KwoTenvarAudioProcessor p;

    // The -12 dBFS default as an amplitude is 10^(-12/20), about 0.2512, and invRef is its
    // inverse, about 3.981.
    EXPECT_NEAR (calibration.refGain, 0.2511886, 1e-7);
    EXPECT_NEAR (calibration.invRef, 3.981072, 1e-6);
    EXPECT_EQ (p.getSettingText (3), "-12.0dBFS");

    // 0.52 snaps to position 10.5, which the scale marks at 10.6.
    EXPECT_EQ (p.getSetting (4), 0.525f);
    // 0.52 × 80 = 41.6 rounds to 42 quarter steps, which is 0.525. The time in ms is 101^(marked
    // position × 0.05) − 1, so 10.6 gives 101^0.53 − 1, about 10.54.
    EXPECT_NEAR (calibration.integrationMs, std::pow (101.0, (double) (10.6f * 0.05f)) - 1.0, 1e-12);
    EXPECT_NEAR (calibration.integrationMs, 10.54, 0.005);
    // The text rounds the time to one decimal, so 10.54 shows as 10.5ms.
    EXPECT_EQ (p.getSettingText (4), "10.5ms");

    // Hold and return default to 1000 ms, shown in seconds with two decimals.
    EXPECT_NEAR (calibration.holdMs, 1000.0, 1e-9);
    EXPECT_NEAR (calibration.returnMs, 1000.0, 1e-9);
    EXPECT_EQ (p.getSettingText (5), "1.00s");
    EXPECT_EQ (p.getSettingText (6), "1.00s");
    EXPECT_EQ (calibration.overCount, 3.0);
    EXPECT_EQ (p.getSettingText (7), "3");
    // An over reference of 0 is shown in dBu, not dBFS.
    EXPECT_EQ (calibration.overRef, 0.0);
    EXPECT_EQ (p.getSettingText (8), "+8.15dBu");
    EXPECT_EQ (tenvar::midAtten, 0.5);
    EXPECT_EQ (p.getSettingText (9), " M3 ");

    // Reading created no registry values.
    EXPECT_FALSE (registry.file().exists());
}

TEST_F (TenvarSettings, EvenKnobPositionsGiveTheMarkedTimes)
{
    KwoTenvarAudioProcessor p;
    const char* integration[] = { "0.0ms", "0.5ms", "1.5ms", "3.2ms", "5.5ms", "10.0ms", "14.0ms", "25.0ms", "40.0ms", "70.0ms", "100.0ms" };
    const char* times[] = { "0.10s", "0.15s", "0.25s", "0.37s", "0.65s", "1.00s", "1.50s", "2.80s", "4.00s", "7.00s", "10.00s" };

    for (int k = 0; k <= 20; k += 2)
    {
        // k × 0.05 puts the knob on position k of 20. The even positions show the scale's printed
        // values.
        const float knob = (float) k * 0.05f;
        p.setSetting (4, knob);
        EXPECT_EQ (p.getSettingText (4), integration[k / 2]) << "knob " << k;
        for (const int index : { 5, 6 })
        {
            p.setSetting (index, knob);
            EXPECT_EQ (p.getSettingText (index), times[k / 2]) << "index " << index << " knob " << k;
        }
    }

    // Knob 14 arrives as 0.699999988 and still lands on position 14.
    p.setSetting (5, 14 * 0.05f);
    // The float product lies just below 0.7. Snapping to the nearest 1/80 still gives position 14,
    // and 2798.98 ms shows as 2.80s.
    EXPECT_EQ (14 * 0.05f, 0.699999988f);
    EXPECT_NEAR (calibration.holdMs, 2798.98, 0.005);

    struct OddKnob
    {
        int k;
        const char* text;
    };
    // Odd positions fall between the marks. Hold and return share the same scale, so both give the
    // same text.
    for (const auto& c : { OddKnob { 7, "0.50s" }, OddKnob { 19, "7.94s" } })
    {
        for (const int index : { 5, 6 })
        {
            p.setSetting (index, (float) c.k * 0.05f);
            EXPECT_EQ (p.getSettingText (index), c.text) << "index " << index << " knob " << c.k;
        }
    }
}

TEST_F (TenvarSettings, IntegrationRemapIsAppliedOnce)
{
    KwoTenvarAudioProcessor p;

    // Position 6 is marked at 6.25, position 6.25 at 6.4: 6.25 is not replaced a second time.
    p.setSetting (4, 6 / 20.0f);
    // Position 6 is marked at 6.25 on the scale, which gives about 3.23 ms.
    EXPECT_NEAR (calibration.integrationMs, 3.23, 0.005);
    p.setSetting (4, 6.25f / 20.0f);
    EXPECT_NEAR (calibration.integrationMs, 3.38, 0.005);

    // Likewise 18.25 → 18.5 on the time scale, below 18.5 → 18.6: the quarter steps keep rising.
    double previous = 0;
    // All 81 quarter steps are checked, and each must give a strictly longer return time than the
    // one before.
    for (int step = 0; step <= 80; ++step)
    {
        p.setSetting (6, (float) step / 80.0f);
        EXPECT_GT (calibration.returnMs, previous) << "step " << step;
        previous = calibration.returnMs;
    }
}

TEST_F (TenvarSettings, SavingAndLoadingNeverMovesATimeSetting)
{
    KwoTenvarAudioProcessor p;

    // Every 1/80 step, each on one of the three time settings in turn, saved and loaded twice.
    for (int step = 0; step <= 80; ++step)
    {
        // The step cycles through indices 4, 5 and 6.
        const int index = 4 + step % 3;
        p.setSetting (index, (float) step / 80.0f);
        const float position = p.getSetting (index);
        // Each step reads back as the double step × 0.0125 rounded to float.
        EXPECT_EQ (position, (float) (step * 0.0125)) << "index " << index << " step " << step;

        for (int round = 0; round < 2; ++round)
        {
            // Two round trips catch drift that would show only after the float text is parsed and
            // snapped again.
            tenvar::saveSetting (index, p.getSetting (index));
            p.setSetting (index, tenvar::loadSetting (index));
        }
        EXPECT_EQ (p.getSetting (index), position) << "index " << index << " step " << step;
    }
}

TEST_F (TenvarSettings, TimeKnobsKeepTheirStepInDoublePrecision)
{
    KwoTenvarAudioProcessor p;
    p.setSetting (4, 0.52f);
    // The setting is kept as the exact double 0.525, not the float 0.525f.
    EXPECT_EQ (calibration.integrationSetting, 0.525);

    for (int step = 0; step <= 80; ++step)
    {
        for (const int index : { 4, 5, 6 })
            p.setSetting (index, (float) step / 80.0f);
        EXPECT_EQ (calibration.integrationSetting, step * 0.0125) << step;
        EXPECT_EQ (calibration.holdSetting, step * 0.0125) << step;
        EXPECT_EQ (calibration.returnSetting, step * 0.0125) << step;
    }
}

TEST_F (TenvarSettings, RegistryTextsAreNineDigitFloats)
{
    KwoTenvarAudioProcessor p;
    p.setSetting (4, 41 / 80.0f);
    tenvar::saveAllSettings();

    EXPECT_EQ (stored ("tenvarReference"), "0.5");
    // The stored text is the float 41/80 printed with nine significant digits, 0.512499988, not
    // the double 0.5125.
    EXPECT_EQ (stored ("tenvarIntegration"), "0.512499988");
    // The default over knob 0.222, which gives an over count of 3, prints as 0.222000003.
    EXPECT_EQ (stored ("tenvarOver"), "0.222000003");
    EXPECT_EQ (stored ("tenvarOverReference"), "0");
    EXPECT_EQ (stored ("tenvarMS"), "0.5");
}

TEST_F (TenvarSettings, ReferenceTexts)
{
    KwoTenvarAudioProcessor p;

    struct Case
    {
        float knob;
        const char* text;
    };
    // The knob maps 0 to 1 onto -24 to 0 dB. 24 × 0.041666 is about 0.99998, which is about
    // -0.0004 dB and prints as -0.0dBFS.
    const Case cases[] = {
        { 24 * 0.041666f, "-0.0dBFS" }, // the panel's top position, a hair below full scale
        { 1.0f, "0.0dBFS" },
        { 0.0f, "-24.0dBFS" },
        { 0.5f, "-12.0dBFS" },
        // Fine positions whose level is a tie in single precision round away from zero.
        { 0.489583343f, "-12.3dBFS" }, // -12.25 dB
        { 0.114583373f, "-21.3dBFS" }, // -21.25 dB
        { 0.03125f, "-23.3dBFS" },     // -23.25 dB
        { 0.90625f, "-2.3dBFS" },      // -2.25 dB
        { 0.4896f, "-12.2dBFS" },      // -12.2496 dB
    };
    for (const auto& c : cases)
    {
        p.setSetting (3, c.knob);
        EXPECT_EQ (p.getSettingText (3), c.text) << c.knob;
        // After every change, invRef remains the inverse of refGain.
        EXPECT_DOUBLE_EQ (calibration.invRef, 1.0 / calibration.refGain);
    }
}

TEST_F (TenvarSettings, TheSameReferenceLeavesTheGainAlone)
{
    KwoTenvarAudioProcessor p;
    p.setSetting (3, 0.25f);
    calibration.invRef = 7.0; // a marker: only a changed gain recomputes the inverse
    p.setSetting (3, 0.25f);
    EXPECT_EQ (calibration.invRef, 7.0);
    // A different knob value recomputes the inverse.
    p.setSetting (3, 0.75f);
    EXPECT_DOUBLE_EQ (calibration.invRef, 1.0 / calibration.refGain);
}

TEST_F (TenvarSettings, OverCountAndOverReferenceSteps)
{
    KwoTenvarAudioProcessor p;

    for (int k = 0; k <= 9; ++k)
    {
        // k × 0.111 steps the count from 1 to 10, so 0.222 gives 3.
        p.setSetting (7, (float) k * 0.111f);
        EXPECT_EQ (calibration.overCount, k + 1) << k;
    }

    const char* texts[] = { "+8.15dBu", "-3dBFS", "-1dBFS", "0dBFS" };
    for (int k = 0; k <= 3; ++k)
    {
        // k × 0.333 gives an over reference of k/3. 0 is shown in dBu and the other three as dBFS
        // levels.
        p.setSetting (8, (float) k * 0.333f);
        EXPECT_DOUBLE_EQ (calibration.overRef, k / 3.0) << k;
        EXPECT_EQ (p.getSettingText (8), texts[k]) << k;
    }
}

TEST_F (TenvarSettings, MidAttenuationTexts)
{
    KwoTenvarAudioProcessor p;
    struct Case
    {
        float knob;
        const char* text;
    };
    // getSetting returns the knob exactly as given, while the text has three steps. 1.0 still
    // shows M6.
    for (const auto& c : { Case { 0.0f, " M0 " }, Case { 0.3f, " M3 " }, Case { 0.6f, " M6 " }, Case { 1.0f, " M6 " } })
    {
        p.setSetting (9, c.knob);
        EXPECT_EQ (p.getSetting (9), c.knob);
        EXPECT_EQ (p.getSettingText (9), c.text) << c.knob;
    }
}

TEST_F (TenvarSettings, OutOfRangeAndUnreadableRegistryValues)
{
    plant ("tenvarOver", "1.5");
    plant ("tenvarReference", "loud");
    plant ("tenvarReturn", "-0.25");
    plant ("tenvarMS", "1.0");
    // Each planted value is either out of range, not a number, or in range (tenvarMS 1.0).
    plant ("tenvarHold", "nan"); // JUCE reads this as not a number, which no setting can use

    const KwoTenvarAudioProcessor p;

    // 1.5 is out of range, so the over knob falls back to its default 0.222 and the count to 3.
    EXPECT_EQ (p.getSetting (7), 0.222f);
    EXPECT_EQ (calibration.overCount, 3.0);
    // "loud" parses as 0, which is in range, so the reference loads as -24 dBFS.
    EXPECT_EQ (p.getSetting (3), 0.0f);
    EXPECT_EQ (p.getSettingText (3), "-24.0dBFS");
    // The negative return and the NaN hold both fall back to 0.5. The in-range 1.0 for MS is kept.
    EXPECT_EQ (p.getSetting (6), 0.5f);
    EXPECT_EQ (p.getSetting (9), 1.0f);
    EXPECT_EQ (p.getSetting (5), 0.5f);
    EXPECT_EQ (p.getSettingText (5), "1.00s");
}

TEST_F (TenvarSettings, IndicesThatAreNoSettings)
{
    KwoTenvarAudioProcessor p;
    const float reference = p.getSetting (3);

    for (const int index : { -1, 0, 1, 2, 10 })
    {
        // An index that is not a setting stores nothing and reads 0, and the reference at index 3
        // is unchanged.
        p.setSetting (index, 0.9f);
        EXPECT_EQ (p.getSetting (index), 0.0f) << index;
    }
    EXPECT_EQ (p.getSetting (3), reference);
    EXPECT_EQ (p.getSettingText (2), "");
    EXPECT_EQ (p.getSettingText (10), "");
    // Indices 0 and 1 give the texts of the two host parameters.
    EXPECT_EQ (p.getSettingText (0), "Off");
    EXPECT_EQ (p.getSettingText (1), " LR ");
}

TEST_F (TenvarSettings, OnlyTheFirstInstanceLoadsAndEveryInstanceSaves)
{
    auto first = std::make_unique<KwoTenvarAudioProcessor>();
    first->setSetting (5, 0.75f);

    plant ("tenvarHold", "0.25");
    auto second = std::make_unique<KwoTenvarAudioProcessor>();
    // The settings are already loaded for the process, so the second instance ignores the planted
    // 0.25 and sees the first instance's 0.75.
    EXPECT_EQ (second->getSetting (5), 0.75f);

    second.reset();
    // Destroying the second instance saves the shared 0.75, which overwrites the planted value.
    EXPECT_EQ (stored ("tenvarHold"), "0.75");

    first->setSetting (5, 0.125f);
    first.reset();
    EXPECT_EQ (stored ("tenvarHold"), "0.125");
    // A save writes every setting, even those that were never changed.
    for (const char* name : { "tenvarReference", "tenvarIntegration", "tenvarReturn", "tenvarOver", "tenvarOverReference", "tenvarMS" })
        EXPECT_NE (stored (name), "missing") << name;
}

// Settings files edited by hand or written by the registry editor: their values load, and a
// save keeps everything else in them.
TEST_F (TenvarSettings, HandEditedSettingsFilesLoad)
{
    const std::string key = "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR]";
    const struct
    {
        const char* what;
        std::string file;
        const char* reference; // its text once loaded
    } cases[] = {
        { "byte-order mark", "\xef\xbb\xbfWindows Registry Editor Version 5.00\n\n" + key + "\n\"tenvarReference\"=\"0.25\"\n\"tenvarHold\"=\"0.75\"\n", "-18.0dBFS" },
        { "comment", "Windows Registry Editor Version 5.00\n; calibrated for the broadcast desk\n" + key + "\n\"tenvarReference\"=\"0.25\"\n\"tenvarHold\"=\"0.75\"\n", "-18.0dBFS" },
        { "indented lines", "Windows Registry Editor Version 5.00\n\n  " + key + "\n    \"tenvarReference\"=\"0.25\"\n\t\"tenvarHold\"=\"0.75\"\n", "-18.0dBFS" },
        { "spaces around =", "Windows Registry Editor Version 5.00\n\n" + key + "\n\"tenvarReference\" = \"0.25\"\n\"tenvarHold\"= \"0.75\"\n", "-18.0dBFS" },
        { "a deleted value", "Windows Registry Editor Version 5.00\n\n" + key + "\n\"tenvarReference\"=\"0.25\"\n\"tenvarHold\"=\"0.75\"\n\"tenvarReference\"=-\n", "-12.0dBFS" },
        { "registry editor", utf16le ("Windows Registry Editor Version 5.00\r\n\r\n" + key + "\r\n\"tenvarReference\"=\"0.25\"\r\n\"tenvarHold\"=\"0.75\"\r\n\r\n"), "-18.0dBFS" },
    };
    for (const auto& c : cases)
    {
        // The once-per-process load flag is cleared, so each case's new processor reads its file.
        tenvar::settingsLoaded = false;
        ASSERT_TRUE (registry.file().replaceWithData (c.file.data(), c.file.size()));
        {
            const KwoTenvarAudioProcessor p;
            // A reference of 0.25 reads as -18 dBFS. In the case where the value is deleted, the
            // default -12 dBFS applies.
            EXPECT_EQ (p.getSettingText (3), c.reference) << c.what;
            EXPECT_EQ (p.getSetting (5), 0.75f) << c.what;
        }
        // No copy of the file is set aside as unreadable, so each variant parsed.
        EXPECT_EQ (registry.directory().findChildFiles (juce::File::findFiles, false, "registry.reg.unreadable-*").size(), 0) << c.what;
        // The processor's save on destruction writes the hold back unchanged.
        EXPECT_EQ (stored ("tenvarHold"), "0.75") << c.what;
    }
}

TEST_F (TenvarSettings, ASaveKeepsTheRegistryEditorsFileTheOtherProductsValuesAndTheComments)
{
    const std::string values = "Windows Registry Editor Version 5.00\r\n"
                               "\r\n"
                               "; Kwo meters, copied from the studio PC\r\n"
                               "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\r\n"
                               "\"vuType\"=\"0\"\r\n"
                               "\"vuReference\"=\"0.25\"\r\n"
                               "\r\n"
                               "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR]\r\n"
                               "\"tenvarReference\"=\"0.25\"\r\n"
                               "; hold for the news\r\n"
                               "\"tenvarHold\"=\"0.75\"\r\n";
    // The file is UTF-16LE with CRLF line endings and a closing blank line.
    const auto file = utf16le (values + "\r\n");
    ASSERT_TRUE (registry.file().replaceWithData (file.data(), file.size()));

    {
        KwoTenvarAudioProcessor p;
        p.setSetting (6, 0.25f);
    } // the processor saves all seven settings as it goes

    // The values it had are written where they were, the others after them.
    const auto saved = utf16le (values
                                + "\"tenvarIntegration\"=\"0.524999976\"\r\n"
                                  "\"tenvarReturn\"=\"0.25\"\r\n"
                                  "\"tenvarOver\"=\"0.222000003\"\r\n"
                                  "\"tenvarOverReference\"=\"0\"\r\n"
                                  "\"tenvarMS\"=\"0.5\"\r\n"
                                  "\r\n");
    juce::MemoryBlock bytes;
    ASSERT_TRUE (registry.file().loadFileAsData (bytes));
    // The saved bytes must match exactly: the encoding, the other key's values and both comments
    // survive. The integration default is written as the float 0.525, printed as 0.524999976.
    EXPECT_EQ (std::string (static_cast<const char*> (bytes.getData()), bytes.getSize()), saved);
    EXPECT_EQ (registry.directory().findChildFiles (juce::File::findFiles, false, "registry.reg.unreadable-*").size(), 0);
}
