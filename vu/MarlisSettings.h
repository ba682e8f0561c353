#pragma once

#include "VuCalibration.h"

#include <juce_core/juce_core.h>

#include <atomic>

// The stereo VU product's calibration: one set per module, shared by every instance in the
// process and kept in the current user's registry. Each value is an atomic so that the audio
// threads always read a whole value, old or new.
namespace marlis
{
extern std::atomic<float> vuType;
extern std::atomic<float> midAtten;
extern std::atomic<double> referenceSetting;
extern std::atomic<double> refGain;
extern std::atomic<double> invRef;
extern std::atomic<double> integrationSetting;
extern std::atomic<double> integrationTime;
extern std::atomic<double> backlitSetting;
extern std::atomic<double> backlitValue;
extern std::atomic<float> holdSetting;
extern std::atomic<double> holdMs;
extern std::atomic<float> oversSetting;
extern std::atomic<double> overCount;
extern std::atomic<float> overRefSetting;
extern std::atomic<double> overRef;
// Set once the first instance in the process has loaded the values above; never cleared.
extern std::atomic<bool> settingsLoaded;

// The values above that the one-needle product keeps a copy of.
extern const CalibrationValues calibration;

enum SettingIndex
{
    lrmsIndex = 0,
    holdIndex = 1,
    vuTypeIndex = 3,
    midAttenIndex = 4,
    referenceIndex = 5,
    integrationIndex = 6,
    backlitIndex = 7,
    holdTimeIndex = 8,
    overCountIndex = 9,
    overRefIndex = 10
};

// The order in which settings are loaded and saved: integration first, so the constructing
// processor's ballistics are tuned before anything else is applied.
inline constexpr int registryOrder[] = { 6, 5, 3, 7, 4, 8, 9, 10 };

// Full registry path of a setting's value (indices 3 to 10).
juce::String registryPath (int index);
// The text a missing value reads as, and the value that replaces one outside 0..1.
juce::String registryDefaultText (int index);
float registryFallback (int index);
// A value read from the registry, or the index's fallback when it lies outside 0..1 or is no number.
float withinRangeOrFallback (int index, float value);

void saveSetting (int index, float value);
float loadSetting (int index);
// A setting's stored value (indices 3 to 10), as it is saved; 0 for other indices.
float storedSetting (int index);
bool saveAllSettings();
double getReferenceDb (double floor);

// Derived values of the settings, shared with the one-needle product.
double integrationTimeFor (double knob);
juce::String integrationText (double integrationMs);
juce::String overRefText (double choice);
} // namespace marlis
