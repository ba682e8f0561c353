#pragma once

#include "VuTestSignals.h"

namespace guitest
{
// A host playing a steady 1 kHz tone at 44.1 kHz into both inputs of a processor, in blocks as
// long as the VU editors' 20 ms tick, each under the callback lock as the wrappers hand it over.
class SteadyTone
{
public:
    explicit SteadyTone (juce::AudioProcessor& p) : processor (p) {}

    void play (int ticks)
    {
        for (int i = 0; i < ticks; ++i, position += tick)
            vutest::run (processor, vutest::sineBlock (2, tick, 1000.0, 44100.0, 0.2f, 1.0f, 1.0f, position));
    }

private:
    static constexpr int tick = 882;
    juce::AudioProcessor& processor;
    juce::int64 position = 0;
};
} // namespace guitest
