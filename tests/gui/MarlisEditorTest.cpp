/*
 * Exercises the stereo meter's editor through a fixture that plants registry values, starts the
 * processor and opens the editor. Ticks are driven by explicit timerCallback calls. The tests
 * cover how opening applies the stored backlight, the over LED and hold of the two meters,
 * following host parameter changes, knob commands and mouse input. Two tests also check that the
 * areas the meters and back panel ask to repaint, redrawn over the previous picture, give the same
 * picture as a full render.
 */
#include "EditorFixture.h"
#include "EmbeddedArt.h"
#include "GuiTestSupport.h"
#include "KwoMarlisAudioProcessorEditor.h"
#include "LegacyApi.h"
#include "MarlisFixture.h"
#include "OpenEditor.h"
#include "SettingSteps.h"

#include <cmath>

KWO_BEGIN_LEGACY_API

namespace
{
using marlis::KwoMarlisAudioProcessor;
using marlis::KwoMarlisAudioProcessorEditor;

class MarlisEditor : public guitest::EditorFixture<MarlisFixture, KwoMarlisAudioProcessor, KwoMarlisAudioProcessorEditor>
{
protected:
    // Both channels carry the same sine at the given amplitude, continuous in phase across blocks
    // because the sample index runs over b * 512 + i.
    void play (float amplitude, int blocks)
    {
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        for (int b = 0; b < blocks; ++b)
        {
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 512; ++i)
                    buffer.setSample (ch, i, amplitude * (float) std::sin (0.0626 * (b * 512 + i)));
            processor->processBlock (buffer, midi);
        }
    }

    marlis::COldVuMeter2& left() { return *editor->frontPanel->meterLeft; }
    marlis::COldVuMeter2& right() { return *editor->frontPanel->meterRight; }
};

// Whether the front panel's meter windows show face n of the strip.
bool showsFace (const marlis::FrontPanel& panel, int face)
{
    // Samples every seventh pixel of both 250 by 122 meter windows, at x 12 and 277 and y 16,
    // against the face strip from row 122 * face; for face 3, window row 14 is compared with strip
    // row 380.
    for (const int x : { 12, 277 })
        for (int y = 0; y < 122; y += 7)
            for (int dx = 0; dx < 250; dx += 7)
                if (panel.background.getPixelAt (x + dx, 16 + y) != panel.faceStrip.getPixelAt (dx, 122 * face + y))
                    return false;
    return true;
}

TEST_F (MarlisEditor, OpeningPushesTheStoredBacklightOnceThroughAChangePass)
{
    // A backlight of 0.75 puts the knob at 3 and shows face 3 as soon as the editor opens, but
    // neither notification count moves until pumping delivers the knob's notification.
    plant ("vuBacklit", "0.75");
    start();
    auto& e = open();
    EXPECT_TRUE (e.frontPanel->isVisible());
    EXPECT_FALSE (e.backPanel->isVisible());
    EXPECT_EQ (left().ledState, 0.0f) << "dim until the first tick";
    EXPECT_EQ (e.backPanel->backlitSlider->getValue(), 3.0);
    EXPECT_TRUE (showsFace (*e.frontPanel, 3));
    EXPECT_EQ (notifications.count[0] + notifications.count[1], 0);

    guitest::pumpMessages(); // the knob's asynchronous notification: one full change pass
    EXPECT_EQ (notifications.count[0], 1);
    EXPECT_EQ (notifications.count[1], 1);
    EXPECT_EQ (processor->getSetting (marlis::backlitIndex), 0.75f);
    EXPECT_EQ (e.backPanel->holdText, processor->getSettingText (marlis::holdTimeIndex));
    EXPECT_FALSE (e.backPanel->changed);

    // With no overs pending, the first tick takes both LEDs from dim (0) to off (-1).
    e.timerCallback();
    EXPECT_EQ (left().ledState, -1.0f);
    EXPECT_EQ (right().ledState, -1.0f);
}

TEST_F (MarlisEditor, OpeningWithTheWarmestFaceComposesAtOnceWithoutAChangePass)
{
    // At backlight 0 the face is already right, and no notification follows even after pumping.
    plant ("vuBacklit", "0");
    start();
    auto& e = open();
    EXPECT_EQ (e.backPanel->backlitSlider->getValue(), 0.0);
    EXPECT_TRUE (showsFace (*e.frontPanel, 0));
    guitest::pumpMessages();
    EXPECT_EQ (notifications.count[0] + notifications.count[1], 0);
}

TEST_F (MarlisEditor, OverLedIsBrightForOneTickThenDimUntilAClick)
{
    start();
    auto& e = open();
    e.timerCallback();

    // Setting overCntL to marlis::overCount gives the left meter a full run of overs: one tick
    // lights its LED (1) and clears the count, and later ticks keep it dim (0).
    processor->overCntL = marlis::overCount;
    e.timerCallback();
    EXPECT_EQ (left().ledState, 1.0f);
    EXPECT_EQ (right().ledState, -1.0f);
    EXPECT_EQ (processor->overCntL, 0.0) << "the tick consumes the run";

    for (int tick = 0; tick < 3; ++tick)
    {
        e.timerCallback();
        EXPECT_EQ (left().ledState, 0.0f) << "latched";
    }

    // A click on either meter turns the dim LED off; a click during a bright tick waits a tick.
    processor->overCntR = marlis::overCount;
    // The right meter gets an over and a click request before the same tick: the dim left LED goes
    // off while the right shows 1, and on the next tick the right LED is dim.
    right().clearOverRequest = true;
    e.timerCallback();
    EXPECT_EQ (left().ledState, -1.0f);
    EXPECT_EQ (right().ledState, 1.0f);
    e.timerCallback();
    EXPECT_EQ (left().ledState, -1.0f);
    EXPECT_FALSE (e.latchedL);
    EXPECT_EQ (right().ledState, 0.0f);
}

TEST_F (MarlisEditor, AClickOnAMeterRestartsAnInfinityHold)
{
    start();
    auto& e = open();
    guitest::DesktopWindow window (e);
    // With the hold parameter at 0.5, 20 loud blocks followed by 200 quiet ones must leave the
    // hold more than twice the needle.
    processor->setParameter (marlis::holdIndex, 0.5f);

    play (0.5f, 20);
    e.timerCallback();
    play (0.05f, 200);
    e.timerCallback();
    const float held = left().holdValue;
    EXPECT_GT (held, 2.0f * left().needleValue) << "infinity keeps the loud part";

    window.click ({ 100, 60 }); // on the left meter
    // The click only sets the request; the next tick consumes it and drops the hold to the needle
    // on the left meter alone.
    EXPECT_TRUE (left().resetRequest);
    e.timerCallback();
    EXPECT_FALSE (left().resetRequest);
    EXPECT_FALSE (right().resetRequest);
    EXPECT_LT (left().holdValue, 0.5f * held);
    EXPECT_NEAR (left().holdValue, left().needleValue, 1.0e-6f);
}

TEST_F (MarlisEditor, HostLrmsChangeSwitchesTheLabelsAtTheNextTick)
{
    start();
    auto& e = open();
    guitest::pumpMessages();
    const int written = notifications.count[0];
    const auto ms = arttest::embeddedImage (arttest::Product::marlis, "marlis_front_ms.png");
    // This LR/MS label area of the front background must match the embedded MS front image after
    // the tick that follows the host change.
    const juce::Rectangle<int> label (100, 142, 100, 25);

    // The host change shows only after a tick, and pumping afterwards leaves the panel unchanged
    // and writes no notification.
    processor->setParameter (marlis::lrmsIndex, 1.0f);
    EXPECT_FALSE (e.frontPanel->lrmsButton->getToggleState());
    e.timerCallback();
    EXPECT_TRUE (e.frontPanel->lrmsButton->getToggleState());
    EXPECT_EQ (guitest::firstDifference (e.frontPanel->background.getClippedImage (label), ms.getClippedImage (label)), "");
    guitest::pumpMessages();
    EXPECT_FALSE (e.frontPanel->changed);
    EXPECT_EQ (notifications.count[0], written) << "the editor only follows the host";
}

TEST_F (MarlisEditor, FineKnobsWriteTheirSettingsByCommand)
{
    start();
    auto& e = open();
    e.backPanel->referenceSlider->setValue (24, juce::sendNotificationSync);
    guitest::pumpMessages();
    // The top reference position 24 stores 0.999984.
    EXPECT_EQ (processor->getSetting (marlis::referenceIndex), 0.999984f);
    EXPECT_EQ (e.backPanel->referenceText, processor->getSettingText (marlis::referenceIndex));

    e.backPanel->integrationSlider->setValue (20, juce::sendNotificationSync);
    e.backPanel->holdTimeSlider->setValue (4, juce::sendNotificationSync);
    guitest::pumpMessages();
    // Integration position 20 stores 20 times float 0.05 widened to double, narrowed back to
    // float; hold position 4 goes through kwo::quantiseHoldKnob the same way.
    EXPECT_EQ (processor->getSetting (marlis::integrationIndex), (float) (20 * (double) 0.05f));
    EXPECT_EQ (processor->getSetting (marlis::holdTimeIndex), kwo::quantiseHoldKnob ((float) (4 * (double) 0.05f)));
}

TEST_F (MarlisEditor, MouseInputReachesTheControlItLandsOn)
{
    start();
    auto& e = open();
    guitest::DesktopWindow window (e);
    guitest::pumpMessages();
    window.click ({ 270, 155 });
    guitest::pumpMessages();

    // REFERENCE: 250 pixels for the whole range in whole steps; with Shift 1000 in quarter steps.
    auto& reference = *e.backPanel->referenceSlider;
    const auto knob = reference.getBounds().getCentre();
    reference.setValue (12, juce::dontSendNotification);
    // A 50 pixel drag is 50 of 250 over a range of 24, giving 4.8, which rounds to 5 and takes 12
    // to 17. With Shift it is 50 of 1000, giving 1.2, which rounds to 1.25 for 13.25; releasing
    // Shift then rounds to 13.
    window.drag (knob, knob - juce::Point<int> (0, 50));
    EXPECT_EQ (reference.getValue(), 17.0);

    reference.setValue (12, juce::dontSendNotification);
    window.move (knob);
    window.setModifiers (juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (reference.getInterval(), 0.25);
    EXPECT_EQ (reference.getMouseDragSensitivity(), 1000);
    window.drag (knob, knob - juce::Point<int> (0, 50), juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (reference.getValue(), 13.25);

    window.move (knob);
    window.setModifiers ({});
    EXPECT_EQ (reference.getValue(), 13.0) << "whole steps again";
    EXPECT_EQ (reference.getMouseDragSensitivity(), 250);
}

TEST_F (MarlisEditor, ASettingChangedInOneEditorReachesTheOtherAtItsNextTick)
{
    start();
    auto& first = open();
    // A second processor and editor. A setting written through the first editor reaches the second
    // only at its tick, not through message pumping.
    auto otherProcessor = std::make_unique<KwoMarlisAudioProcessor>();
    auto other = openEditor<KwoMarlisAudioProcessorEditor> (*otherProcessor);
    other->stopTimer();
    guitest::pumpMessages();

    first.backPanel->referenceSlider->setValue (18, juce::sendNotificationSync);
    guitest::pumpMessages();
    EXPECT_NE (other->backPanel->referenceSlider->getValue(), 18.0);

    other->timerCallback();
    EXPECT_EQ (other->backPanel->referenceSlider->getValue(), 18.0);
    EXPECT_EQ (other->backPanel->referenceText, first.backPanel->referenceText);

    // With the back panel up, the widest texts: their small repaints make the whole picture.
    other->frontPanel->flipToBack = true;
    other->changeListenerCallback (other->frontPanel.get());
    auto& back = *other->backPanel;
    struct Case
    {
        juce::Slider* knob;
        double position;
    };
    // clang-format off
    const Case cases[] = { { first.backPanel->referenceSlider.get(), 0 }, { first.backPanel->referenceSlider.get(), 1 },
                           { first.backPanel->referenceSlider.get(), 24 }, { first.backPanel->integrationSlider.get(), 20 },
                           { first.backPanel->integrationSlider.get(), 0 }, { first.backPanel->holdTimeSlider.get(), 20 },
                           { first.backPanel->holdTimeSlider.get(), 1 } };
    // clang-format on
    for (const auto& c : cases)
    {
        // Each position is set on the first editor. The areas the second editor's back panel asks
        // to repaint during one tick, drawn over the render from before the tick, must equal a
        // full render.
        c.knob->setValue (c.position, juce::sendNotificationSync);
        guitest::pumpMessages();
        const auto before = guitest::render (back);
        const auto asked = guitest::repaintsDuring (back, back, [&] { other->timerCallback(); });
        EXPECT_EQ (guitest::firstDifference (guitest::renderAreas (back, before, asked), guitest::render (back)), "")
            << back.referenceText << " " << back.integrationText << " " << back.holdText << ", repainted " << guitest::describe (asked);
    }
    other.reset();
}

TEST_F (MarlisEditor, RepaintingOnlyTheAskedBandsGivesTheFullPicture)
{
    start();
    auto& e = open();
    auto& panel = *e.frontPanel;
    // A fixed seed makes the 400 steps the same sequence on every run.
    juce::Random random (20261213);
    // The needle and hold levels include negative values and values above 1 up to 5.
    const float levels[] = { -2.0f, -0.05f, 0.0f, 0.3f, 0.49f, 0.5f, 0.8f, 1.0f, 1.09f, 1.1f, 1.3f, 1.44f, 1.5f, 2.0f, 3.0f, 5.0f };
    const auto pick = [&] { return levels[random.nextInt ((int) std::size (levels))]; };

    for (int step = 0; step < 400; ++step)
    {
        const auto before = guitest::render (panel);
        const float mode = (float) random.nextInt (3);
        // The LED value is -1, 0, 1 or 2, each possibly halved, so it can also be -0.5 or 0.5.
        const float led = (float) (random.nextInt (4) - 1) * (random.nextBool() ? 1.0f : 0.5f);
        // Repaint requests are collected for each meter separately and merged, because both meters
        // paint into the same panel.
        const auto asked = guitest::repaintsDuring (left(), panel, [&] {
            left().setValues (pick(), pick(), mode, led);
            left().repaintChanged();
        });
        const auto askedRight = guitest::repaintsDuring (right(), panel, [&] {
            right().setValues (pick(), pick(), mode, led);
            right().repaintChanged();
        });
        auto areas = asked;
        areas.add (askedRight);

        // ASSERT stops at the first step whose merged areas fail to reproduce the full render.
        ASSERT_EQ (guitest::firstDifference (guitest::renderAreas (panel, before, areas), guitest::render (panel)), "")
            << "step " << step << ": " << left().needleValue << " hold " << left().holdValue << " mode " << mode
            << ", repainted " << guitest::describe (areas);
    }
}
} // namespace

KWO_END_LEGACY_API
