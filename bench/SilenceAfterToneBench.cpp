// Whether a decay into silence slows the meters: nanoseconds per stereo frame of processBlock on
// silence (48 kHz, 512-sample blocks) for each product, in a fresh instance and in one that
// metered a second of a full-scale tone and then a minute of silence, with the host's
// flush-to-zero and denormals-are-zero off and on. Prints, per product and mode, the cost after
// the tone over the cost of silence alone (the least of twelve repetitions run in random order).
#include "FrameCostReporter.h"
#include "KwoMarlisAudioProcessor.h"
#include "KwoMarlisMAudioProcessor.h"
#include "KwoTenvarAudioProcessor.h"
#include "KwoTenvarMAudioProcessor.h"
#include "LegacyApi.h"
#include "TempRegistry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include <xmmintrin.h>

KWO_BEGIN_LEGACY_API

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// The host's floating-point mode for the length of a run: flush-to-zero and denormals-are-zero.
class FlushMode
{
public:
    explicit FlushMode (bool on) : saved (_mm_getcsr())
    {
        _mm_setcsr (on ? (saved | 0x8040u) : (saved & ~0x8040u));
    }
    ~FlushMode() { _mm_setcsr (saved); }

private:
    const unsigned int saved;
};

template <typename Processor>
void silence (benchmark::State& state)
{
    const bool afterTone = state.range (0) != 0;
    const FlushMode mode (state.range (1) != 0);
    const TempRegistry registry;
    Processor processor;
    processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    juce::MidiBuffer midi;

    juce::AudioBuffer<float> quiet (2, blockSize);
    const auto feed = [&] (double seconds, bool tone) {
        for (int block = 0; block < (int) (seconds * sampleRate / blockSize); ++block)
        {
            for (int k = 0; k < blockSize; ++k)
                for (int ch = 0; ch < 2; ++ch)
                    quiet.setSample (ch, k, tone ? (float) std::sin ((block * blockSize + k) * 6.283185307179586 * 1000.0 / sampleRate) : 0.0f);
            processor.processBlock (quiet, midi);
        }
    };
    feed (1.0, afterTone);
    feed (60.0, false);

    for (auto _ : state)
    {
        quiet.clear();
        processor.processBlock (quiet, midi);
        benchmark::DoNotOptimize (quiet.getReadPointer (0));
    }
    state.counters["ns_per_frame"] = benchmark::Counter ((double) state.iterations() * blockSize,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The cost after a tone over the cost of silence alone, per product and mode.
void printRatios (const FrameCostReporter& costs)
{
    for (const char* product : { "Marlis", "MarlisM", "Tenvar", "TenvarM" })
        for (const char* ftz : { "0", "1" })
        {
            const auto alone = costs.nsPerFrameOf (std::string (product) + "/afterTone:0/ftz:" + ftz);
            const auto after = costs.nsPerFrameOf (std::string (product) + "/afterTone:1/ftz:" + ftz);
            if (alone && after)
                std::printf ("%-8s FTZ/DAZ %s: silence %.2f ns/frame, after a tone and a minute of silence %.2f ns/frame, ratio %.3f\n",
                             product, *ftz == '1' ? "on " : "off", *alone, *after, *after / *alone);
        }
}

template <typename Processor>
void add (const char* name)
{
    benchmark::RegisterBenchmark (name, silence<Processor>)->ArgsProduct ({ { 0, 1 }, { 0, 1 } })->ArgNames ({ "afterTone", "ftz" })->Unit (benchmark::kNanosecond);
}
} // namespace

int main (int argc, char** argv)
{
    add<marlis::KwoMarlisAudioProcessor> ("Marlis");
    add<marlism::KwoMarlisMAudioProcessor> ("MarlisM");
    add<tenvar::KwoTenvarAudioProcessor> ("Tenvar");
    add<tenvarm::KwoTenvarMAudioProcessor> ("TenvarM");

    // Repeated, in random order, so that the machine's other work lands on every case alike;
    // options given on the command line come later and win.
    std::vector<char*> args { argv[0] };
    std::string defaults[] = { "--benchmark_repetitions=12", "--benchmark_min_time=0.05",
                               "--benchmark_enable_random_interleaving=true" };
    for (auto& option : defaults)
        args.push_back (option.data());
    args.insert (args.end(), argv + 1, argv + argc);
    int count = (int) args.size();
    benchmark::Initialize (&count, args.data());
    FrameCostReporter reporter (blockSize);
    benchmark::RunSpecifiedBenchmarks (&reporter);
    printRatios (reporter);
    benchmark::Shutdown();
    return 0;
}

KWO_END_LEGACY_API
