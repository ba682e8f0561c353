/*
 * Checks the stereo meter's front and back panels as drawn and as handled with the mouse. Each
 * test builds a panel and checks where its children sit. Pictures rendered from the panel are
 * compared with the decoded panel art, area by area. Mouse input goes through a real desktop
 * window, so JUCE does its own hit-testing. pumpMessages runs between each input and its checks,
 * so queued notifications and change messages are delivered before the test reads flags, counters
 * and values.
 */
#include "GuiTestSupport.h"
#include "PanelProbes.h"
#include "TempRegistry.h"
#include "TenvarArt.h"
#include "TenvarBackPanel.h"
#include "TenvarFrontPanel.h"
#include "TenvarSettings.h"

#include <gtest/gtest.h>

namespace
{
using guitest::ChangeCounter;
using guitest::CommandRecorder;

// Decodes embedded PNG data, of the given byte length, into an image for pixel comparison with
// rendered panels.
juce::Image decoded (const char* png, int size)
{
    return juce::ImageFileFormat::loadFrom (png, (size_t) size);
}

class TenvarPanels : public ::testing::Test
{
protected:
    TempRegistry registry; // the front panel reads the manual's path
};

TEST_F (TenvarPanels, FrontPanelHoldsItsMetersUnderTheControlsOverTheLeftRightArt)
{
    tenvar::FrontPanel panel;
    // clang-format off
    const juce::Component* const children[] = { panel.meterLeft.get(), panel.meterRight.get(), panel.lrmsButton.get(),
                                                panel.holdSlider.get(), panel.helpButton.get() };
    // Entry i holds the bounds of children[i]. The loop below checks child order, bounds and
    // visibility in one pass, so a reordered child fails as well as a moved one.
    const juce::Rectangle<int> bounds[] = { { 12, 16, 250, 115 }, { 277, 16, 250, 115 }, { 8, 142, 87, 24 },
                                            { 433, 142, 87, 24 }, { 528, 0, 16, 14 } };
    // clang-format on
    ASSERT_EQ (panel.getNumChildComponents(), 5);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (panel.getChildComponent (i), children[i]) << "child " << i;
        EXPECT_EQ (children[i]->getBounds(), bounds[i]) << "child " << i;
        EXPECT_TRUE (children[i]->isVisible());
    }
    EXPECT_EQ (panel.meterRight->centreX - panel.meterLeft->centreX, 1.0f);

    // Outside the meters and controls the panel shows its LEFT/RIGHT art as it stands; so does the
    // caption, where a click turns the panel over.
    const auto lr = decoded (tenvar_art::tenvar_front_lr_png, tenvar_art::tenvar_front_lr_pngSize);
    EXPECT_EQ (panel.background, panel.bgLR);
    const auto drawn = guitest::render (panel);
    // These three areas are the gap below the meters, the caption between the two controls, and
    // the left margin. There, the rendered pixels must equal the decoded art exactly.
    for (const juce::Rectangle<int> area : { juce::Rectangle<int> (0, 131, 540, 11), juce::Rectangle<int> (216, 142, 114, 25),
                                             juce::Rectangle<int> (0, 0, 12, 142) })
        EXPECT_EQ (guitest::firstDifference (drawn.getClippedImage (area), lr.getClippedImage (area)), "") << area.toString();

    ChangeCounter changes;
    panel.addChangeListener (&changes);
    guitest::DesktopWindow window (panel);
    // This point is the caption's top-left corner, (216, 142), the first pixel of the second area
    // checked above.
    window.click ({ 216, 142 });
    guitest::pumpMessages();
    EXPECT_TRUE (panel.flipToBack);
    EXPECT_FALSE (panel.changed);
    // The click must set flipToBack and leave changed false. It must also produce exactly one
    // change notification once the queue is pumped.
    EXPECT_EQ (changes.count, 1);
    panel.removeChangeListener (&changes);
}

TEST_F (TenvarPanels, BackControlsSitOverTheirScalesAndReturnToTheirDoubleClickValues)
{
    // Hosts the panel inside a parent that collects the commands the panel sends, so each
    // double-click can be checked for the command it issues.
    CommandRecorder editor;
    editor.setSize (540, 167);
    tenvar::BackPanel panel;
    editor.addAndMakeVisible (panel);
    ChangeCounter changes;
    panel.addChangeListener (&changes);
    guitest::DesktopWindow window (editor);

    struct Case
    {
        const char* name;
        juce::Slider& control;
        juce::Rectangle<int> bounds;
        double maximum, doubleClickValue;
        int command; // 0: none
    };
    const Case cases[] = {
        { "REFERENCE", *panel.referenceSlider, { 24, 34, 43, 41 }, 24, 12, tenvar::referenceIndex },
        { "INTEGRATION", *panel.integrationSlider, { 136, 33, 43, 41 }, 20, 10, tenvar::integrationIndex },
        { "HOLD", *panel.holdTimeSlider, { 80, 109, 43, 41 }, 20, 10, tenvar::holdTimeIndex },
        { "FALL-BACK", *panel.returnSlider, { 192, 109, 43, 41 }, 20, 10, tenvar::returnIndex },
        { "LED REF", *panel.overRefSlider, { 418, 33, 43, 41 }, 3, 3, 0 },
        { "OVERs", *panel.oversSlider, { 475, 109, 43, 41 }, 9, 2, 0 },
        { "MID ATTEN", *panel.midAttenSlider, { 200, 34, 70, 67 }, 2, 0, 0 },
    };
    // Exactly seven children, one per case, so a knob added without a case fails here.
    ASSERT_EQ (panel.getNumChildComponents(), (int) std::size (cases));
    for (const auto& c : cases)
    {
        EXPECT_EQ (c.control.getBounds(), c.bounds) << c.name;
        EXPECT_EQ (c.control.getMaximum(), c.maximum) << c.name;
        EXPECT_EQ (c.control.getInterval(), 1.0) << c.name;

        // Starts each knob away from its double-click value, so the reset is visible. MID ATTEN
        // goes back to 0, so it starts at 1; every other knob starts at 0.
        c.control.setValue (c.doubleClickValue == 0 ? 1 : 0, juce::dontSendNotification);
        editor.commands.clear();
        panel.changed = false;
        // Clears the recorders per case, so each expectation sees only this double-click.
        changes.count = 0;

        window.doubleClick (c.control.getBounds().getCentre());
        guitest::pumpMessages();
        EXPECT_EQ (c.control.getValue(), c.doubleClickValue) << c.name;
        EXPECT_TRUE (panel.changed) << c.name;
        EXPECT_GE (changes.count, 1) << c.name;
        EXPECT_EQ (editor.commands.size(), c.command != 0 ? 1 : 0) << c.name;
        // For cases with no command, the list is empty and getFirst yields 0, which matches the
        // case's command of 0.
        EXPECT_EQ (editor.commands.getFirst(), c.command) << c.name << ": the index of the knob's setting";
        EXPECT_FALSE (panel.flipToFront) << c.name;
    }
    EXPECT_EQ (panel.overRefSlider->getMouseDragSensitivity(), 120);
    EXPECT_TRUE (panel.getWantsKeyboardFocus());
    panel.removeChangeListener (&changes);
}

TEST_F (TenvarPanels, ReferenceMovesInTenthsWhileShiftIsHeld)
{
    tenvar::BackPanel panel;
    guitest::DesktopWindow window (panel);
    auto& reference = *panel.referenceSlider;
    const auto knob = reference.getBounds().getCentre();

    reference.setValue (12, juce::dontSendNotification);
    window.drag (knob, knob - juce::Point<int> (0, 50));
    // The REFERENCE range is 24, and 250 pixels span it. A 50-pixel drag moves 50 × 24 / 250 =
    // 4.8, which whole steps round to 5: 12 becomes 17.
    EXPECT_EQ (reference.getValue(), 17.0) << "250 pixels for the whole range, in whole steps";

    reference.setValue (12, juce::dontSendNotification);
    // Moves the mouse onto the knob first, since a modifier change is reported to the component
    // under the mouse.
    window.move (knob);
    window.setModifiers (juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (reference.getInterval(), 0.1);
    EXPECT_EQ (reference.getMouseDragSensitivity(), 1000);
    window.drag (knob, knob - juce::Point<int> (0, 5), juce::ModifierKeys::shiftModifier);
    // With shift held, 1000 pixels span the range. A 5-pixel drag gives 5 × 24 / 1000 = 0.12,
    // which tenths round to 0.1: 12 becomes 12.1.
    EXPECT_NEAR (reference.getValue(), 12.1, 1.0e-9);

    window.move (knob);
    window.setModifiers ({});
    // Releasing shift restores the whole-step interval, and 12.1 snaps back to 12.0.
    EXPECT_EQ (reference.getValue(), 12.0) << "whole steps again";
    EXPECT_EQ (reference.getInterval(), 1.0);
    EXPECT_EQ (reference.getMouseDragSensitivity(), 250);

    // The time knobs keep their quarter steps.
    auto& fallBack = *panel.returnSlider;
    // The fall-back knob gets the same shift press, and its interval must stay 0.25.
    window.move (fallBack.getBounds().getCentre());
    window.setModifiers (juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (fallBack.getInterval(), 0.25);
    window.setModifiers ({});
}

TEST_F (TenvarPanels, BackPanelPrintsTheValueTextsUnderTheirKnobs)
{
    tenvar::BackPanel panel;
    const auto blank = guitest::render (panel);
    const juce::Rectangle<int> areas[] = { tenvar::BackPanel::referenceTextArea, tenvar::BackPanel::integrationTextArea,
                                           tenvar::BackPanel::returnTextArea, tenvar::BackPanel::holdTextArea };
    EXPECT_EQ (areas[0], juce::Rectangle<int> (14, 73, 62, 14));
    EXPECT_EQ (areas[1], juce::Rectangle<int> (132, 72, 52, 14));
    EXPECT_EQ (areas[2], juce::Rectangle<int> (187, 147, 52, 14));
    EXPECT_EQ (areas[3], juce::Rectangle<int> (75, 147, 52, 14));

    panel.referenceText = "-12.0dBFS";
    panel.integrationText = "10.5ms";
    panel.returnText = "2.80s";
    panel.holdText = "1.00s";
    const auto printed = guitest::render (panel);

    // differsOnlyIn fails if any of the four areas is unchanged, or if any pixel outside them
    // changed. Each text must therefore land in its own area and nowhere else.
    EXPECT_EQ (guitest::differsOnlyIn (blank, printed, { areas[0], areas[1], areas[2], areas[3] }), "");

    // The version text is there with empty value texts too.
    const auto background = decoded (tenvar_art::tenvar_back_png, tenvar_art::tenvar_back_pngSize);
    const juce::Rectangle<int> version (280, 84, 110, 14);
    // The version area must differ from the bare art even in the blank render, so the version text
    // is drawn whatever the value texts hold.
    EXPECT_NE (guitest::firstDifference (blank.getClippedImage (version), background.getClippedImage (version)), "");
}

TEST_F (TenvarPanels, MidAttenShowsItsStripFramesAtTheSwitchCorner)
{
    tenvar::BackPanel panel;
    const auto strip = decoded (tenvar_art::ppm_mid_atten_switch_png, tenvar_art::ppm_mid_atten_switch_pngSize);
    const juce::Rectangle<int> bounds (200, 34, 70, 67);
    struct Case
    {
        double value;
        int frame;
    };
    // 0 M0, 2 M6, anything else M3.
    for (const auto c : { Case { 0, 0 }, Case { 1, 1 }, Case { 2, 2 }, Case { 0.5, 1 }, Case { 1.5, 1 } })
    {
        // An interval of 0 makes the range continuous, so 0.5 and 1.5 keep their values instead of
        // snapping to a whole step.
        panel.midAttenSlider->setRange (0, 2, 0);
        panel.midAttenSlider->setValue (c.value, juce::dontSendNotification);
        // The strip stacks 70 × 67 frames top to bottom, so frame n starts at y = 67·n; for
        // example, value 2 must match rows 134 to 200.
        EXPECT_EQ (guitest::firstDifference (guitest::render (panel).getClippedImage (bounds), strip.getClippedImage ({ 0, 67 * c.frame, 70, 67 })), "")
            << "value " << c.value;
    }
}
} // namespace
