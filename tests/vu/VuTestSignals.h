#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

// Signals and block runs for the VU metering tests.
namespace vutest
{
constexpr double twoPi = 6.283185307179586;

// A block of a sine of the given peak, per channel gain, continuing from sample `start`.
inline juce::AudioBuffer<float> sineBlock (int numChannels, int numSamples, double frequency, double rate, float peak,
                                           float gain0 = 1.0f, float gain1 = 1.0f, juce::int64 start = 0)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    for (int k = 0; k < numSamples; ++k)
    {
        const auto v = (float) (peak * std::sin (twoPi * frequency * (double) (start + k) / rate));
        for (int ch = 0; ch < numChannels; ++ch)
            buffer.setSample (ch, k, v * (ch == 0 ? gain0 : gain1));
    }
    return buffer;
}

inline juce::AudioBuffer<float> silentBlock (int numChannels, int numSamples)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    buffer.clear();
    return buffer;
}

template <typename Processor>
void configure (Processor& p, int ins, int outs, double rate, int blockSize = 512)
{
    p.setPlayConfigDetails (ins, outs, rate, blockSize);
    p.prepareToPlay (rate, blockSize);
}

// Runs a block under the callback lock, as the wrappers do.
template <typename Processor>
void run (Processor& p, juce::AudioBuffer<float> buffer)
{
    juce::MidiBuffer midi;
    const juce::ScopedLock sl (p.getCallbackLock());
    p.processBlock (buffer, midi);
}

// `seconds` of a 1 kHz sine in 512-sample blocks, on both channels scaled by the gains.
template <typename Processor>
void playTone (Processor& p, int numChannels, double rate, float peak, double seconds, float gain0 = 1.0f, float gain1 = 1.0f)
{
    const auto total = (juce::int64) (seconds * rate);
    for (juce::int64 start = 0; start < total; start += 512)
        run (p, sineBlock (numChannels, 512, 1000.0, rate, peak, gain0, gain1, start));
}

template <typename Processor>
void playSilence (Processor& p, int numChannels, double rate, double seconds)
{
    for (juce::int64 start = 0; start < (juce::int64) (seconds * rate); start += 512)
        run (p, silentBlock (numChannels, 512));
}
} // namespace vutest
