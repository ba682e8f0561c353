#pragma once

#include "VuCalibration.h"

#include <atomic>

// The one-needle VU product's calibration: a process-wide copy of the stereo product's registry
// values, read at every processor construction and whenever the editor asks; never written back.
// Each value is an atomic so that the audio threads always read a whole value, old or new.
namespace marlism
{
extern std::atomic<float> vuType;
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

extern const marlis::CalibrationValues calibration;

// This product's own setting indices; each stands for one of the stereo product's settings.
enum SettingIndex
{
    vuTypeIndex = 2,
    referenceIndex = 3,
    integrationIndex = 4,
    backlitIndex = 5,
    holdTimeIndex = 6,
    overCountIndex = 7,
    overRefIndex = 8
};

// The stereo product's load order, integration first.
inline constexpr int registryOrder[] = { 4, 3, 2, 5, 6, 7, 8 };

// The stereo setting index an index stands for; 2 (no setting) for any other index.
int stereoIndexFor (int index);

// The registry value of a setting, as its text reads (a missing value as its default text).
float loadSetting (int index);
} // namespace marlism
