/*
 * Runs each processor side by side with a literal reference meter and checks after every block
 * that the two agree bit for bit. The compared values are needles, holds, hold counters, over
 * counters and the full ballistics filter state. runSideBySide feeds both meters the same audio.
 * Between blocks, the change lambda moves settings, writes parameters or clears the overs, then
 * the comparison lambda runs. The reference must be restarted whenever the processor restarts its
 * needles, or the two histories part.
 */
#include "KwoMarlisMAudioProcessor.h"
#include "LegacyApi.h"
#include "LiteralVuMeter.h"
#include "MarlisFixture.h"
#include "MarlisMSettings.h"
#include "NumberText.h"
#include "Registry.h"
#include "SideBySide.h"
#include "VuTestSignals.h"

#include <cstring>

KWO_BEGIN_LEGACY_API

using MeteringMatchesTheLiteralRecipe = MarlisFixture;
using namespace vutest;
using namespace sidebyside;

namespace
{
// Compares every coefficient, the denormal offset and all four history values with sameBits, so
// even the smallest rounding difference fails.
bool sameFilter (const MeterFilter& a, const MeterFilter& b)
{
    // clang-format off
    for (const auto& [x, y] : { std::pair { a.q, b.q }, { a.frequency, b.frequency }, { a.a1, b.a1 }, { a.a2, b.a2 },
                               { a.b0, b.b0 }, { a.b1, b.b1 }, { a.b2, b.b2 }, { a.denormalOffset, b.denormalOffset },
                               { a.x1, b.x1 }, { a.x2, b.x2 }, { a.y1, b.y1 }, { a.y2, b.y2 } })
        if (! sameBits (x, y))
            return false;
    // clang-format on
    return true;
}

// Settings moved between blocks, as the editor would move them.
SettingChange randomChange (juce::Random& random)
{
    // The seven setting indices the editor can move, so nextInt (7) picks each index equally
    // often.
    static constexpr int indices[] = { 3, 4, 5, 6, 8, 9, 10 };
    return { indices[random.nextInt (7)], random.nextFloat() };
}

bool sameNeedle (float needle, float held, float holdCnt, double overCnt, const MeterFilter& filter, const literal::Needle& n)
{
    return sameBits (needle, n.needle) && sameBits (held, n.held) && sameBits (holdCnt, n.holdCnt)
        && sameBits (overCnt, n.overCnt) && sameFilter (filter, n.ballistics);
}
} // namespace

TEST_F (MeteringMatchesTheLiteralRecipe, StereoNeedlesHoldsAndOvers)
{
    marlis::KwoMarlisAudioProcessor p;
    literal::StereoVu reference;
    // The reference is passed p.lrms, so it meters in the same LR or MS mode as the processor.
    reference.restartNeedles(); // as the processor's first load of the settings did

    runSideBySide (
        p, reference, 7,
        [&] (const juce::AudioBuffer<float>& buffer, int ins, double rate) { reference.process (buffer, ins, rate, p.lrms); },
        [&] (juce::Random& random) {
            if (random.nextInt (10) == 0)
            {
                const auto change = randomChange (random);
                p.setSetting (change.stereoIndex, change.value);
                // A new integration time restarts the processor's needles, so the reference
                // restarts too.
                if (change.stereoIndex == marlis::integrationIndex)
                    reference.restartNeedles();
            }
            if (random.nextInt (15) == 0)
                p.setParameter (0, random.nextBool() ? 1.0f : random.nextFloat());
            if (random.nextInt (20) == 0) // the display takes the overs
                p.overCntL = p.overCntR = reference.left.overCnt = reference.right.overCnt = 0;
        },
        [&] {
            return sameNeedle (p.needleL, p.heldL, p.holdCntL, p.overCntL, *p.ballisticsL, reference.left)
                && sameNeedle (p.needleR, p.heldR, p.holdCntR, p.overCntR, *p.ballisticsR, reference.right);
        });
}

TEST_F (MeteringMatchesTheLiteralRecipe, OneNeedleNeedleHoldAndOvers)
{
    marlism::KwoMarlisMAudioProcessor p;
    literal::OneNeedleVu reference;
    reference.restartNeedle(); // as the processor's load of the settings did
    // The last seen integration time is kept so a reload that changes it can be detected.
    double needleTime = marlism::integrationTime;

    runSideBySide (
        p, reference, 5,
        [&] (const juce::AudioBuffer<float>& buffer, int ins, double rate) { reference.process (buffer, ins, rate); },
        [&] (juce::Random& random) {
            if (random.nextInt (10) == 0)
            {
                // The stereo product saves its settings; the one-needle product reads them, and
                // a new integration time restarts the needle.
                const auto change = randomChange (random);
                // The value goes to the stereo product's registry path and is then re-read. The
                // needle restarts only if the integration time actually changed.
                kwo::registry::setValue (marlis::registryPath (change.stereoIndex), kwo::numberText (change.value));
                reloadSettings (p);
                if (marlism::integrationTime != needleTime)
                {
                    needleTime = marlism::integrationTime;
                    reference.restartNeedle();
                }
            }
            if (random.nextInt (20) == 0)
                p.overCnt = reference.mean.overCnt = 0;
        },
        [&] { return sameNeedle (p.needle, p.held, p.holdCnt, p.overCnt, *p.ballistics, reference.mean); });
}

KWO_END_LEGACY_API
