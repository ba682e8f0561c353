#pragma once

#include "PpmCalibration.h"

// The one-needle PPM product's calibration: its own copy, in this module, of the stereo
// product's registry values, re-read whenever an instance is made or an editor asks. The
// product never writes the registry.
namespace tenvarm
{
enum SettingIndex
{
    referenceIndex = 2,
    integrationIndex = 3,
    holdTimeIndex = 4,
    returnIndex = 5,
    overCountIndex = 6,
    overRefIndex = 7
};

extern ppm::Calibration calibration;

// Whether an index names a calibration setting (2 to 7), and which.
bool isSettingIndex (int index);
ppm::Setting settingAt (int index);

float loadSetting (int index);
// Re-reads and applies all six settings; always true.
bool reloadSettings();
} // namespace tenvarm
