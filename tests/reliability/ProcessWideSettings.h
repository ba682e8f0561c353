#pragma once

// The calibration values that each product keeps once per process and every instance meters
// with, read as one list and set back to what a freshly loaded module holds.

#include "MarlisMSettings.h"
#include "MarlisSettings.h"
#include "TenvarMSettings.h"
#include "TenvarSettings.h"

#include <atomic>
#include <vector>

namespace processwide
{
inline std::vector<double> valuesOf (const marlis::CalibrationValues& c)
{
    return { c.vuType, c.referenceSetting, c.refGain, c.invRef, c.integrationSetting,
             c.integrationTime, c.backlitSetting, c.backlitValue, c.holdSetting, c.holdMs,
             c.oversSetting, c.overCount, c.overRefSetting, c.overRef };
}

inline std::vector<double> valuesOf (const ppm::Calibration& c)
{
    return { c.referenceSetting, c.refGain, c.invRef, c.integrationSetting, c.integrationMs,
             c.holdSetting, c.holdMs, c.returnSetting, c.returnMs, c.oversSetting,
             c.overCount, c.overRef, c.overRefSetting };
}

// Every value 0, as the module starts.
inline void clear (const marlis::CalibrationValues& c)
{
    for (auto* v : { &c.vuType, &c.holdSetting, &c.oversSetting, &c.overRefSetting })
        *v = 0.0f;
    for (auto* v : { &c.referenceSetting, &c.refGain, &c.invRef, &c.integrationSetting, &c.integrationTime, &c.backlitSetting,
                     &c.backlitValue, &c.holdMs, &c.overCount, &c.overRef })
        *v = 0.0;
}

inline void clear (ppm::Calibration& c)
{
    for (auto* v : { &c.oversSetting, &c.overRefSetting })
        *v = 0.0f;
    for (auto* v : { &c.referenceSetting, &c.refGain, &c.invRef, &c.integrationSetting, &c.integrationMs, &c.holdSetting,
                     &c.holdMs, &c.returnSetting, &c.returnMs, &c.overCount, &c.overRef })
        *v = 0.0;
}
// A stereo product's values, with the mid attenuation that only it keeps.
template <typename Calibration, typename MidAtten>
std::vector<double> withMidAtten (const Calibration& c, const MidAtten& midAtten)
{
    auto values = valuesOf (c);
    values.push_back (midAtten);
    return values;
}

// A stereo product as before its first instance loaded the settings.
template <typename Calibration, typename MidAtten>
void forgetLoaded (Calibration& c, MidAtten& midAtten, std::atomic<bool>& loaded)
{
    clear (c);
    midAtten = 0;
    loaded = false;
}
} // namespace processwide
