#pragma once

#include "PpmCalibration.h"

#include <juce_core/juce_core.h>

#include <atomic>

// The stereo PPM product's calibration: one set per module, shared by every instance in the
// process, loaded from the current user's registry by the first instance and saved by each
// instance's destructor and by the editor.
namespace tenvar
{
enum SettingIndex
{
    holdIndex = 0,
    lrmsIndex = 1,
    referenceIndex = 3,
    integrationIndex = 4,
    holdTimeIndex = 5,
    returnIndex = 6,
    overCountIndex = 7,
    overRefIndex = 8,
    midAttenIndex = 9
};

extern ppm::Calibration calibration;
// Read directly by the metering: at least 0.6 halves the mid, at least 0.3 takes it down 3 dB.
extern std::atomic<double> midAtten;
// Set once the first instance in the process has loaded the values above; never cleared.
extern std::atomic<bool> settingsLoaded;

// Whether an index names a calibration setting (3 to 9), and which.
bool isSettingIndex (int index);
ppm::Setting settingAt (int index);

void saveSetting (int index, float value);
float loadSetting (int index);
bool saveAllSettings();
double getReferenceDb (double floor);
} // namespace tenvar
