// Cost of VU metering on the audio thread: nanoseconds per stereo frame of processBlock at
// 48 kHz in 512-sample blocks, for the stereo and the one-needle VU meter, beside the per-sample
// reference recipe that recalculates the needle filters three times a sample. Prints how many
// times faster each product is.
#include "FrameCostReporter.h"
#include "KwoMarlisAudioProcessor.h"
#include "KwoMarlisMAudioProcessor.h"
#include "LegacyApi.h"
#include "LiteralVuMeter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

KWO_BEGIN_LEGACY_API

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// A 1 kHz tone, louder on the left and swelling from block to block, so that both needles rise
// and fall.
juce::AudioBuffer<float> testBlock (int blockIndex)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    const double swell = 0.3 + 0.25 * std::sin (blockIndex * 0.05);
    for (int k = 0; k < blockSize; ++k)
    {
        const auto v = (float) (swell * std::sin ((blockIndex * blockSize + k) * 6.283185307179586 * 1000.0 / sampleRate));
        buffer.setSample (0, k, v);
        buffer.setSample (1, k, 0.5f * v);
    }
    return buffer;
}

constexpr int blockCount = 64;

template <typename Meter>
void meterBlocks (benchmark::State& state, Meter&& processOne)
{
    juce::AudioBuffer<float> blocks[blockCount];
    for (int i = 0; i < blockCount; ++i)
        blocks[i] = testBlock (i);

    int i = 0;
    for (auto _ : state)
    {
        processOne (blocks[i]);
        benchmark::DoNotOptimize (blocks[i].getReadPointer (0));
        i = (i + 1) % blockCount;
    }
    state.counters["ns_per_frame"] = benchmark::Counter ((double) state.iterations() * blockSize,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <typename Processor>
void product (benchmark::State& state)
{
    Processor processor;
    processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    juce::MidiBuffer midi;
    meterBlocks (state, [&] (juce::AudioBuffer<float>& buffer) { processor.processBlock (buffer, midi); });
}

void stereoReference (benchmark::State& state)
{
    literal::StereoVu reference;
    reference.prepare (sampleRate);
    meterBlocks (state, [&] (juce::AudioBuffer<float>& buffer) { reference.process (buffer, 2, sampleRate, 0.0f); });
}

void oneNeedleReference (benchmark::State& state)
{
    literal::OneNeedleVu reference;
    reference.prepare (sampleRate);
    meterBlocks (state, [&] (juce::AudioBuffer<float>& buffer) { reference.process (buffer, 2, sampleRate); });
}

// The reference's cost over the product's, per product.
void printRatios (const FrameCostReporter& costs)
{
    for (const char* meter : { "stereo", "one-needle" })
    {
        const auto productCost = costs.nsPerFrameOf (std::string (meter) + "/product");
        const auto referenceCost = costs.nsPerFrameOf (std::string (meter) + "/reference");
        if (productCost && referenceCost)
            std::printf ("%s: product %.2f ns/frame, reference %.2f ns/frame, product %.1f times faster\n", meter,
                         *productCost, *referenceCost, *referenceCost / *productCost);
    }
}
} // namespace

int main (int argc, char** argv)
{
    // The processors read and save their calibration in a registry file of this run's own.
    const auto registry = juce::File::getSpecialLocation (juce::File::tempDirectory)
                              .getChildFile ("kwo-vu-bench-" + juce::String (juce::Random::getSystemRandom().nextInt64()) + ".reg");
    setenv ("KWO_REGISTRY_FILE", registry.getFullPathName().toRawUTF8(), 1);

    benchmark::RegisterBenchmark ("stereo/product", product<marlis::KwoMarlisAudioProcessor>)->Unit (benchmark::kNanosecond);
    benchmark::RegisterBenchmark ("stereo/reference", stereoReference)->Unit (benchmark::kNanosecond);
    benchmark::RegisterBenchmark ("one-needle/product", product<marlism::KwoMarlisMAudioProcessor>)->Unit (benchmark::kNanosecond);
    benchmark::RegisterBenchmark ("one-needle/reference", oneNeedleReference)->Unit (benchmark::kNanosecond);

    benchmark::Initialize (&argc, argv);
    FrameCostReporter reporter (blockSize);
    benchmark::RunSpecifiedBenchmarks (&reporter);
    printRatios (reporter);
    benchmark::Shutdown();

    registry.deleteFile();
    registry.getSiblingFile (registry.getFileName() + ".lock").deleteFile();
    return 0;
}

KWO_END_LEGACY_API
