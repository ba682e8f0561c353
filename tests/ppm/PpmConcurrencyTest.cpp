// Blocks metered on one thread while the message thread, a host thread and an editor's timer
// write settings, parameters and state and read the meters, as a host and an editor do.
#include "KwoTenvarAudioProcessor.h"
#include "KwoTenvarMAudioProcessor.h"
#include "PpmTestSignals.h"
#include "TempRegistry.h"
#include "TenvarMSettings.h"
#include "TenvarSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

KWO_BEGIN_LEGACY_API

namespace
{
// Rounds per caller thread; the one-needle test's message thread runs a tenth of them.
constexpr int rounds = 400;

// The wrapper holds the callback lock around every block.
void runBlocks (juce::AudioProcessor& p, const std::atomic<bool>& stop)
{
    // One buffer, built once, goes to every block; its channels carry tones of amplitude 0.95 and
    // 0.45.
    auto buffer = makeBuffer (2, 256, [] (int ch, int k) { return tone (k, 0.95 - 0.5 * ch); });
    juce::MidiBuffer midi;
    // Spins until exercise sets stop after every other thread has finished, so blocks run
    // throughout their calls.
    while (! stop)
    {
        const juce::ScopedLock sl (p.getCallbackLock());
        p.processBlock (buffer, midi);
    }
}

void hostCalls (juce::AudioProcessor& p, int numParameters)
{
    juce::MemoryBlock state;
    for (int i = 0; i < rounds; ++i)
    {
        // Cycles 0, 0.25, 0.5, 0.75, 1.0: round 7 writes 0.5 to parameter 7 % numParameters.
        const auto v = (float) (i % 5) * 0.25f;
        p.setParameter (i % numParameters, v);
        (void) p.getParameter (0);
        (void) p.getParameterText (i % numParameters);
        // A full state round trip each round, so setStateInformation runs against the audio
        // thread's blocks.
        p.getStateInformation (state);
        p.setStateInformation (state.getData(), (int) state.getSize());
    }
}

// The editor's timer takes the lock only when it is free, as its ticks do.
template <typename Show>
void editorTicks (juce::AudioProcessor& p, Show show)
{
    for (int i = 0; i < rounds; ++i)
    {
        // A try-lock never waits, so a tick that finds a block in progress shows nothing.
        const juce::ScopedTryLock tl (p.getCallbackLock());
        if (tl.isLocked())
            show();
        // Yielding lets the other threads interleave with the ticks.
        std::this_thread::yield();
    }
}

template <typename Processor, typename Settings, typename Show>
void exercise (int numParameters, Settings settings, Show show)
{
    Processor p;
    startProcessing (p, 2, 2);
    std::atomic<bool> stop { false };

    std::thread audio (runBlocks, std::ref (p), std::cref (stop));
    std::thread host (hostCalls, std::ref (p), numParameters);
    std::thread message (settings);
    std::thread editor ([&] { editorTicks (p, [&] { show (p); }); });

    // stop is set only after the host, message and editor threads are joined; setting it earlier
    // would end metering before their writes.
    host.join();
    message.join();
    editor.join();
    stop = true;
    audio.join();

    // After all the races, parameter 0 must still read as a finite value.
    EXPECT_TRUE (std::isfinite (p.getParameter (0)));
}
} // namespace

class PpmConcurrency : public ::testing::Test
{
protected:
    // Makes each test's first processor load the settings afresh from the fixture's fresh
    // registry.
    PpmConcurrency() { tenvar::settingsLoaded = false; }
    TempRegistry registry;
};

TEST_F (PpmConcurrency, StereoMetersWhileSettingsParametersAndStateChange)
{
    exercise<tenvar::KwoTenvarAudioProcessor> (
        2,
        [] {
            for (int i = 0; i < rounds; ++i)
            {
                // Setting indices 3 to 9, values 0 to 1 in tenths, each read back; the save at the
                // end runs while blocks still run.
                tenvar::KwoTenvarAudioProcessor::setSetting (3 + i % 7, (float) (i % 11) / 10.0f);
                (void) tenvar::KwoTenvarAudioProcessor::getSetting (3 + i % 7);
            }
            tenvar::saveAllSettings();
        },
        [] (tenvar::KwoTenvarAudioProcessor& p) {
            // Where the display stands within the last block, from the current time.
            const auto x = (float) p.timing.elapsedFraction (juce::Time::getMillisecondCounter() * 0.001);
            p.resetHold(); // a click on a meter
            EXPECT_FALSE (std::isnan (p.displayNeedleL (x) + p.displayNeedleR (x) + p.displayHoldL (x) + p.displayHoldR (x)));
            // Clears the left overs, as the display does when it takes them.
            p.meterL.overCnt = 0;
            (void) p.getSettingText (4);
        });
}

TEST_F (PpmConcurrency, OneNeedleMetersWhileSettingsReloadAndParametersAndStateChange)
{
    exercise<tenvarm::KwoTenvarMAudioProcessor> (
        1,
        [] {
            for (int i = 0; i < rounds / 10; ++i)
            {
                // Reloads from the registry again and again while blocks read the calibration,
                // writing indices 2 to 7 in between.
                tenvarm::reloadSettings();
                tenvarm::KwoTenvarMAudioProcessor::setSetting (2 + i % 6, (float) (i % 11) / 10.0f);
            }
        },
        [] (tenvarm::KwoTenvarMAudioProcessor& p) {
            const auto x = (float) p.timing.elapsedFraction (juce::Time::getMillisecondCounter() * 0.001);
            p.resetHold();
            EXPECT_FALSE (std::isnan (p.displayNeedleL (x) + p.displayHoldL (x)));
            p.meter.overCnt = 0;
        });
}

KWO_END_LEGACY_API
