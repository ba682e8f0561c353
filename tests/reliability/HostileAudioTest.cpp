// Every product fed what a host may hand it: not-a-number, infinite and denormal samples and
// full-scale square waves, at sample rates from 8 to 384 kHz, in blocks of 0, 1 and 8192
// samples, in every channel configuration; and a sample rate that is no rate at all.
//
// The audio passes bit-exact, processing allocates nothing, over counters stay counts, the
// display operations give finite values while the input is finite, and after the stop and
// start that clears a meter (the VST2 wrapper's suspend and resume) and a click on it they do
// again whatever came before. A single sample that is no finite number in a tone does no
// lasting harm even without that stop and start, which a host may never make while playing.

#include "AllocationCounter.h"
#include "MeterProducts.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

KWO_BEGIN_LEGACY_API

namespace
{
struct Signal
{
    const char* name;
    float (*sample) (int channel, int k);
    bool finite;
};

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float tiny = std::numeric_limits<float>::denorm_min();

const Signal signals[] = {
    { "full-scale square", [] (int ch, int k) { return ((k / 4 + ch) & 1) != 0 ? 1.0f : -1.0f; }, true },
    { "denormals", [] (int ch, int k) { return (k & 1 ? -tiny : tiny) * (float) (1 + (k + ch) % 7); }, true },
    { "silence then full scale", [] (int, int k) { return k < 3 ? 0.0f : 1.0f; }, true },
    { "not a number", [] (int, int) { return nan; }, false },
    { "one not-a-number in a tone", [] (int ch, int k) { return k == 0 ? nan : (float) std::sin (0.1 * (k + ch)); }, false },
    { "+infinity", [] (int, int) { return infinity; }, false },
    { "-infinity on one channel", [] (int ch, int) { return ch == 0 ? -infinity : 0.5f; }, false },
};

const double sampleRates[] = { 8000.0, 11025.0, 22050.0, 44100.0, 96000.0, 192000.0, 384000.0 };
const int blockSizes[] = { 0, 1, 8192 };
constexpr int blocksPerCase = 3;

// Elapsed fractions the editor can compute: within the block, past it, and from a block of no
// length (time over 0 gives infinity, 0 over 0 not a number).
const float fractions[] = { 0.0f, 0.5f, 1.0f, 3.0f, infinity, nan };

constexpr float infinityHold = 0.5f;

juce::AudioBuffer<float> makeBlock (const Signal& signal, int numIn, int numOut, int numSamples, int blockIndex)
{
    juce::AudioBuffer<float> buffer (std::max (numIn, numOut), numSamples);
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int k = 0; k < numSamples; ++k)
            buffer.setSample (ch, k, ch < numIn ? signal.sample (ch, k + blockIndex * numSamples) : 7.0f);
    return buffer;
}

// What the outputs must carry: input i on output i, a single input on the second output too.
juce::AudioBuffer<float> expectedOutputs (const juce::AudioBuffer<float>& block, int numIn, int numOut)
{
    juce::AudioBuffer<float> expected (block);
    if (numIn == 1 && numOut >= 2)
        expected.copyFrom (1, 0, block, 0, 0, block.getNumSamples());
    return expected;
}

bool bitExact (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int numOut)
{
    for (int ch = 0; ch < numOut; ++ch)
        if (std::memcmp (a.getReadPointer (ch), b.getReadPointer (ch), sizeof (float) * (size_t) a.getNumSamples()) != 0)
            return false;
    return true;
}

void processAsTheWrapperDoes (juce::AudioProcessor& p, juce::AudioBuffer<float>& buffer, int& allocations)
{
    juce::MidiBuffer midi;
    const juce::ScopedLock sl (p.getCallbackLock());
    const AllocationCounter counter;
    p.processBlock (buffer, midi);
    allocations += counter.count();
}

void expectFiniteDisplay (const MeterProduct& product, juce::AudioProcessor& p)
{
    for (const float x : fractions)
        for (const float v : product.display (p, x))
            EXPECT_TRUE (std::isfinite (v)) << "display value " << v << " at x = " << x;
}

void expectCounts (const MeterProduct& product, juce::AudioProcessor& p)
{
    for (const double count : product.overCounters (p))
        EXPECT_TRUE (std::isfinite (count) && count >= 0.0 && count == std::floor (count)) << "over counter " << count;
}

void restart (juce::AudioProcessor& p, int numIn, int numOut, double rate, int blockSize)
{
    p.releaseResources();
    p.setPlayConfigDetails (numIn, numOut, rate, blockSize);
    p.prepareToPlay (rate, blockSize);
}

class HostileAudio : public ::testing::TestWithParam<size_t>
{
protected:
    TempRegistry registry;
};
} // namespace

TEST_P (HostileAudio, PassesBitExactWithoutAllocatingAndKeepsTheMetersDrawable)
{
    const auto& product = meterProducts()[GetParam()];
    for (const auto& [numIn, numOut] : product.channelConfigurations)
    {
        auto p = product.create();
        p->setParameter (product.holdParameter, infinityHold);

        for (const double rate : sampleRates)
            for (const int blockSize : blockSizes)
                for (const auto& signal : signals)
                {
                    SCOPED_TRACE (juce::String (product.name) + " " + juce::String (numIn) + " in, " + juce::String (numOut) + " out, "
                                  + juce::String (rate) + " Hz, blocks of " + juce::String (blockSize) + ", " + signal.name);
                    restart (*p, numIn, numOut, rate, blockSize);

                    int allocations = 0;
                    for (int b = 0; b < blocksPerCase; ++b)
                    {
                        auto buffer = makeBlock (signal, numIn, numOut, blockSize, b);
                        const auto expected = expectedOutputs (buffer, numIn, numOut);
                        processAsTheWrapperDoes (*p, buffer, allocations);
                        ASSERT_TRUE (bitExact (buffer, expected, numOut)) << "block " << b;
                        expectCounts (product, *p);
                        if (signal.finite || blockSize == 0)
                            expectFiniteDisplay (product, *p);
                        else
                            (void) product.display (*p, 0.5f); // the editor keeps ticking
                    }
                    EXPECT_EQ (allocations, 0);

                    // Stopping and starting clears the meter, and a click on it the Infinity
                    // maximum, whatever it was fed.
                    restart (*p, numIn, numOut, rate, 64);
                    auto silence = makeBlock (signals[2], numIn, numOut, 2, 0);
                    processAsTheWrapperDoes (*p, silence, allocations);
                    product.resetHold (*p, 0.5f);
                    expectFiniteDisplay (product, *p);
                    expectCounts (product, *p);
                }
    }
}

TEST_P (HostileAudio, OneNonFiniteSampleInAToneLeavesTheNeedlesReadingTheToneWithinASecond)
{
    constexpr double rate = 44100.0;
    constexpr int blockSize = 512;
    constexpr int settleBlocks = 44;   // half a second of tone before the glitch
    constexpr int recoveryBlocks = 87; // a second after it
    constexpr int glitchAt = 100;
    const auto toneAt = [] (int ch, juce::int64 k) { return (float) (0.5 * std::sin (0.14 * (double) k + ch)); };

    const struct
    {
        const char* name;
        float value;
    } glitches[] = { { "not a number", std::numeric_limits<float>::quiet_NaN() }, { "+infinity", infinity }, { "-infinity", -infinity } };

    const auto& product = meterProducts()[GetParam()];
    for (const auto& [numIn, numOut] : product.channelConfigurations)
        for (const auto& glitch : glitches)
        {
            SCOPED_TRACE (juce::String (product.name) + " " + juce::String (numIn) + " in, " + juce::String (numOut) + " out, " + glitch.name);

            // The same tone into two instances; one of them gets the glitch on every input.
            auto clean = product.create();
            auto glitched = product.create();
            for (auto* p : { clean.get(), glitched.get() })
            {
                p->setPlayConfigDetails (numIn, numOut, rate, blockSize);
                p->prepareToPlay (rate, blockSize);
            }

            int allocations = 0;
            for (int b = 0; b <= settleBlocks + recoveryBlocks; ++b)
            {
                juce::AudioBuffer<float> block (std::max (numIn, numOut), blockSize);
                for (int ch = 0; ch < block.getNumChannels(); ++ch)
                    for (int k = 0; k < blockSize; ++k)
                        block.setSample (ch, k, ch < numIn ? toneAt (ch, (juce::int64) b * blockSize + k) : 0.0f);

                auto glitchedBlock = block;
                if (b == settleBlocks)
                    for (int ch = 0; ch < numIn; ++ch)
                        glitchedBlock.setSample (ch, glitchAt, glitch.value);

                processAsTheWrapperDoes (*clean, block, allocations);
                processAsTheWrapperDoes (*glitched, glitchedBlock, allocations);
                (void) product.display (*glitched, 0.5f); // the editor keeps ticking
            }

            const auto expected = product.display (*clean, 1.0f);
            const auto shown = product.display (*glitched, 1.0f);
            ASSERT_EQ (shown.size(), expected.size());
            for (size_t i = 0; i < shown.size(); ++i)
                EXPECT_TRUE (std::isfinite (shown[i])) << "display value " << i;
            // The first half are the needles, the rest their holds.
            for (size_t i = 0; i < shown.size() / 2; ++i)
            {
                EXPECT_GT (expected[i], 0.1f) << "the tone moves needle " << i;
                EXPECT_NEAR (shown[i], expected[i], expected[i] * 1e-3f) << "needle " << i;
            }
        }
}

// JUCE's VST2 wrapper hands on the host's effSetSampleRate as it comes, 0 included, and the next
// resume prepares the processor with it. Once a real rate follows, the product meters as a fresh
// instance at that rate does: a DC offset, which the input high-pass takes out, moves no needle.
TEST_P (HostileAudio, ARateThatIsNoRateLeavesNoTraceOnceARealOneFollows)
{
    constexpr double realRate = 48000.0;
    constexpr int blockSize = 480;
    const auto& product = meterProducts()[GetParam()];
    for (const double rate : { 0.0, -48000.0, std::numeric_limits<double>::quiet_NaN(), infinity + 0.0 })
    {
        SCOPED_TRACE (juce::String (product.name) + " prepared at " + juce::String (rate) + " Hz first");
        auto fresh = product.create();
        auto p = product.create();
        restart (*p, 2, 2, rate, blockSize);

        int allocations = 0;
        for (auto* instance : { fresh.get(), p.get() })
        {
            restart (*instance, 2, 2, realRate, blockSize);
            for (int b = 0; b < 2 * (int) realRate / blockSize; ++b) // two seconds
            {
                juce::AudioBuffer<float> offset (2, blockSize);
                for (int ch = 0; ch < 2; ++ch)
                    juce::FloatVectorOperations::fill (offset.getWritePointer (ch), 0.5f, blockSize);
                processAsTheWrapperDoes (*instance, offset, allocations);
            }
        }

        const auto expected = product.display (*fresh, 1.0f);
        const auto shown = product.display (*p, 1.0f);
        ASSERT_EQ (shown.size(), expected.size());
        // The first half are the needles, the rest their holds.
        for (size_t i = 0; i < shown.size() / 2; ++i)
            EXPECT_LT (std::abs (expected[i]), 0.01f) << "a fresh instance's needle " << i << " after the offset";
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ (shown[i], expected[i]) << "display value " << i;
    }
}

INSTANTIATE_TEST_SUITE_P (EveryProduct, HostileAudio, ::testing::Range<size_t> (0, meterProducts().size()),
                          [] (const auto& p) { return juce::String (meterProducts()[p.param].name).removeCharacters (" ").toStdString(); });

KWO_END_LEGACY_API
