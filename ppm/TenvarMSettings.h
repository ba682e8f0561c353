#pragma once

#include "PpmCalibration.h"

#include <array>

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

// The stereo product's registry value of a setting, as its text reads; only a named index can
// be passed.
float loadSetting (SettingIndex index);

// The stereo product's saved calibration as this product reads it, settings 2 to 7 in order.
// Reading the store and applying its values are apart, so that an editor can do the slow read
// before it takes a processor's callback lock.
using SavedSettings = std::array<float, overRefIndex - referenceIndex + 1>;
SavedSettings readSavedSettings();
void applySettings (const SavedSettings& saved);

// Re-reads and applies all six settings; always true.
bool reloadSettings();
} // namespace tenvarm
