/*
 * Turns the panel's 0..1 positions into what the metering reads and keeps them in the registry.
 * Calibration::apply stores a position and derives from it the reference gain and its inverse, the
 * integration, hold and return times in ms, the over count and the over reference. It quantises
 * the three time knobs first. position gives the stored value back for saving. Each setting has
 * one registry value under a fixed key, read with its default text when it is missing;
 * loadSettingInRange replaces anything outside 0..1 with that default.
 */
#include "PpmCalibration.h"

#include "CalibrationScales.h"
#include "CalibrationTexts.h"
#include "NumberText.h"
#include "OverCounting.h"
#include "Registry.h"

#include <cmath>

namespace ppm
{
namespace
{
const char* const registryKey = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR";

// With these the even positions land on the printed times 0.0, 0.5, 1.5, 3.2, 5.5, 10.0, 14.0,
// 25.0, 40.0, 70.0 and 100.0 ms, and the quarter positions between stay in increasing order.
// clang-format off
constexpr kwo::KnobRemap integrationKnobRemap[] = {
    { 1.75f, 1.6f },    { 2.0f, 1.7f },    { 6.0f, 6.25f },    { 6.25f, 6.4f },    { 8.0f, 8.095f },
    { 10.0f, 10.4f },   { 10.25f, 10.45f }, { 10.5f, 10.6f },  { 11.75f, 11.6f },  { 12.0f, 11.73f },
    { 14.0f, 14.12f },  { 16.0f, 16.09f },  { 18.0f, 18.47f }, { 18.25f, 18.5f },  { 18.5f, 18.65f }
};
// clang-format on

// 8.15 dB above the reference level: the over threshold of the "+8.15dBu" choice.
constexpr double overAboveReference = 2.5556419010641385;

// A setting's registry value name and the text that a missing value reads as.
struct RegistryValue
{
    const char* name;
    const char* defaultText;
};

// Mid attenuation has a registry value even though apply keeps nothing for it.
RegistryValue registryValue (Setting setting)
{
    switch (setting)
    {
        case Setting::reference: return { "tenvarReference", "0.5" };
        case Setting::integration: return { "tenvarIntegration", "0.52" };
        case Setting::holdTime: return { "tenvarHold", "0.5" };
        case Setting::returnTime: return { "tenvarReturn", "0.5" };
        case Setting::overCount: return { "tenvarOver", "0.222" };
        case Setting::overRef: return { "tenvarOverReference", "0.0" };
        case Setting::midAtten: return { "tenvarMS", "0.5" };
    }
    return { "", "" };
}
} // namespace

void Calibration::apply (Setting setting, float value)
{
    switch (setting)
    {
        case Setting::reference:
        {
            referenceSetting = value;
            const double gain = kwo::refGainFor (value);
            // invRef is refigured only when the gain really changes; the metering multiplies each
            // sample by it instead of dividing by refGain.
            if (gain != refGain)
            {
                refGain = gain;
                invRef = 1.0 / gain;
            }
            break;
        }
        case Setting::integration:
            // The quantised position is the one stored, so position() returns exactly what the
            // derived time was figured from.
            integrationSetting = kwo::quantisedTimeKnob (value);
            integrationMs = integrationMsFor (integrationSetting);
            break;
        case Setting::holdTime:
            holdSetting = kwo::quantisedTimeKnob (value);
            holdMs = kwo::timeKnobMs (holdSetting);
            break;
        case Setting::returnTime:
            returnSetting = kwo::quantisedTimeKnob (value);
            returnMs = kwo::timeKnobMs (returnSetting);
            break;
        case Setting::overCount:
            // The over count and over reference keep the raw position, unquantised.
            oversSetting = value;
            overCount = kwo::overCountFor (value);
            break;
        case Setting::overRef:
            overRefSetting = value;
            overRef = kwo::overRefFor (value);
            break;
        case Setting::midAtten:
            break;
    }
}

float Calibration::position (Setting setting) const
{
    switch (setting)
    {
        case Setting::reference: return (float) referenceSetting;
        case Setting::integration: return (float) integrationSetting;
        case Setting::holdTime: return (float) holdSetting;
        case Setting::returnTime: return (float) returnSetting;
        case Setting::overCount: return oversSetting;
        case Setting::overRef: return overRefSetting;
        // Mid attenuation has no stored position here and reads as 0.
        case Setting::midAtten: break;
    }
    return 0.0f;
}

double Calibration::overThreshold() const
{
    // Depends on both the over reference and the reference, so a change of either moves the
    // threshold.
    return kwo::overThreshold (overRef, invRef, overAboveReference);
}

double integrationMsFor (double quantisedKnob)
{
    // An exponent of 0 gives 101^0 − 1 = 0 ms and 1 gives 100 ms; between them the law is
    // exponential, so 0.5 gives about 9.05 ms.
    return std::pow (101.0, (double) kwo::remappedExponent (quantisedKnob, integrationKnobRemap)) - 1.0;
}

juce::String integrationText (double integrationMs)
{
    return kwo::trimmedDecibels (integrationMs, 1) + "ms";
}

juce::String overRefText (double choice)
{
    // Four equal quarters of the position: 0.6 falls in 0.5..0.75 and reads -1dBFS.
    if (choice < 0.25) return "+8.15dBu";
    if (choice < 0.5) return "-3dBFS";
    if (choice < 0.75) return "-1dBFS";
    return "0dBFS";
}

juce::String registryPath (Setting setting)
{
    // The full path is the key, a backslash and the value's name.
    return juce::String (registryKey) + "\\" + registryValue (setting).name;
}

juce::String registryDefaultText (Setting setting)
{
    return registryValue (setting).defaultText;
}

void saveSetting (Setting setting, float value)
{
    // The registry holds the number as text.
    kwo::registry::setValue (registryPath (setting), kwo::numberText ((double) value));
}

float loadSetting (Setting setting)
{
    // A missing value reads as its default text before it is parsed.
    return (float) kwo::numberFromText (kwo::registry::getValue (registryPath (setting), registryDefaultText (setting)));
}

float loadSettingInRange (Setting setting)
{
    const float value = loadSetting (setting);
    // The negated test also catches NaN, which fails both comparisons, so text that is no number
    // gets the default.
    if (! (value >= 0.0f && value <= 1.0f))
        return (float) registryDefaultText (setting).getDoubleValue();
    return value;
}
} // namespace ppm
