/*
 * Turns a knob position into a stored setting plus the values derived from it, writing through a
 * CalibrationValues so that either product's atomics can be the target. It also retunes a needle
 * filter to an integration time.
 */
#include "VuCalibration.h"

#include "CalibrationScales.h"
#include "MarlisSettings.h"
#include "SettingSteps.h"

namespace marlis
{
void storeCalibration (const CalibrationValues& values, int index, float value)
{
    switch (index)
    {
        case vuTypeIndex:
            values.vuType = value;
            break;
        case referenceIndex:
        {
            // Each atomic is written on its own, so a reader between these stores can see the new
            // setting with the old gain.
            values.referenceSetting = value;
            const double gain = kwo::refGainFor (value);
            values.refGain = gain;
            values.invRef = 1.0 / gain;
            break;
        }
        case integrationIndex:
            values.integrationSetting = value;
            values.integrationTime = integrationTimeFor (value);
            break;
        case backlitIndex:
            values.backlitSetting = value;
            values.backlitValue = kwo::knobStep (value, 4) * 0.25;
            break;
        case holdTimeIndex:
            // The quantised position is stored, and holdMs is derived from the stored atomic
            // rather than from the raw value.
            values.holdSetting = kwo::quantiseHoldKnob (value);
            values.holdMs = kwo::timeKnobMs (values.holdSetting);
            break;
        case overCountIndex:
            values.oversSetting = value;
            values.overCount = kwo::overCountFor (value);
            break;
        case overRefIndex:
            values.overRefSetting = value;
            values.overRef = kwo::overRefFor (value);
            break;
        default:
            break;
    }
}

void restartBallistics (MeterFilter& filter, double integrationMs)
{
    // The frequency falls as the integration time grows: 300 ms gives about 1.67.
    filter.frequency = 500.0 / integrationMs;
    filter.calculate();
    filter.reset();
    filter.calculate();
}
} // namespace marlis
