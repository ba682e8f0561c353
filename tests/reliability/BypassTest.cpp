// Every product while the host bypasses it: the audio leaves as processing would route it, in
// every channel configuration, and the meters stay where they were.

#include "MeterProducts.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

KWO_BEGIN_LEGACY_API

namespace
{
constexpr int blockSize = 256;

// Input channels carry a sine with a phase offset per channel. Channels past the inputs hold 7.0,
// so any output left unwritten shows.
juce::AudioBuffer<float> toneBlock (int numIn, int numOut, float amplitude)
{
    juce::AudioBuffer<float> buffer (std::max (numIn, numOut), blockSize);
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int k = 0; k < blockSize; ++k)
            buffer.setSample (ch, k, ch < numIn ? amplitude * (float) std::sin (0.2 * k + ch) : 7.0f);
    return buffer;
}

class Bypass : public ::testing::TestWithParam<size_t>
{
protected:
    TempRegistry registry;
};
} // namespace

TEST_P (Bypass, PassesTheAudioAsProcessingRoutesItAndMetersNothing)
{
    const auto& product = meterProducts()[GetParam()];
    for (const auto& [numIn, numOut] : product.channelConfigurations)
    {
        SCOPED_TRACE (juce::String (product.name) + " " + juce::String (numIn) + " in, " + juce::String (numOut) + " out");
        auto p = product.create();
        p->setPlayConfigDetails (numIn, numOut, 44100.0, blockSize);
        p->prepareToPlay (44100.0, blockSize);

        juce::MidiBuffer midi;
        // Four quiet blocks give the meters a state to compare against.
        for (int b = 0; b < 4; ++b)
        {
            auto quiet = toneBlock (numIn, numOut, 0.1f);
            p->processBlock (quiet, midi);
        }
        const auto shownBefore = product.display (*p, 1.0f);
        const auto oversBefore = product.overCounters (*p);

        auto loud = toneBlock (numIn, numOut, 1.0f);
        const auto input = loud;
        // A full-scale block is bypassed. The displays and over counters must read exactly what
        // they read before it.
        p->processBlockBypassed (loud, midi);

        for (int ch = 0; ch < numOut; ++ch)
            for (int k = 0; k < blockSize; ++k)
                ASSERT_EQ (loud.getSample (ch, k), input.getSample (numIn == 1 ? 0 : ch, k)) << "output " << ch << ", sample " << k;
        EXPECT_EQ (product.display (*p, 1.0f), shownBefore);
        EXPECT_EQ (product.overCounters (*p), oversBefore);
    }
}

// Creates one test per product, named after the product with its spaces removed.
INSTANTIATE_TEST_SUITE_P (EveryProduct, Bypass, ::testing::Range<size_t> (0, meterProducts().size()),
                          [] (const auto& p) { return juce::String (meterProducts()[p.param].name).removeCharacters (" ").toStdString(); });

KWO_END_LEGACY_API
