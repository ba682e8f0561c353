#include "KwoMarlisMAudioProcessor.h"
#include "LegacyApi.h"
#include "MarlisFixture.h"
#include "MarlisMSettings.h"
#include "NumberText.h"
#include "Registry.h"
#include "VuTestSignals.h"

#include <thread>
#include <vector>

KWO_BEGIN_LEGACY_API

using VuConcurrency = MarlisFixture;
using namespace vutest;

namespace
{
constexpr double rate = 48000.0;

// Meters blocks of a loud tone on its own thread, under the callback lock as the wrappers do,
// until stopped; counts the blocks whose needles were not finite.
template <typename Processor>
class AudioThread
{
public:
    AudioThread (Processor& processor, int numInputs) : p (processor)
    {
        configure (p, numInputs, 2, rate, 256);
        thread = std::thread ([this] {
            juce::int64 start = 0;
            while (running)
            {
                run (p, sineBlock (2, 256, 997.0, rate, 0.9f, 1.0f, 0.5f, start));
                start += 256;
                const juce::ScopedLock sl (p.getCallbackLock());
                if (! finiteNeedles())
                    ++nonFinite;
                ++blocks;
            }
        });
    }

    ~AudioThread() { stop(); }

    void stop()
    {
        running = false;
        if (thread.joinable())
            thread.join();
    }

    std::atomic<int> nonFinite { 0 };
    std::atomic<int> blocks { 0 };

private:
    bool finiteNeedles() const;

    Processor& p;
    std::atomic<bool> running { true };
    std::thread thread;
};

template <>
bool AudioThread<marlis::KwoMarlisAudioProcessor>::finiteNeedles() const
{
    return std::isfinite (p.needleL) && std::isfinite (p.needleR) && std::isfinite (p.heldL) && std::isfinite (p.heldR);
}

template <>
bool AudioThread<marlism::KwoMarlisMAudioProcessor>::finiteNeedles() const
{
    return std::isfinite (p.needle) && std::isfinite (p.held);
}

// The host's own thread: parameters and the state block, without a lock of the wrapper's.
template <typename Processor>
std::thread hostCalls (Processor& p)
{
    return std::thread ([&p] {
        juce::MemoryBlock state;
        for (int i = 0; i < 3000; ++i)
        {
            p.setParameter (i % p.getNumParameters(), (float) (i % 3) * 0.5f);
            p.getStateInformation (state);
            p.setStateInformation (state.getData(), (int) state.getSize());
        }
    });
}

// The editor's tick: try the lock, skip the tick when a block holds it.
template <typename Processor, typename Show>
void displayTicks (Processor& p, int ticks, Show show)
{
    for (int i = 0; i < ticks; ++i)
    {
        const juce::ScopedTryLock sl (p.getCallbackLock());
        if (sl.isLocked())
        {
            const auto x = (float) juce::jmax (0.0, (juce::Time::getMillisecondCounter() * 0.001 - p.blockTime) / p.blockDuration);
            if (i % 50 == 0)
                p.resetHold (x);
            show (x);
        }
        std::this_thread::yield();
    }
}
} // namespace

TEST_F (VuConcurrency, StereoMetersWhileSettingsParametersAndStateChange)
{
    marlis::KwoMarlisAudioProcessor p;
    AudioThread audio (p, 2);

    auto host = hostCalls (p);

    std::thread display ([&] {
        displayTicks (p, 3000, [&] (float x) {
            for (const float v : { p.displayNeedleL (x), p.displayNeedleR (x), p.displayHoldL (x), p.displayHoldR (x) })
                EXPECT_FALSE (std::isnan (v));
            p.overCntL = p.overCntR = 0;
        });
    });

    // A second instance's editor moves the shared calibration meanwhile.
    marlis::KwoMarlisAudioProcessor other;
    for (int i = 0; i < 600; ++i)
    {
        for (const int index : { 3, 4, 5, 6, 8, 9, 10 })
            other.setSetting (index, (float) (i % 11) / 10.0f);
        p.setSetting (marlis::integrationIndex, (float) (i % 7) / 6.0f); // restarts this instance's needles
    }

    host.join();
    display.join();
    audio.stop();
    EXPECT_GT (audio.blocks.load(), 0);
    EXPECT_EQ (audio.nonFinite.load(), 0);
}

TEST_F (VuConcurrency, OneNeedleMetersWhileSettingsAreReReadAndParametersChange)
{
    marlism::KwoMarlisMAudioProcessor p;
    AudioThread audio (p, 2);

    auto host = hostCalls (p);

    std::thread display ([&] {
        displayTicks (p, 2000, [&] (float x) {
            EXPECT_FALSE (std::isnan (p.displayNeedleL (x)));
            EXPECT_FALSE (std::isnan (p.displayHoldL (x)));
            p.overCnt = 0;
            if (x > 0.5f)
                reloadSettings (p); // the editor's poll runs inside a locked tick
        });
    });

    // The stereo product saves new values; new one-needle instances and re-reads pick them up.
    for (int i = 0; i < 60; ++i)
    {
        for (const int index : { 3, 5, 6, 8, 9, 10 })
            kwo::registry::setValue (marlis::registryPath (index), kwo::numberText ((i % 5) / 4.0));
        reloadSettings (p);
        const marlism::KwoMarlisMAudioProcessor another;
        p.setSetting (marlism::integrationIndex, (float) (i % 3) / 2.0f);
    }

    host.join();
    display.join();
    audio.stop();
    EXPECT_GT (audio.blocks.load(), 0);
    EXPECT_EQ (audio.nonFinite.load(), 0);
}

KWO_END_LEGACY_API
