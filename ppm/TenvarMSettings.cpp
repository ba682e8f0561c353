/*
 * Holds the one-needle product's module-wide calibration and fills it from the stereo product's
 * registry values.
 */
#include "TenvarMSettings.h"

#include "KwoTenvarMAudioProcessor.h"

namespace tenvarm
{
ppm::Calibration calibration;

bool isSettingIndex (int index)
{
    return index >= referenceIndex && index <= overRefIndex;
}

ppm::Setting settingAt (int index)
{
    // Depends on the enum order: index 2 is reference and 7 is overRef.
    return (ppm::Setting) (index - referenceIndex);
}

float loadSetting (SettingIndex index)
{
    // Unlike readSavedSettings, this does no range check.
    return ppm::loadSetting (settingAt (index));
}

SavedSettings readSavedSettings()
{
    SavedSettings saved {};
    for (int index = referenceIndex; index <= overRefIndex; ++index)
        saved[(size_t) (index - referenceIndex)] = ppm::loadSettingInRange (settingAt (index));
    return saved;
}

void applySettings (const SavedSettings& saved)
{
    for (int index = referenceIndex; index <= overRefIndex; ++index)
        KwoTenvarMAudioProcessor::setSetting (index, saved[(size_t) (index - referenceIndex)]);
}

bool reloadSettings()
{
    applySettings (readSavedSettings());
    return true;
}
} // namespace tenvarm
