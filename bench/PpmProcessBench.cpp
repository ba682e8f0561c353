// Cost of metering on the audio thread: nanoseconds per stereo frame of processBlock at
// 48 kHz in 512-sample blocks, for the stereo and the one-needle PPM.
#include "KwoTenvarAudioProcessor.h"
#include "KwoTenvarMAudioProcessor.h"

#include "TempRegistry.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

template <typename Processor>
void processStereoBlocks (benchmark::State& state)
{
    // The calibration comes from, and is saved to, a registry file of the run's own.
    const TempRegistry registry;
    Processor processor;
    processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    // A 1 kHz tone, louder on the left; a stereo pass-through leaves it as it is.
    juce::AudioBuffer<float> buffer (2, blockSize);
    for (int k = 0; k < blockSize; ++k)
    {
        const auto v = (float) (0.5 * std::sin (k * 2.0 * 3.141592653589793 * 1000.0 / sampleRate));
        buffer.setSample (0, k, v);
        buffer.setSample (1, k, 0.5f * v);
    }
    juce::MidiBuffer midi;

    for (auto _ : state)
    {
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    state.SetItemsProcessed (state.iterations() * blockSize);
    state.counters["ns_per_frame"] = benchmark::Counter ((double) state.iterations() * blockSize,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK_TEMPLATE (processStereoBlocks, tenvar::KwoTenvarAudioProcessor);
BENCHMARK_TEMPLATE (processStereoBlocks, tenvarm::KwoTenvarMAudioProcessor);

BENCHMARK_MAIN();
