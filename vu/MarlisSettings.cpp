/*
 * Holds the stereo product's process-wide calibration atomics and the registry plumbing for them.
 * Each setting index maps to one value name under a single key, and values are written as number
 * text and read back as numbers, with a per-index default text when a value is missing. The
 * calibration bundle binds references to these same atomics, so anything stored through it changes
 * what storedSetting and saveAllSettings read. The remaining functions turn settings into derived
 * times and display text that both products use.
 */
#include "MarlisSettings.h"

#include "NumberText.h"
#include "Registry.h"
#include "SettingSteps.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

namespace marlis
{
std::atomic<float> vuType { 0.0f };
std::atomic<float> midAtten { 0.0f };
std::atomic<double> referenceSetting { 0.0 };
std::atomic<double> refGain { 0.0 };
std::atomic<double> invRef { 0.0 };
std::atomic<double> integrationSetting { 0.0 };
std::atomic<double> integrationTime { 0.0 };
std::atomic<double> backlitSetting { 0.0 };
std::atomic<double> backlitValue { 0.0 };
std::atomic<float> holdSetting { 0.0f };
std::atomic<double> holdMs { 0.0 };
std::atomic<float> oversSetting { 0.0f };
std::atomic<double> overCount { 0.0 };
std::atomic<float> overRefSetting { 0.0f };
std::atomic<double> overRef { 0.0 };
std::atomic<bool> settingsLoaded { false };

// Binds references, not copies, and leaves out midAtten and settingsLoaded, which the bundle has
// no field for.
const CalibrationValues calibration { vuType, referenceSetting, refGain, invRef, integrationSetting, integrationTime,
                                      backlitSetting, backlitValue, holdSetting, holdMs, oversSetting, overCount,
                                      overRefSetting, overRef };

namespace
{
const char* const registryKey = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS";

const char* valueName (int index)
{
    switch (index)
    {
        case vuTypeIndex: return "\\vuType";
        case midAttenIndex: return "\\vuM";
        case referenceIndex: return "\\vuReference";
        case integrationIndex: return "\\vuIntegration";
        case backlitIndex: return "\\vuBacklit";
        case holdTimeIndex: return "\\vuHold";
        case overCountIndex: return "\\vuOver";
        case overRefIndex: return "\\vuOverRef";
        default: return "";
    }
}
} // namespace

juce::String registryPath (int index)
{
    return juce::String (registryKey) + valueName (index);
}

juce::String registryDefaultText (int index)
{
    switch (index)
    {
        case overCountIndex: return "0.222";
        case overRefIndex: return "1.0";
        default: return "0.5";
    }
}

float registryFallback (int index)
{
    switch (index)
    {
        case vuTypeIndex: return 0.0f;
        case overCountIndex: return 0.222f;
        case overRefIndex: return 1.0f;
        default: return 0.5f;
    }
}

// A NaN fails both comparisons and takes the fallback as well; for example 1.5 read for
// overCountIndex becomes 0.222.
float withinRangeOrFallback (int index, float value)
{
    return (value >= 0.0f && value <= 1.0f) ? value : registryFallback (index);
}

void saveSetting (int index, float value)
{
    kwo::registry::setValue (registryPath (index), kwo::numberText ((double) value));
}

float loadSetting (int index)
{
    // Only a missing value reads as the default text; a present value outside 0..1 is returned as
    // read, and withinRangeOrFallback is the separate step that bounds it.
    return (float) kwo::numberFromText (kwo::registry::getValue (registryPath (index), registryDefaultText (index)));
}

float storedSetting (int index)
{
    switch (index)
    {
        case vuTypeIndex: return vuType;
        case midAttenIndex: return midAtten;
        case referenceIndex: return (float) referenceSetting;
        case integrationIndex: return (float) integrationSetting;
        case backlitIndex: return (float) backlitSetting;
        case holdTimeIndex: return holdSetting;
        case overCountIndex: return oversSetting;
        case overRefIndex: return overRefSetting;
        default: return 0.0f;
    }
}

bool saveAllSettings()
{
    // Writes in registryOrder, integration first, and returns true whatever the writes do.
    for (const int index : registryOrder)
        saveSetting (index, storedSetting (index));
    return true;
}

double getReferenceDb (double floor)
{
    // gainToDecibels returns floor for a gain of zero or below, and never returns anything lower
    // than floor.
    return juce::Decibels::gainToDecibels (refGain.load(), floor);
}

double integrationTimeFor (double knob)
{
    // With q = step/200, step 0 gives about 61.89 ms and step 200 gives 32 times that, about
    // 1980.5 ms; the power makes every step the same ratio.
    const double q = kwo::knobStep (knob, 200) / 200.0;
    return std::pow (32.0, q) * 53.0330086 * 1.167;
}

juce::String integrationText (double integrationMs)
{
    // Adding 0.5 before truncating rounds to the nearest whole number: 350 becomes 299.91, then
    // 300ms.
    return juce::String ((int) (integrationMs * 0.85689802913 + 0.5)) + "ms";
}

juce::String overRefText (double choice)
{
    // Quarters of 0..1 pick the label: 0.3 falls in the second quarter and reads -3dBFS, and
    // anything from 0.75 up, even above 1, reads 0dBFS.
    if (choice < 0.25) return "+8VU";
    if (choice < 0.5) return "-3dBFS";
    if (choice < 0.75) return "-1dBFS";
    return "0dBFS";
}
} // namespace marlis
