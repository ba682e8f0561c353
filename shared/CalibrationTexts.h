#pragma once

#include "NumberText.h"

#include <juce_core/juce_core.h>

// The texts the panels and hosts show for the meters' settings and parameters.
namespace kwo
{
// A number as JUCE's decibel format shows it (-INF at or below -100), without its "+" and " dB"
// decorations, its decimals rounded as the panels round them.
inline juce::String trimmedDecibels (double value, int decimals)
{
    return value <= -100.0 ? juce::String ("-INF") : decimalText (value, decimals);
}

// e.g. -12.0dBFS; a level a hair below full scale reads -0.0dBFS.
inline juce::String referenceText (double referenceDb)
{
    return trimmedDecibels (referenceDb, 1) + "dBFS";
}

// e.g. 1.00s; the single-precision 0.001 keeps the printed hundredths the panels have shown.
inline juce::String secondsText (double milliseconds)
{
    return trimmedDecibels (milliseconds * (double) 0.001f, 2) + "s";
}

inline juce::String midAttenText (double knob)
{
    return knob >= 0.6 ? " M6 " : (knob >= 0.3 ? " M3 " : " M0 ");
}

// Hold parameter steps: 0 Off, 1 Infinity, 2 On.
inline juce::String holdModeText (float mode)
{
    return mode == 2 ? "On" : (mode == 1 ? "Infinity" : "Off");
}

inline juce::String lrmsText (double value)
{
    return value >= 0.5 ? " MS " : " LR ";
}
} // namespace kwo
