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
    return (ppm::Setting) (index - referenceIndex);
}

float loadSetting (int index)
{
    return ppm::loadSetting (settingAt (index));
}

bool reloadSettings()
{
    for (int index = referenceIndex; index <= overRefIndex; ++index)
        KwoTenvarMAudioProcessor::setSetting (index, ppm::loadSettingInRange (settingAt (index)));
    return true;
}
} // namespace tenvarm
