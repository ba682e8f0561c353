#pragma once

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <cstring>

// A product and a plain reference of its metering run side by side over long varied signals,
// block by block, with settings moved between blocks; after every block both must be alike.
namespace sidebyside
{
constexpr double twoPi = 6.283185307179586;

// Bit-for-bit equality, not-a-number included.
template <typename T>
bool sameBits (T a, T b)
{
    return std::memcmp (&a, &b, sizeof (T)) == 0;
}

// A long varied signal, block by block: tones of several pitches and levels (some over full
// scale), bursts, noise, silence, one channel or both, in phase or opposite.
class VariedSignal
{
public:
    explicit VariedSignal (juce::int64 seed) : random (seed) {}

    juce::AudioBuffer<float> next (int numChannels, double rate)
    {
        static constexpr int sizes[] = { 512, 1, 7, 64, 1024, 333, 0, 2048 };
        const int n = sizes[random.nextInt (8)];
        if (random.nextInt (6) == 0)
            pick();

        juce::AudioBuffer<float> buffer (numChannels, n);
        for (int k = 0; k < n; ++k, ++position)
        {
            float v = 0.0f;
            switch (kind)
            {
                case 0: v = (float) (peak * std::sin (twoPi * frequency * (double) position / rate)); break;
                case 1: v = (position / 2000) % 2 == 0 ? (float) (peak * std::sin (twoPi * frequency * (double) position / rate)) : 0.0f; break;
                case 2: v = peak * (2.0f * random.nextFloat() - 1.0f); break;
                default: break;
            }
            buffer.setSample (0, k, v);
            if (numChannels > 1)
                buffer.setSample (1, k, v * gain1);
        }
        return buffer;
    }

private:
    void pick()
    {
        kind = random.nextInt (4);
        peak = 0.01f + 1.5f * random.nextFloat();
        frequency = 20.0 + 8000.0 * random.nextDouble();
        const float gains[] = { 1.0f, -1.0f, 0.0f, 0.3f };
        gain1 = gains[random.nextInt (4)];
    }

    juce::Random random;
    juce::int64 position = 0;
    int kind = 0;
    float peak = 0.5f, gain1 = 1.0f;
    double frequency = 1000.0;
};

// A setting moved between blocks, as the editor would move it.
struct SettingChange
{
    int stereoIndex;
    float value;
};

struct Configuration
{
    int ins, outs;
    double rate;
};
constexpr Configuration configurations[] = { { 2, 2, 44100.0 }, { 1, 2, 48000.0 }, { 1, 1, 96000.0 }, { 2, 2, 8000.0 } };

// The product and the reference through every configuration, 600 varied blocks each, with a
// stop and start between configurations. Between blocks `change` may move settings; after every
// block `same` must find both alike.
template <typename Processor, typename Reference, typename MeterReference, typename Change, typename Same>
void runSideBySide (Processor& p, Reference& reference, juce::int64 seed, MeterReference meterReference, Change change, Same same)
{
    juce::Random random (seed);
    VariedSignal signal (seed + 1);

    int block = 0;
    for (const auto& c : configurations)
    {
        p.releaseResources();
        reference.release (p.getSampleRate());
        p.setPlayConfigDetails (c.ins, c.outs, c.rate, 512);
        p.prepareToPlay (c.rate, 512);
        reference.prepare (c.rate);

        for (int i = 0; i < 600; ++i, ++block)
        {
            change (random);
            auto buffer = signal.next (c.outs, c.rate);
            meterReference (buffer, c.ins, c.rate);
            {
                juce::MidiBuffer midi;
                const juce::ScopedLock sl (p.getCallbackLock());
                p.processBlock (buffer, midi);
            }
            ASSERT_TRUE (same()) << "block " << block;
        }
    }
}
} // namespace sidebyside
