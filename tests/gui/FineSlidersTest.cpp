/*
 * Drives the fine knobs with real mouse input in a desktop window. The tests check that Shift
 * switches a knob to quarter steps over a drag four times as long, and that letting go of Shift
 * rounds the value back to a whole step without notifying listeners. Each case builds a fresh
 * knob, so no drag or modifier state carries over.
 */
#include "FineSliders.h"
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct ValueChanges : juce::Slider::Listener
{
    void sliderValueChanged (juce::Slider*) override { ++count; }
    int count = 0;
};

// A knob as a back panel sets it up, on the desktop for real mouse input.
template <typename Knob>
struct KnobOnDesktop
{
    KnobOnDesktop()
    {
        knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        knob.setSize (43, 41);
        // The range keeps the knob class's own maximum and sets whole steps; normalDragSensitivity
        // is taken from the knob's sensitivity without modifiers.
        knob.setRange (0.0, knob.getMaximum(), 1.0);
        knob.normalDragSensitivity = knob.getMouseDragSensitivity();
        knob.addListener (&changes);
    }

    Knob knob;
    ValueChanges changes;
    guitest::DesktopWindow window { knob };
    const juce::Point<int> centre { 21, 20 };
};

TEST (FineSliders, ShiftGivesQuarterStepsOverAFourTimesLongerDrag)
{
    struct Case
    {
        juce::ModifierKeys modifiers;
        int pixels;
        double value;
    };
    // Without Shift, 250 pixels span 0 to 20, so 13 pixels give 1.04 and round to 1. With Shift,
    // 1000 pixels span the range, so 13 pixels give 0.26 and round to 0.25, and 63 pixels give
    // 1.26 and round to 1.25.
    const Case cases[] = {
        { {}, 250, 20.0 },
        { {}, 125, 10.0 },
        { {}, 13, 1.0 },
        { juce::ModifierKeys::shiftModifier, 1000, 20.0 },
        { juce::ModifierKeys::shiftModifier, 500, 10.0 },
        { juce::ModifierKeys::shiftModifier, 13, 0.25 },
        { juce::ModifierKeys::shiftModifier, 63, 1.25 },
    };
    for (const auto& c : cases)
    {
        KnobOnDesktop<mySlider> k;
        k.knob.setValue (0.0, juce::dontSendNotification);
        k.window.move (k.centre);
        // The modifiers are delivered before the drag starts, so the sensitivity has already
        // switched when the next line checks it.
        k.window.setModifiers (c.modifiers);
        EXPECT_EQ (k.knob.getMouseDragSensitivity(), c.modifiers.isShiftDown() ? 1000 : 250);
        k.window.drag (k.centre, k.centre - juce::Point<int> (0, c.pixels), c.modifiers);
        EXPECT_EQ (k.knob.getValue(), c.value) << c.pixels << " pixels, shift " << c.modifiers.isShiftDown();
    }
}

TEST (FineSliders, ReleasingShiftSnapsToAWholeStepWithoutTellingTheListeners)
{
    KnobOnDesktop<mySlider1> k;
    k.window.move (k.centre);
    k.window.setModifiers (juce::ModifierKeys::shiftModifier);
    // 7.25 is kept only because Shift has already put the knob into quarter steps.
    k.knob.setValue (7.25, juce::dontSendNotification);
    ASSERT_EQ (k.knob.getValue(), 7.25);

    // Other modifiers re-apply what Shift says; the same range again moves nothing.
    k.window.setModifiers (juce::ModifierKeys::shiftModifier | juce::ModifierKeys::ctrlModifier);
    EXPECT_EQ (k.knob.getValue(), 7.25);
    EXPECT_EQ (k.knob.getInterval(), 0.25);

    k.window.setModifiers (juce::ModifierKeys::ctrlModifier);
    // Dropping Shift rounds 7.25 down to 7 and restores whole steps and 250 pixels, while the
    // maximum of 24 stays.
    EXPECT_EQ (k.knob.getValue(), 7.0);
    EXPECT_EQ (k.knob.getInterval(), 1.0);
    EXPECT_EQ (k.knob.getMouseDragSensitivity(), 250);
    EXPECT_EQ (k.knob.getMaximum(), 24.0);

    k.window.setModifiers (juce::ModifierKeys::altModifier);
    guitest::pumpMessages();
    // The count is still zero after pumping messages, so neither the snap nor the modifier changes
    // sent a notification, synchronous or asynchronous.
    EXPECT_EQ (k.changes.count, 0);
}
} // namespace
