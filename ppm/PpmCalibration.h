#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

// The calibration that both PPM products meter with: one set per module, shared by every
// instance in the process. The positions are stored as the panel gives them (0..1), the derived
// values are what the metering reads. Each is an atomic so that an audio thread always reads a
// whole value, old or new.
namespace ppm
{
// The settings in the order the stereo product numbers them from 3 (the one-needle product
// from 2; it has no mid attenuation).
enum class Setting
{
    reference,
    integration,
    holdTime,
    returnTime,
    overCount,
    overRef,
    midAtten
};

struct Calibration
{
    std::atomic<double> referenceSetting { 0.0 };
    std::atomic<double> refGain { 0.0 };
    std::atomic<double> invRef { 0.0 };
    std::atomic<double> integrationSetting { 0.0 };
    std::atomic<double> integrationMs { 0.0 };
    std::atomic<double> holdSetting { 0.0 };
    std::atomic<double> holdMs { 0.0 };
    std::atomic<double> returnSetting { 0.0 };
    std::atomic<double> returnMs { 0.0 };
    std::atomic<float> oversSetting { 0.0f };
    std::atomic<double> overCount { 0.0 };
    std::atomic<float> overRefSetting { 0.0f };
    std::atomic<double> overRef { 0.0 };

    // Stores a position and derives its values; mid attenuation is not kept here.
    void apply (Setting setting, float value);
    // The stored position, as the registry keeps it.
    float position (Setting setting) const;
    // The level over which a sample counts as over, relative to the reference.
    double overThreshold() const;
};

// 0..100 ms along the integration knob's printed scale.
double integrationMsFor (double quantisedKnob);

juce::String integrationText (double integrationMs);
juce::String overRefText (double choice);

// The registry values, under the stereo product's key; the one-needle product only reads them.
juce::String registryPath (Setting setting);
// The text a missing value reads as; as a number also what replaces a value outside 0..1.
juce::String registryDefaultText (Setting setting);
void saveSetting (Setting setting, float value);
float loadSetting (Setting setting);
// The registry value, or its default when it lies outside 0..1 or is no number.
float loadSettingInRange (Setting setting);
} // namespace ppm
