#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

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
        {
            juce::AudioBuffer<float> block (2, tick);
            for (int k = 0; k < tick; ++k)
            {
                const auto v = (float) (0.2 * std::sin (6.283185307179586 * 1000.0 * (double) (position + k) / 44100.0));
                block.setSample (0, k, v);
                block.setSample (1, k, v);
            }
            juce::MidiBuffer midi;
            const juce::ScopedLock sl (processor.getCallbackLock());
            processor.processBlock (block, midi);
        }
    }

private:
    static constexpr int tick = 882;
    juce::AudioProcessor& processor;
    juce::int64 position = 0;
};
} // namespace guitest
