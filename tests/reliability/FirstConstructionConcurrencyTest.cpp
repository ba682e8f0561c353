// Hosts that load plug-ins on several threads exist. When the first instances of a product are
// constructed at once, each must meter with the settings the registry holds from its first
// block on: none may find the process-wide settings half loaded, or not loaded yet.

#include "MeterProducts.h"
#include "Registry.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

KWO_BEGIN_LEGACY_API

namespace
{
constexpr int threads = 8;
constexpr int rounds = 10;
constexpr int blockSize = 256;

// What an instance shows right after its construction: the process-wide settings it finds, then
// its needles and holds after a few blocks of tone.
std::vector<double> firstLook (const MeterProduct& product, juce::AudioProcessor& p)
{
    auto seen = product.settings();
    p.setPlayConfigDetails (2, 2, 44100.0, blockSize);
    p.prepareToPlay (44100.0, blockSize);
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;
    for (int b = 0; b < 8; ++b)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int k = 0; k < blockSize; ++k)
                block.setSample (ch, k, 0.3f * (float) std::sin (0.14 * (b * blockSize + k) + ch));
        const juce::ScopedLock sl (p.getCallbackLock());
        p.processBlock (block, midi);
    }
    for (const float v : product.display (p, 1.0f))
        seen.push_back (v);
    return seen;
}

class FirstConstructionConcurrency : public ::testing::TestWithParam<size_t>
{
protected:
    FirstConstructionConcurrency()
    {
        // Saved settings other than the defaults, so that values not yet loaded show.
        const char* const saved[][2] = {
            { "KWOMARLIS\\vuType", "1" },
            { "KWOMARLIS\\vuM", "0" },
            { "KWOMARLIS\\vuReference", "0.25" },
            { "KWOMARLIS\\vuIntegration", "0.8" },
            { "KWOMARLIS\\vuBacklit", "1" },
            { "KWOMARLIS\\vuHold", "0.25" },
            { "KWOMARLIS\\vuOver", "0.5" },
            { "KWOMARLIS\\vuOverRef", "0" },
            { "KWOTENVAR\\tenvarReference", "0.25" },
            { "KWOTENVAR\\tenvarIntegration", "0.75" },
            { "KWOTENVAR\\tenvarHold", "0.25" },
            { "KWOTENVAR\\tenvarReturn", "0.75" },
            { "KWOTENVAR\\tenvarOver", "0.5" },
            { "KWOTENVAR\\tenvarOverReference", "1" },
            { "KWOTENVAR\\tenvarMS", "1" },
        };
        for (const auto& [value, text] : saved)
            kwo::registry::setValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\" + juce::String (value), text);
    }

    TempRegistry registry;
};
} // namespace

TEST_P (FirstConstructionConcurrency, EveryInstanceMetersWithTheSavedSettingsFromItsFirstBlock)
{
    const auto& product = meterProducts()[GetParam()];

    // One instance alone: what every instance must see.
    product.forgetSettings();
    const auto expected = firstLook (product, *product.create());
    for (const double v : expected)
        ASSERT_TRUE (std::isfinite (v));

    for (int round = 0; round < rounds; ++round)
    {
        product.forgetSettings();
        std::vector<std::unique_ptr<juce::AudioProcessor>> instances (threads);
        std::vector<std::vector<double>> seen (threads);
        std::atomic<int> waiting { 0 };
        std::vector<std::thread> hostThreads;
        for (size_t t = 0; t < (size_t) threads; ++t)
            hostThreads.emplace_back ([&, t] {
                // All threads construct at once.
                ++waiting;
                while (waiting < threads)
                    std::this_thread::yield();
                instances[t] = product.create();
                seen[t] = firstLook (product, *instances[t]);
            });
        for (auto& thread : hostThreads)
            thread.join();

        for (size_t t = 0; t < (size_t) threads; ++t)
            EXPECT_EQ (seen[t], expected) << product.name << ", round " << round << ", thread " << t;
    }
}

INSTANTIATE_TEST_SUITE_P (EveryProduct, FirstConstructionConcurrency, ::testing::Range<size_t> (0, meterProducts().size()),
                          [] (const auto& p) { return juce::String (meterProducts()[p.param].name).removeCharacters (" ").toStdString(); });

KWO_END_LEGACY_API
