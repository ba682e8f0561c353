// Arbitrary text in every calibration value of the registry, loaded by every product the way
// its first processor (stereo) or every reload (one-needle) loads it: numbers, not-numbers,
// huge, negative, infinite texts.
//
// Whatever the text, every derived value the meters use lies in its range, and a block metered
// with the result runs without fault.

#include "FuzzSupport.h"
#include "MarlisMSettings.h"
#include "MarlisSettings.h"
#include "MeterProducts.h"
#include "RegistryDocument.h"
#include "TenvarMSettings.h"
#include "TenvarSettings.h"

#include <cstdint>

KWO_BEGIN_LEGACY_API

namespace
{
const char* const vuKey = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS";
const char* const vuNames[] = { "vuType", "vuM", "vuReference", "vuIntegration", "vuBacklit", "vuHold", "vuOver", "vuOverRef" };
const char* const ppmKey = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR";
const char* const ppmNames[] = { "tenvarReference", "tenvarIntegration", "tenvarHold", "tenvarReturn",
                                 "tenvarOver", "tenvarOverReference", "tenvarMS" };

bool within (double value, double low, double high)
{
    return value >= low && value <= high;
}

bool isStep (double value, double steps)
{
    return within (value, 0.0, 1.0) && std::abs (value * steps - std::round (value * steps)) < 1e-9;
}

void requireInRange (const marlis::CalibrationValues& c)
{
    FUZZ_REQUIRE (within (c.vuType, 0.0, 1.0));
    FUZZ_REQUIRE (within (c.refGain, 0.063, 1.0));
    FUZZ_REQUIRE (within (c.invRef, 1.0, 15.9));
    FUZZ_REQUIRE (within (c.integrationTime, 61.8, 1980.5));
    FUZZ_REQUIRE (within (c.backlitValue, 0.0, 1.0));
    FUZZ_REQUIRE (within (c.holdMs, 100.0, 10000.0));
    FUZZ_REQUIRE (within (c.overCount, 1.0, 10.0) && c.overCount == std::floor (c.overCount));
    FUZZ_REQUIRE (isStep (c.overRef, 3.0));
}

void requireInRange (const ppm::Calibration& c)
{
    FUZZ_REQUIRE (within (c.refGain, 0.063, 1.0));
    FUZZ_REQUIRE (within (c.invRef, 1.0, 15.9));
    FUZZ_REQUIRE (within (c.integrationMs, 0.0, 100.0));
    FUZZ_REQUIRE (within (c.holdMs, 100.0, 10000.0));
    FUZZ_REQUIRE (within (c.returnMs, 100.0, 10000.0));
    FUZZ_REQUIRE (within (c.overCount, 1.0, 10.0) && c.overCount == std::floor (c.overCount));
    FUZZ_REQUIRE (isStep (c.overRef, 3.0));
}

struct Meters
{
    juce::File registryFile = useScratchRegistry();
    std::vector<std::unique_ptr<juce::AudioProcessor>> processors;
    juce::AudioBuffer<float> buffer { 2, 64 };

    Meters()
    {
        for (const auto& product : meterProducts())
        {
            processors.push_back (product.create());
            processors.back()->setPlayConfigDetails (2, 2, 48000.0, 64);
            processors.back()->prepareToPlay (48000.0, 64);
        }
        for (int k = 0; k < buffer.getNumSamples(); ++k)
            buffer.setSample (0, k, (k & 8) ? 1.0f : -1.0f);
        buffer.copyFrom (1, 0, buffer, 0, 0, buffer.getNumSamples());
    }

    void plant (const juce::String& text) const
    {
        kwo::registry::RegistryDocument document;
        for (const auto* name : vuNames)
            document.writeString (vuKey, name, text);
        for (const auto* name : ppmNames)
            document.writeString (ppmKey, name, text);
        const auto bytes = document.toBytes();
        FUZZ_REQUIRE (registryFile.replaceWithData (bytes.data(), bytes.size()));
    }

    void meterOneBlock()
    {
        juce::MidiBuffer midi;
        for (auto& p : processors)
        {
            auto copy = buffer;
            p->processBlock (copy, midi);
        }
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static Meters meters;
    if (size > 256)
        return 0;

    // The store reads values only from lines that are UTF-8 (it skips others), so only UTF-8 texts
    // get this far.
    const auto* text = reinterpret_cast<const char*> (data);
    if (! juce::CharPointer_UTF8::isValidString (text, (int) size))
        return 0;
    meters.plant (juce::String::fromUTF8 (text, (int) size));

    // As the first stereo processor of a process loads them.
    auto& vu = static_cast<marlis::KwoMarlisAudioProcessor&> (*meters.processors[0]);
    for (const int index : marlis::registryOrder)
        vu.setSetting (index, marlis::withinRangeOrFallback (index, marlis::loadSetting (index)));
    for (int index = tenvar::referenceIndex; index <= tenvar::midAttenIndex; ++index)
        tenvar::KwoTenvarAudioProcessor::setSetting (index, ppm::loadSettingInRange (tenvar::settingAt (index)));

    // As every one-needle construction and editor reloads them.
    marlism::reloadSettings (static_cast<marlism::KwoMarlisMAudioProcessor&> (*meters.processors[1]));
    tenvarm::reloadSettings();

    requireInRange (marlis::calibration);
    FUZZ_REQUIRE (within (marlis::midAtten, 0.0, 1.0));
    requireInRange (marlism::calibration);
    requireInRange (tenvar::calibration);
    FUZZ_REQUIRE (within (tenvar::midAtten, 0.0, 1.0));
    requireInRange (tenvarm::calibration);

    meters.meterOneBlock();
    return 0;
}

KWO_END_LEGACY_API
