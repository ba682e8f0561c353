/*
 * Checks the stereo and one-needle processors against the literal reference meter bit for bit.
 * runSideBySide is given the processor, the reference, a callback that meters each block on the
 * reference with the product's current calibration, a callback that changes settings, parameters
 * or overs at random and mirrors on the reference what the processor does itself, and a comparison
 * of needle and filter state.
 */
#include "KwoTenvarAudioProcessor.h"
#include "KwoTenvarMAudioProcessor.h"
#include "LegacyApi.h"
#include "LiteralPpmMeter.h"
#include "SideBySide.h"
#include "TenvarFixture.h"
#include "TenvarMSettings.h"

KWO_BEGIN_LEGACY_API

using PpmMeteringMatchesTheLiteralRecipe = TenvarFixture;
using namespace sidebyside;

namespace
{
// Compares every filter memory and denormalOffset bit for bit, so a difference in the last bit of
// any one fails.
bool sameFilterState (const MeterFilter& a, const MeterFilter& b)
{
    // clang-format off
    for (const auto& [x, y] : { std::pair { a.denormalOffset, b.denormalOffset }, { a.x1, b.x1 }, { a.x2, b.x2 },
                               { a.y0, b.y0 }, { a.y1, b.y1 }, { a.y2, b.y2 } })
        if (! sameBits (x, y))
            return false;
    // clang-format on
    return true;
}

bool sameNeedle (const ppm::MeterChannel& m, const literal::PpmNeedle& n)
{
    // holdCnt is an int and compared plainly; display-side fields are left out of the comparison.
    return sameBits (m.env, n.env) && sameBits (m.held, n.held) && m.holdCnt == n.holdCnt && sameBits (m.overCnt, n.overCnt);
}

// A hold parameter write that is not Infinity restarts the hold from the envelope.
void restartHold (literal::PpmNeedle& n)
{
    n.holdCnt = 0;
    n.held = n.env;
}
} // namespace

TEST_F (PpmMeteringMatchesTheLiteralRecipe, StereoEnvelopesHoldsAndOvers)
{
    tenvar::KwoTenvarAudioProcessor p;
    literal::Ppm reference;

    runSideBySide (
        p, reference, 11,
        [&] (const juce::AudioBuffer<float>& buffer, int ins, double rate) {
            // Reads lrms from the processor, so the reference follows whatever mode the random
            // writes set.
            reference.processStereo (buffer, ins, rate, tenvar::calibration, p.lrms, tenvar::midAtten);
        },
        [&] (juce::Random& random) {
            // About one block in ten writes one of the seven settings from referenceIndex on.
            if (random.nextInt (10) == 0)
                p.setSetting (tenvar::referenceIndex + random.nextInt (7), random.nextFloat());
            if (random.nextInt (15) == 0)
                p.setParameter (tenvar::lrmsIndex, random.nextBool() ? 1.0f : random.nextFloat());
            if (random.nextInt (25) == 0)
            {
                // Only 0 or 1, both of which restart the processor's hold, so the reference
                // restarts both needles alike.
                p.setParameter (tenvar::holdIndex, random.nextBool() ? 0.0f : 1.0f);
                restartHold (reference.left);
                restartHold (reference.right);
            }
            if (random.nextInt (20) == 0) // the display takes the overs
                p.meterL.overCnt = p.meterR.overCnt = reference.left.overCnt = reference.right.overCnt = 0;
        },
        [&] {
            return sameNeedle (p.meterL, reference.left) && sameNeedle (p.meterR, reference.right)
                && sameFilterState (*p.hpfL, reference.hpfL) && sameFilterState (*p.hpfR, reference.hpfR);
        });
}

TEST_F (PpmMeteringMatchesTheLiteralRecipe, OneNeedleEnvelopeHoldAndOvers)
{
    tenvarm::KwoTenvarMAudioProcessor p;
    literal::Ppm reference;

    runSideBySide (
        p, reference, 13,
        [&] (const juce::AudioBuffer<float>& buffer, int ins, double rate) {
            reference.processOneNeedle (buffer, ins, rate, tenvarm::calibration);
        },
        [&] (juce::Random& random) {
            if (random.nextInt (10) == 0)
                tenvarm::KwoTenvarMAudioProcessor::setSetting (tenvarm::referenceIndex + random.nextInt (6), random.nextFloat());
            if (random.nextInt (20) == 0)
                p.meter.overCnt = reference.left.overCnt = 0;
        },
        [&] { return sameNeedle (p.meter, reference.left) && sameFilterState (*p.hpfL, reference.hpfL); });
}

KWO_END_LEGACY_API
