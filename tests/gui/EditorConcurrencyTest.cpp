/*
 * Runs each product's editor against host threads that process audio under the callback lock and
 * automate every parameter. Each test builds a fresh processor from the parameter's factory,
 * starts the threads it needs, then drives the editor by hand through useEditor. Beyond the editor
 * opening there are no checks, so a crash or a hang is what fails a test. In each test body the
 * processor is declared before the threads, so the threads are stopped and joined before the
 * processor is destroyed.
 */
#include "GuiTestSupport.h"
#include "KwoMarlisAudioProcessor.h"
#include "KwoMarlisMAudioProcessor.h"
#include "LegacyApi.h"
#include "MarlisSettings.h"
#include "OpenEditor.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

KWO_BEGIN_LEGACY_API

namespace
{
// Every product with an editor, as the hosts make them.
struct Product
{
    const char* name;
    std::function<std::unique_ptr<juce::AudioProcessor>()> create;
};

// The names become the test-name suffixes through the instantiation's name generator, so each must
// be a distinct, valid test name.
const Product products[] = {
    { "KwoMarlis", [] { return std::make_unique<marlis::KwoMarlisAudioProcessor>(); } },
    { "KwoMarlisM", [] { return std::make_unique<marlism::KwoMarlisMAudioProcessor>(); } },
};

// A host thread that runs blocks under the callback lock, as the wrappers do, with loud bursts
// so that needles, holds and over counts move.
class AudioThread
{
public:
    // The thread starts in the initialiser list and runs at once; it is the last member, so
    // processor and stop are already initialised when run reads them.
    explicit AudioThread (juce::AudioProcessor& p) : processor (p), thread ([this] { run(); }) {}
    ~AudioThread()
    {
        // Setting stop before join is what ends the loop; without it join would wait forever.
        stop = true;
        thread.join();
    }

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        for (int block = 0; ! stop; ++block)
        {
            // In every 40 blocks the first 5 carry a full-scale sine and the rest 0.05 of it, so
            // blocks 0 to 4 and 40 to 44 are loud; the channel index shifts the phase by one
            // radian.
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    buffer.setSample (ch, i, (block % 40 < 5 ? 1.0f : 0.05f) * (float) std::sin (0.05 * i + ch));
            {
                // Holding the processor's callback lock while processing, so anything else that
                // takes the lock waits for the block to finish.
                const juce::ScopedLock lock (processor.getCallbackLock());
                processor.processBlock (buffer, midi);
            }
            // The pause between blocks leaves the lock free for other threads.
            std::this_thread::sleep_for (std::chrono::microseconds (300));
        }
    }

    juce::AudioProcessor& processor;
    std::atomic<bool> stop { false };
    std::thread thread;
};

// A host thread automating every parameter.
class AutomationThread
{
public:
    explicit AutomationThread (juce::AudioProcessor& p) : processor (p), thread ([this] { run(); }) {}
    ~AutomationThread()
    {
        stop = true;
        thread.join();
    }

private:
    void run()
    {
        for (int step = 0; ! stop; ++step)
        {
            // Cycles through the parameter indices while the value steps through 0, 0.25, 0.5,
            // 0.75 and 1; with three parameters, step 7 sets parameter 1 to 0.5.
            processor.setParameter (step % processor.getNumParameters(), (float) (step % 5) * 0.25f);
            std::this_thread::sleep_for (std::chrono::microseconds (200));
        }
    }

    juce::AudioProcessor& processor;
    std::atomic<bool> stop { false };
    std::thread thread;
};

// Opens the editor as a host does, runs ticks by hand and delivers its messages, then closes it.
void useEditor (juce::AudioProcessor& processor, int ticks)
{
    // The editor's own timer is stopped, so ticks happen only through the explicit timerCallback
    // calls. Each tick is followed by message pumping and a full offscreen paint, and the editor
    // is released when the function returns.
    const auto editor = openEditor (processor);
    ASSERT_NE (editor, nullptr);
    // A dynamic_cast to a reference throws std::bad_cast if the editor is not a Timer, which fails
    // the test.
    auto& timer = dynamic_cast<juce::Timer&> (*editor);
    timer.stopTimer();
    for (int tick = 0; tick < ticks; ++tick)
    {
        timer.timerCallback();
        guitest::pumpMessages();
        // The image is cleared to transparent and sized to the editor as it is at this tick.
        juce::Image image (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
        juce::Graphics g (image);
        editor->paintEntireComponent (g, true);
    }
}

class EditorConcurrency : public ::testing::TestWithParam<Product>
{
protected:
    // Resets marlis::settingsLoaded before every test, so state left by an earlier test does not
    // carry into this one.
    EditorConcurrency() { marlis::settingsLoaded = false; }

    std::unique_ptr<juce::AudioProcessor> prepared()
    {
        auto p = GetParam().create();
        p->setPlayConfigDetails (2, 2, 48000.0, 256);
        p->prepareToPlay (48000.0, 256);
        return p;
    }

    TempRegistry registry;
};

TEST_P (EditorConcurrency, TicksAgainstAudioAndAutomationThreads)
{
    auto processor = prepared();
    AudioThread audio (*processor);
    AutomationThread automation (*processor);
    useEditor (*processor, 300);
}

TEST_P (EditorConcurrency, OpenedAndClosedAHundredTimesWhileAudioRuns)
{
    auto processor = prepared();
    AudioThread audio (*processor);
    for (int round = 0; round < 100; ++round)
        useEditor (*processor, 3);
}

// The editor must also work before prepareToPlay and after releaseResources; the audio thread is
// scoped so that it is joined before resources are released.
TEST_P (EditorConcurrency, OpenedBeforePreparingAndAfterReleasing)
{
    auto processor = GetParam().create();
    useEditor (*processor, 5);

    processor->setPlayConfigDetails (2, 2, 48000.0, 256);
    processor->prepareToPlay (48000.0, 256);
    {
        AudioThread audio (*processor);
        useEditor (*processor, 20);
    }
    processor->releaseResources();
    useEditor (*processor, 5);
}

INSTANTIATE_TEST_SUITE_P (EveryEditor, EditorConcurrency, ::testing::ValuesIn (products),
                          [] (const ::testing::TestParamInfo<Product>& product) { return std::string (product.param.name); });
} // namespace

KWO_END_LEGACY_API
