/*
 * Holds the stereo product's module-wide calibration, its mid attenuation and the loaded flag. It
 * maps the setting indices 3..9 onto the settings and writes them to the registry.
 */
#include "TenvarSettings.h"

#include "KwoTenvarAudioProcessor.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace tenvar
{
ppm::Calibration calibration;
std::atomic<double> midAtten { 0.0 };
std::atomic<bool> settingsLoaded { false };

bool isSettingIndex (int index)
{
    return index >= referenceIndex && index <= midAttenIndex;
}

ppm::Setting settingAt (int index)
{
    // Depends on the enum order: index 3 is reference and 9 is midAtten.
    return (ppm::Setting) (index - referenceIndex);
}

void saveSetting (int index, float value)
{
    ppm::saveSetting (settingAt (index), value);
}

float loadSetting (int index)
{
    return ppm::loadSetting (settingAt (index));
}

bool saveAllSettings()
{
    // Writes all seven positions, mid attenuation included, as getSetting reports them.
    for (int index = referenceIndex; index <= midAttenIndex; ++index)
        saveSetting (index, KwoTenvarAudioProcessor::getSetting (index));
    return true;
}

double getReferenceDb (double floor)
{
    // A gain that is zero or below the floor in decibels reads as the floor.
    return juce::Decibels::gainToDecibels (calibration.refGain.load(), floor);
}
} // namespace tenvar
