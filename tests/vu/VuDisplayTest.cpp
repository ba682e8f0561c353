/*
 * Tests how the display functions place the needles and holds between blocks for the editor's
 * tick. x is a position within the last block: 0 is its start, 1 its end, and larger values are
 * later ticks. A falling needle moves linearly from prevNeedle to needle and carries on past 1,
 * while a rising needle shows its new value at once. The shown hold and resetHold depend on the
 * hold mode. fallAfterTone prepares a processor whose last block lowered both needles.
 */
#include "LegacyApi.h"
#include "MarlisFixture.h"
#include "VuTestSignals.h"

#include <limits>

KWO_BEGIN_LEGACY_API

using marlis::KwoMarlisAudioProcessor;
using VuDisplay = MarlisFixture;
using namespace vutest;

namespace
{
constexpr double rate = 44100.0;
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// A processor whose last block let both needles fall.
void fallAfterTone (KwoMarlisAudioProcessor& p)
{
    // One second of tone at 0.5 lifts the needles, then 0.1 s of silence makes the last block a
    // falling one.
    configure (p, 2, 2, rate);
    playTone (p, 2, rate, 0.5f, 1.0);
    playSilence (p, 2, rate, 0.1);
    ASSERT_GT (p.prevNeedleL, p.needleL);
    ASSERT_GT (p.prevNeedleR, p.needleR);
}
} // namespace

// The shown value is (1 - x) * prev + x * needle, so x = 2 extrapolates to 2 * needle - prev, and
// x = 0.5 is the midpoint. dispNeedleL keeps the last value shown.
TEST_F (VuDisplay, AFallingNeedleGlidesAcrossTheBlockAndBeyond)
{
    KwoMarlisAudioProcessor p;
    fallAfterTone (p);

    struct Case
    {
        float x;
        float start, end;
    };
    for (const auto& c : { Case { 0.0f, 1, 0 }, Case { 1.0f, 0, 1 }, Case { 2.0f, -1, 2 }, Case { 0.5f, 0.5f, 0.5f } })
    {
        EXPECT_FLOAT_EQ (p.displayNeedleL (c.x), c.start * p.prevNeedleL + c.end * p.needleL) << c.x;
        EXPECT_FLOAT_EQ (p.displayNeedleR (c.x), c.start * p.prevNeedleR + c.end * p.needleR) << c.x;
        EXPECT_EQ (p.dispNeedleL, p.displayNeedleL (c.x));
    }
    EXPECT_EQ (p.displayNeedleL (0.0f), p.prevNeedleL);
    EXPECT_EQ (p.displayNeedleL (1.0f), p.needleL);
}

TEST_F (VuDisplay, ARisingNeedleJumpsToItsNewValue)
{
    KwoMarlisAudioProcessor p;
    configure (p, 2, 2, rate);
    run (p, sineBlock (2, 512, 1000.0, rate, 0.5f));
    ASSERT_LT (p.prevNeedleL, p.needleL);

    for (const float x : { 0.0f, 0.5f, 1.0f, 2.0f, infinity })
    {
        EXPECT_EQ (p.displayNeedleL (x), p.needleL) << x;
        EXPECT_EQ (p.displayHoldL (x), p.heldL) << x;
    }
}

// Before any block, blockDuration is 0, and every display function returns 0, even for an infinite
// or NaN x. After a falling block, a non-finite x shows the block's end value instead of
// extrapolating.
TEST_F (VuDisplay, WithoutABlockLengthTheNeedlesRestAtTheBlockEnd)
{
    KwoMarlisAudioProcessor p;
    EXPECT_EQ (p.blockDuration, 0.0);
    for (const float x : { infinity, notANumber })
    {
        EXPECT_EQ (p.displayNeedleL (x), 0.0f);
        EXPECT_EQ (p.displayNeedleR (x), 0.0f);
        EXPECT_EQ (p.displayHoldL (x), 0.0f);
        EXPECT_EQ (p.displayHoldR (x), 0.0f);
    }

    fallAfterTone (p);
    EXPECT_EQ (p.displayNeedleL (infinity), p.needleL);
    EXPECT_EQ (p.displayNeedleR (notANumber), p.needleR);
}

// A zero-length block leaves the needles, hold counter, blockTime and blockDuration unchanged, so
// the division by blockDuration in the display still gives a finite value.
TEST_F (VuDisplay, AnEmptyBlockLeavesMetersAndBlockAsTheyWere)
{
    KwoMarlisAudioProcessor p;
    fallAfterTone (p);
    const auto prev = p.prevNeedleL, needle = p.needleL, held = p.heldL, holdCnt = p.holdCntL;
    const auto time = p.blockTime, duration = p.blockDuration;

    run (p, silentBlock (2, 0));
    EXPECT_EQ (p.prevNeedleL, prev);
    EXPECT_EQ (p.needleL, needle);
    EXPECT_EQ (p.heldL, held);
    EXPECT_EQ (p.holdCntL, holdCnt);
    EXPECT_EQ (p.blockTime, time);
    EXPECT_EQ (p.blockDuration, duration);
    EXPECT_TRUE (std::isfinite (p.displayNeedleL (0.5f)));
}

// Hold knob 0 gives a 100 ms hold, and 0.5 selects Infinity. 200 silent blocks of 512 samples at
// 44100 Hz last about 2.3 s, well past the hold, so heldL decays below half. The display must
// still show holdMaxL.
TEST_F (VuDisplay, InfinityNeverShowsLessThanTheHighestHoldSinceTheRestart)
{
    KwoMarlisAudioProcessor p;
    p.setSetting (marlis::holdTimeIndex, 0.0f); // holds decay after 100 ms
    p.setParameter (1, 0.5f);
    configure (p, 2, 2, rate);
    playTone (p, 2, rate, 0.5f, 0.5);

    float highest = p.displayHoldL (1.0f);
    EXPECT_EQ (p.holdMaxL, (double) highest);
    for (int block = 0; block < 200; ++block)
    {
        run (p, silentBlock (2, 512));
        const float shown = p.displayHoldL (1.0f);
        EXPECT_GE (shown, highest);
        highest = std::max (highest, shown);
    }
    EXPECT_LT (p.heldL, 0.5f * highest);
    EXPECT_EQ (p.displayHoldL (1.0f), highest);

    // On shows the hold as it decays; the write of the parameter restarts the maximum.
    p.setParameter (1, 1.0f);
    EXPECT_EQ (p.holdMaxL, -0.05);
    EXPECT_EQ (p.displayHoldL (1.0f), p.heldL);
}

// The write to the hold parameter has just restarted the maxima. resetHold then leaves held at
// -0.05 with its counter at 0, and the next block sets the hold from the signal.
TEST_F (VuDisplay, ResetHoldRightAfterAHoldWriteWaitsForTheNextBlock)
{
    KwoMarlisAudioProcessor p;
    configure (p, 2, 2, rate);
    playTone (p, 2, rate, 0.5f, 0.5);

    p.setParameter (1, 0.5f);
    p.resetHold (0.5f);
    EXPECT_EQ (p.holdMaxL, -0.05);
    EXPECT_EQ (p.holdMaxR, -0.05);
    EXPECT_EQ (p.heldL, -0.05f);
    EXPECT_EQ (p.heldR, -0.05f);
    EXPECT_EQ (p.holdCntL, 0.0f);

    run (p, sineBlock (2, 512, 1000.0, rate, 0.5f));
    EXPECT_GT (p.heldL, 0.0f);
    EXPECT_GE (p.heldL, p.needleL);
}

// Only in Infinity mode (0.5) does resetHold set held and holdMaxL to the last shown needle and
// zero the hold counter. Off (0) and On (1) leave held unchanged.
TEST_F (VuDisplay, ResetHoldRestartsFromTheShownNeedleInInfinityOnly)
{
    struct Case
    {
        float hold;
        bool resets;
    };
    for (const auto c : { Case { 0.5f, true }, Case { 0.0f, false }, Case { 1.0f, false } })
    {
        KwoMarlisAudioProcessor p;
        p.setParameter (1, c.hold);
        fallAfterTone (p);
        // The holds are read once before the reset, as the editor's tick would read them.
        p.displayHoldL (0.0f);
        p.displayHoldR (0.0f);
        const float heldBefore = p.heldL;

        p.resetHold (0.5f);
        if (c.resets)
        {
            EXPECT_EQ (p.heldL, p.dispNeedleL);
            EXPECT_EQ (p.heldR, p.dispNeedleR);
            EXPECT_EQ (p.holdMaxL, (double) p.dispNeedleL);
            EXPECT_EQ (p.holdCntR, 0.0f);
        }
        else
        {
            EXPECT_EQ (p.heldL, heldBefore);
        }
    }
}

KWO_END_LEGACY_API
