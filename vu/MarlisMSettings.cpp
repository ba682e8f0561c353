/*
 * Defines the one-needle product's calibration values as process-wide atomics. It bundles them
 * into the calibration that the store and block code use. It also maps this product's setting
 * indices onto the stereo product's, so settings load from the stereo product's saved values.
 */
#include "MarlisMSettings.h"

#include "MarlisSettings.h"

namespace marlism
{
std::atomic<float> vuType { 0.0f };
std::atomic<double> referenceSetting { 0.0 };
std::atomic<double> refGain { 0.0 };
std::atomic<double> invRef { 0.0 };
std::atomic<double> integrationSetting { 0.0 };
std::atomic<double> integrationTime { 0.0 };
std::atomic<double> backlitSetting { 0.0 };
std::atomic<double> backlitValue { 0.0 };
std::atomic<float> holdSetting { 0.0f };
std::atomic<double> holdMs { 0.0 };
std::atomic<float> oversSetting { 0.0f };
std::atomic<double> overCount { 0.0 };
std::atomic<float> overRefSetting { 0.0f };
std::atomic<double> overRef { 0.0 };

const marlis::CalibrationValues calibration { vuType, referenceSetting, refGain, invRef, integrationSetting, integrationTime,
                                              backlitSetting, backlitValue, holdSetting, holdMs, oversSetting, overCount,
                                              overRefSetting, overRef };

int stereoIndexFor (int index)
{
    switch (index)
    {
        case vuTypeIndex: return marlis::vuTypeIndex;
        case referenceIndex: return marlis::referenceIndex;
        case integrationIndex: return marlis::integrationIndex;
        case backlitIndex: return marlis::backlitIndex;
        case holdTimeIndex: return marlis::holdTimeIndex;
        case overCountIndex: return marlis::overCountIndex;
        case overRefIndex: return marlis::overRefIndex;
        // Any index without a mapping, an out-of-range one included, becomes stereo index 2.
        default: return 2;
    }
}

float loadSetting (int index)
{
    // Loads by the stereo index, so both products read the same saved value for a setting.
    return marlis::loadSetting (stereoIndexFor (index));
}
} // namespace marlism
