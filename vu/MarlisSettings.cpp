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

namespace
{
const char* const registryKey = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS";

const char* valueName (int index)
{
    switch (index)
    {
        case vuTypeIndex:      return "\\vuType";
        case midAttenIndex:    return "\\vuM";
        case referenceIndex:   return "\\vuReference";
        case integrationIndex: return "\\vuIntegration";
        case backlitIndex:     return "\\vuBacklit";
        case holdTimeIndex:    return "\\vuHold";
        case overCountIndex:   return "\\vuOver";
        case overRefIndex:     return "\\vuOverRef";
        default:               return "";
    }
}

float storedValue (int index)
{
    switch (index)
    {
        case vuTypeIndex:      return vuType;
        case midAttenIndex:    return midAtten;
        case referenceIndex:   return (float) referenceSetting;
        case integrationIndex: return (float) integrationSetting;
        case backlitIndex:     return (float) backlitSetting;
        case holdTimeIndex:    return holdSetting;
        case overCountIndex:   return oversSetting;
        case overRefIndex:     return overRefSetting;
        default:               return 0.0f;
    }
}

// Knob positions 0..20 in quarter steps that the back panel's scale marks at other times.
struct HoldPosition
{
    float position, replacement;
};
constexpr HoldPosition holdPositionTable[] = {
    { 1.75f, 1.6f },   { 2.0f, 1.7f },     { 5.75f, 5.6f },   { 6.0f, 5.7f },     { 8.0f, 8.155f },
    { 11.75f, 11.6f }, { 12.0f, 11.76f },  { 14.0f, 14.47f }, { 14.25f, 14.52f }, { 14.5f, 14.6f },
    { 16.0f, 16.025f }, { 18.0f, 18.451f }, { 18.25f, 18.5f }, { 18.5f, 18.6f }
};

juce::String trimmedDecibels (double value, int decimals)
{
    return juce::Decibels::toString (value, decimals, -100.0)
        .trimCharactersAtStart ("+")
        .trimCharactersAtEnd (" dB");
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
        case overRefIndex:   return "1.0";
        default:             return "0.5";
    }
}

float registryFallback (int index)
{
    switch (index)
    {
        case vuTypeIndex:    return 0.0f;
        case overCountIndex: return 0.222f;
        case overRefIndex:   return 1.0f;
        default:             return 0.5f;
    }
}

void saveSetting (int index, float value)
{
    kwo::registry::setValue (registryPath (index), kwo::numberText ((double) value));
}

float loadSetting (int index)
{
    return (float) kwo::registry::getValue (registryPath (index), registryDefaultText (index)).getDoubleValue();
}

bool saveAllSettings()
{
    for (const int index : registryOrder)
        saveSetting (index, storedValue (index));
    return true;
}

double getReferenceDb (double floor)
{
    return juce::Decibels::gainToDecibels (refGain.load(), floor);
}

double integrationTimeFor (double knob)
{
    const double q = kwo::knobStep (knob, 200) / 200.0;
    return std::pow (32.0, q) * 53.0330086 * 1.167;
}

double holdMsFor (float quantisedKnob)
{
    float position = quantisedKnob * 20;
    for (const auto& entry : holdPositionTable)
        if (position == entry.position)
            position = entry.replacement;

    const auto exponent = (float) (position * 0.05);
    return std::pow (100.0, (double) exponent) * 100.0;
}

double refGainFor (double knob)
{
    return std::pow (10.0, (24.0 * knob - 24.0) * (double) 0.05f);
}

double overCountFor (double knob)
{
    return kwo::knobStep (knob, 9) + 1;
}

double overRefFor (double knob)
{
    return kwo::knobStep (knob, 3) / 3.0;
}

juce::String midAttenText (double knob)
{
    return knob >= 0.6 ? " M6 " : (knob >= 0.3 ? " M3 " : " M0 ");
}

juce::String referenceText (double referenceDb)
{
    return trimmedDecibels (referenceDb, 1) + "dBFS";
}

juce::String integrationText (double integrationMs)
{
    return juce::String ((int) (integrationMs * 0.85689802913 + 0.5)) + "ms";
}

juce::String holdTimeText (double holdMilliseconds)
{
    return trimmedDecibels (holdMilliseconds * (double) 0.001f, 2) + "s";
}

juce::String overRefText (double choice)
{
    if (choice < 0.25) return "+8VU";
    if (choice < 0.5)  return "-3dBFS";
    if (choice < 0.75) return "-1dBFS";
    return "0dBFS";
}
} // namespace marlis
