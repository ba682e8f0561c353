#pragma once

#include "LegacyApi.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <functional>

// Drives a processor as a host does: a channel configuration, a rate, then blocks.
inline void startProcessing (juce::AudioProcessor& p, int numIn, int numOut, double rate = 44100.0, int blockSize = 512)
{
    p.setPlayConfigDetails (numIn, numOut, rate, blockSize);
    p.prepareToPlay (rate, blockSize);
}

// A buffer of numChannels channels, each sample from signal (channel, sample index).
inline juce::AudioBuffer<float> makeBuffer (int numChannels, int numSamples, const std::function<float (int, int)>& signal)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    for (int ch = 0; ch < numChannels; ++ch)
        for (int k = 0; k < numSamples; ++k)
            buffer.setSample (ch, k, signal (ch, k));
    return buffer;
}

inline float tone (int k, double amplitude = 0.5, double hz = 1000.0, double rate = 44100.0)
{
    return (float) (amplitude * std::sin (2.0 * 3.141592653589793 * hz * k / rate));
}

inline void processSamples (juce::AudioProcessor& p, juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);
}
