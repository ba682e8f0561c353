#pragma once

#include "MeterFilter.h"

#include <atomic>

namespace marlis
{
// One product's process-wide calibration values: the stereo product's own set or the one-needle
// product's read-only copy of it. Both derive their values from a knob position the same way.
struct CalibrationValues
{
    std::atomic<float>& vuType;
    std::atomic<double>& referenceSetting;
    std::atomic<double>& refGain;
    std::atomic<double>& invRef;
    std::atomic<double>& integrationSetting;
    std::atomic<double>& integrationTime;
    std::atomic<double>& backlitSetting;
    std::atomic<double>& backlitValue;
    std::atomic<float>& holdSetting;
    std::atomic<double>& holdMs;
    std::atomic<float>& oversSetting;
    std::atomic<double>& overCount;
    std::atomic<float>& overRefSetting;
    std::atomic<double>& overRef;
};

// Stores the knob position of a stereo setting index (3 and 5 to 10) and its derived values.
// Any other index changes nothing.
void storeCalibration (const CalibrationValues& values, int index, float value);

// Tunes a needle filter to the integration time and restarts it from rest.
void restartBallistics (MeterFilter& filter, double integrationMs);
} // namespace marlis
