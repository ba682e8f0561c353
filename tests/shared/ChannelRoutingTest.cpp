/*
 * Checks kwo::routeOutputs on buffers sized to the output channel count, comparing each output
 * channel with the input channel it should copy or with silence, and checks that a block with no
 * samples keeps its size.
 */
#include "ChannelRouting.h"

#include <gtest/gtest.h>

namespace
{
// Every sample gets its own value so a copy from the wrong channel shows up: channel 1, sample 3
// holds 0.2 + 0.003 = 0.203.
juce::AudioBuffer<float> bufferWithDistinctChannels (int channels, int samples)
{
    juce::AudioBuffer<float> buffer (channels, samples);
    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < samples; ++i)
            buffer.setSample (ch, i, (float) (ch + 1) * 0.1f + (float) i * 0.001f);
    return buffer;
}
} // namespace

TEST (ChannelRouting, OutputsPerConfiguration)
{
    struct Case
    {
        int in, out;
        // One entry per output channel, indexing into the original buffer.
        std::vector<int> sourceOfOutput;
    }; // -1: silent
    const Case cases[] = {
        { 2, 2, { 0, 1 } },
        { 1, 1, { 0 } },
        { 1, 2, { 0, 0 } },
        { 2, 4, { 0, 1, -1, -1 } },
        { 1, 3, { 0, 0, -1 } },
        { 0, 2, { 0, 1 } }, // no inputs: nothing is touched
    };
    for (const auto& c : cases)
    {
        // The buffer has c.out channels and c.in only decides the routing, so for 0 inputs every
        // channel must come back unchanged.
        const auto original = bufferWithDistinctChannels (c.out, 64);
        auto buffer = original;
        kwo::routeOutputs (buffer, c.in, c.out);
        for (int ch = 0; ch < c.out; ++ch)
            for (int i = 0; i < 64; ++i)
            {
                const int source = c.sourceOfOutput[(size_t) ch];
                const float expected = source < 0 ? 0.0f : original.getSample (source, i);
                ASSERT_EQ (buffer.getSample (ch, i), expected) << c.in << "-" << c.out << " channel " << ch;
            }
    }
}

TEST (ChannelRouting, EmptyBlockCopiesNothing)
{
    juce::AudioBuffer<float> buffer (2, 0);
    kwo::routeOutputs (buffer, 1, 2);
    EXPECT_EQ (buffer.getNumSamples(), 0);
}
