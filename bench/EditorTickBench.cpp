// Cost of the stereo VU editor on the message thread: one meter tick with moving needles, the
// repaint of only the bands that tick asked for, and, for comparison, a repaint of the whole
// editor. Painting goes into an image with JUCE's software renderer, as on a host's screen.
// Beside it, the one-needle editor's settings poll: reading the saved settings from the store,
// and applying them, which is all the audio thread may have to wait for.
#include "GuiTestSupport.h"
#include "KwoMarlisAudioProcessor.h"
#include "KwoMarlisAudioProcessorEditor.h"
#include "KwoMarlisMAudioProcessor.h"
#include "MarlisSettings.h"
#include "OpenEditor.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace
{
// An editor beside a processor that a block of audio moves before every tick.
struct EditorUnderTest
{
    EditorUnderTest()
    {
        processor.setPlayConfigDetails (2, 2, 48000.0, 960);
        processor.prepareToPlay (48000.0, 960);
        editor = openEditor<marlis::KwoMarlisAudioProcessorEditor> (processor);
        editor->stopTimer();
        guitest::pumpMessages();
    }

    // 20 ms of a tone whose level swings over the scale, so the needles keep moving.
    void playBlock()
    {
        const float level = 0.05f + 0.6f * (float) std::abs (std::sin (++blocks * 0.3));
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (ch, i, level * (float) std::sin (0.13 * i));
        processor.processBlock (buffer, midi);
    }

    marlis::KwoMarlisAudioProcessor processor;
    OpenEditor<marlis::KwoMarlisAudioProcessorEditor> editor;
    juce::AudioBuffer<float> buffer { 2, 960 };
    juce::MidiBuffer midi;
    int blocks = 0;
};

void tick (benchmark::State& state)
{
    EditorUnderTest e;
    for (auto _ : state)
    {
        state.PauseTiming();
        e.playBlock();
        state.ResumeTiming();
        e.editor->timerCallback();
    }
}

void paintTickBands (benchmark::State& state)
{
    EditorUnderTest e;
    auto picture = guitest::render (*e.editor);
    double pixels = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        e.playBlock();
        const auto asked = guitest::repaintsDuring ({ e.editor->frontPanel->meterLeft.get(), e.editor->frontPanel->meterRight.get() },
                                                    *e.editor, [&] { e.editor->timerCallback(); });
        for (const auto& area : asked)
            pixels += area.getWidth() * area.getHeight();
        state.ResumeTiming();

        juce::Graphics g (picture);
        if (g.reduceClipRegion (asked))
            e.editor->paintEntireComponent (g, true);
    }
    state.counters["pixels"] = benchmark::Counter (pixels, benchmark::Counter::kAvgIterations);
}

void fullRepaint (benchmark::State& state)
{
    EditorUnderTest e;
    auto picture = guitest::render (*e.editor);
    for (auto _ : state)
    {
        state.PauseTiming();
        e.playBlock();
        e.editor->timerCallback();
        state.ResumeTiming();

        juce::Graphics g (picture);
        e.editor->paintEntireComponent (g, true);
    }
}

void pollReadsSavedSettings (benchmark::State& state)
{
    marlis::saveAllSettings();
    for (auto _ : state)
        benchmark::DoNotOptimize (marlism::readSavedSettings());
}

void pollAppliesSettingsUnderTheLock (benchmark::State& state)
{
    marlism::KwoMarlisMAudioProcessor processor;
    const auto saved = marlism::readSavedSettings();
    for (auto _ : state)
    {
        const juce::ScopedLock lock (processor.getCallbackLock());
        marlism::applySettings (processor, saved);
    }
}

BENCHMARK (tick)->Unit (benchmark::kMicrosecond);
BENCHMARK (pollReadsSavedSettings)->Unit (benchmark::kMicrosecond);
BENCHMARK (pollAppliesSettingsUnderTheLock)->Unit (benchmark::kMicrosecond);
BENCHMARK (paintTickBands)->Unit (benchmark::kMicrosecond);
BENCHMARK (fullRepaint)->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    // The processors save their calibration on closing: keep it out of the user's settings.
    const auto registry = juce::File::createTempFile (".reg");
    setenv ("KWO_REGISTRY_FILE", registry.getFullPathName().toRawUTF8(), 1);
    const juce::ScopedJuceInitialiser_GUI juce;

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    registry.deleteFile();
    return 0;
}
