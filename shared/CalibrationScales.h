#pragma once

#include "SettingSteps.h"

#include <cmath>
#include <cstddef>

// The scales that turn the meters' calibration knob positions (0..1) into the values the
// metering uses. Shared by every product whose back panel carries these knobs.
namespace kwo
{
// A knob position (0..20 in quarter steps) that the panel's printed scale marks at another
// point of the exponential law.
struct KnobRemap
{
    float position, replacement;
};

// The hold and return time knobs: with these the even positions land on the printed times
// 0.10, 0.15, 0.25, 0.37, 0.65, 1.00, 1.50, 2.80, 4.00, 7.00 and 10.00 s.
// clang-format off
inline constexpr KnobRemap timeKnobRemap[] = {
    { 1.75f, 1.6f },    { 2.0f, 1.7f },     { 5.75f, 5.6f },  { 6.0f, 5.7f },     { 8.0f, 8.155f },
    { 11.75f, 11.6f },  { 12.0f, 11.76f },  { 14.0f, 14.47f }, { 14.25f, 14.52f }, { 14.5f, 14.6f },
    { 16.0f, 16.025f }, { 18.0f, 18.451f }, { 18.25f, 18.5f }, { 18.5f, 18.6f }
};
// clang-format on

// The exponent 0..1 of a knob already quantised to 1/80: its position 0..20, remapped by the
// first entry that matches exactly (a replacement is never looked up again), times 1/20.
template <std::size_t n>
float remappedExponent (double quantisedKnob, const KnobRemap (&table)[n])
{
    auto position = (float) (quantisedKnob * 20);
    for (const auto& entry : table)
    {
        if (position == entry.position)
        {
            position = entry.replacement;
            break;
        }
    }
    return (float) (position * 0.05);
}

// 100 ms to 10 s along the time scale.
inline double timeKnobMs (double quantisedKnob)
{
    return std::pow (100.0, (double) remappedExponent (quantisedKnob, timeKnobRemap)) * 100.0;
}

// -24 dB to 0 dB as a gain; the 0.05 is single precision, as the panels have always used.
inline double refGainFor (double knob)
{
    return std::pow (10.0, (24.0 * knob - 24.0) * (double) 0.05f);
}

// 1 to 10 consecutive samples.
inline double overCountFor (double knob)
{
    return knobStep (knob, 9) + 1;
}

// One of four threshold choices: 0, 1/3, 2/3, 1.
inline double overRefFor (double knob)
{
    return knobStep (knob, 3) / 3.0;
}
} // namespace kwo
