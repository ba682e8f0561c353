/*
 * Renders sliders and buttons through each film-strip look and compares the result pixel for pixel
 * with the strip frame that the look's rule should pick, copied unscaled to the top-left corner.
 * Knob cases pair a range, interval and value with the expected frame index or noFrame, and the
 * switch and button cases do the same for their own strips. The VU type switch is instead compared
 * with its frame scaled up to the button. Every control has its look removed before the test moves
 * on.
 */
#include "FilmStripLooks.h"
#include "GuiTestSupport.h"
#include "MarlisArt.h"

#include <gtest/gtest.h>

namespace
{
using kwo::strip::FrameSize;

// Where a drawn control differs from the strip's frame copied pixel for pixel to its corner
// (nothing at all when frame is noFrame): "" when it shows exactly that.
juce::String differenceFromFrame (const juce::Image& drawn, const juce::Image& strip, int frame, FrameSize size)
{
    // Every drawn pixel is checked: inside the frame's width and height it must equal strip row
    // frame * size.height + y, and everywhere else it must be transparent black. For frame 25 of
    // the 43 by 41 knob strip, drawn pixel (3, 2) is compared with strip pixel (3, 1027).
    for (int y = 0; y < drawn.getHeight(); ++y)
        for (int x = 0; x < drawn.getWidth(); ++x)
        {
            // The bounds check means a frame index past the end of the strip expects transparency,
            // rather than reading outside the image.
            const bool inFrame = frame != kwo::strip::noFrame && x < size.width && y < size.height
                              && strip.getBounds().contains (x, frame * size.height + y);
            const auto expected = inFrame ? strip.getPixelAt (x, frame * size.height + y) : juce::Colours::transparentBlack;
            if (drawn.getPixelAt (x, y) != expected)
                return "pixel (" + juce::String (x) + ", " + juce::String (y) + ") " + drawn.getPixelAt (x, y).toDisplayString (true)
                     + ", frame " + juce::String (frame) + " has " + expected.toDisplayString (true);
        }
    // An empty string means no pixel differed, which is what each EXPECT_EQ compares against.
    return {};
}

// look is a factory so each case gets a fresh look. The slider range runs from 0 to maximum in
// steps of interval, and frame is the index expected at value.
struct KnobCase
{
    const char* name;
    std::function<std::unique_ptr<KnobLook>()> look;
    double maximum, interval, value;
    int frame;
};

KnobCase knob (const char* name, double maximum, double interval, double value, int frame, std::function<std::unique_ptr<KnobLook>()> look)
{
    return { name, std::move (look), maximum, interval, value, frame };
}

template <typename Look>
std::function<std::unique_ptr<KnobLook>()> knobLook()
{
    // Every knob look is built from the same embedded knob image.
    return [] { return std::make_unique<Look> (marlis_art::knob_png, marlis_art::knob_pngSize); };
}

TEST (FilmStripLooks, KnobsCopyTheFrameTheirRulePicksOrNothing)
{
    const FrameSize knobFrame { 43, 41 };
    // The reference and time cases fit frame = value / maximum * 50 rounded down: 23.75 of 24
    // gives 49.48, so frame 49, and 0.25 gives 0.52, so frame 0. Every case with interval 0
    // expects noFrame, so a value off any step draws nothing.
    std::vector<KnobCase> cases = {
        knob ("reference 0.25", 24, 0.25, 0.25, 0, knobLook<SliderRefLook>()),
        knob ("reference 12", 24, 1, 12, 25, knobLook<SliderRefLook>()),
        knob ("reference 23.75", 24, 0.25, 23.75, 49, knobLook<SliderRefLook>()),
        knob ("reference 24", 24, 1, 24, 50, knobLook<SliderRefLook>()),
        knob ("time 0", 20, 1, 0, 0, knobLook<SliderUniLook>()),
        knob ("time 10", 20, 1, 10, 25, knobLook<SliderUniLook>()),
        knob ("time at its maximum", 20, 1, 20, 50, knobLook<SliderUniLook>()),
        knob ("backlit 2.5", 4, 0, 2.5, kwo::strip::noFrame, knobLook<Slider1Look>()),
        knob ("over reference 0.5 of 3", 3, 0, 0.5, kwo::strip::noFrame, knobLook<SliderRefLedLook>()),
        knob ("overs p 0.05", 9, 0, 0.45, kwo::strip::noFrame, knobLook<SliderOverLedLook>()),
    };
    // Whole backlit positions 0 to 4 map to frames 15, 20, 25, 30 and 35.
    for (int position = 0; position <= 4; ++position)
        cases.push_back (knob ("backlit", 4, 1, position, 15 + 5 * position, knobLook<Slider1Look>()));
    // The expected frames for the LED knobs are unevenly spaced, so they are listed per whole
    // position instead of computed.
    const int overRefFrames[] = { 6, 19, 32, 44 };
    for (int position = 0; position <= 3; ++position)
        cases.push_back (knob ("over reference", 3, 1, position, overRefFrames[position], knobLook<SliderRefLedLook>()));
    const int oversFrames[] = { 2, 8, 12, 18, 23, 28, 33, 37, 42, 48 };
    for (int position = 0; position <= 9; ++position)
        cases.push_back (knob ("overs", 9, 1, position, oversFrames[position], knobLook<SliderOverLedLook>()));

    // setValue with dontSendNotification only positions the slider; render then paints it at its
    // 43 by 41 bounds with the case's look.
    for (const auto& c : cases)
    {
        auto look = c.look();
        juce::Slider slider (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox);
        slider.setBounds (0, 0, knobFrame.width, knobFrame.height);
        slider.setRange (0, c.maximum, c.interval);
        slider.setValue (c.value, juce::dontSendNotification);
        slider.setLookAndFeel (look.get());

        EXPECT_EQ (differenceFromFrame (guitest::render (slider), look->strip, c.frame, knobFrame), "") << c.name << " at " << c.value;
        slider.setLookAndFeel (nullptr);
    }
}

TEST (FilmStripLooks, SwitchesCopyTheirFrameToTheSwitchCorner)
{
    SliderHoldLook hold (marlis_art::hold_switch_png, marlis_art::hold_switch_pngSize);
    SliderMidAttenLook midAtten (marlis_art::vu_mid_atten_switch_png, marlis_art::vu_mid_atten_switch_pngSize);
    struct Case
    {
        // The look is held by reference; hold and midAtten outlive every case.
        FilmStripLook& look;
        FrameSize frame;
        double value;
        int expectedFrame;
    };
    const Case cases[] = {
        { hold, kwo::strip::holdSwitch, 0, 0 },
        { hold, kwo::strip::holdSwitch, 2, 1 },
        { hold, kwo::strip::holdSwitch, 1, 2 },
        { hold, kwo::strip::holdSwitch, 1.5, 2 },
        { midAtten, kwo::strip::vuMidAttenSwitch, 0, 0 },
        { midAtten, kwo::strip::vuMidAttenSwitch, 1, 1 },
        { midAtten, kwo::strip::vuMidAttenSwitch, 0.5, 1 },
        { midAtten, kwo::strip::vuMidAttenSwitch, 2, 2 },
    };
    for (const auto& c : cases)
    {
        juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
        slider.setBounds (0, 0, c.frame.width, c.frame.height);
        slider.setRange (0, 2, 0);
        slider.setValue (c.value, juce::dontSendNotification);
        slider.setLookAndFeel (&c.look);

        EXPECT_EQ (differenceFromFrame (guitest::render (slider), c.look.strip, c.expectedFrame, c.frame), "")
            << c.frame.height << " high strip at " << c.value;
        slider.setLookAndFeel (nullptr);
    }
}

TEST (FilmStripLooks, ButtonsShowTheirStateFrame)
{
    ButtonLook1 lrms (marlis_art::lrms_switch_png, marlis_art::lrms_switch_pngSize);
    ButtonHelpLook help (marlis_art::help_button_png, marlis_art::help_button_pngSize);
    juce::ToggleButton button;

    // One button is reused with both looks. After each render, the look's toggleState must follow
    // the button, 1 when on and 0 when off.
    button.setLookAndFeel (&lrms);
    button.setBounds (0, 0, 87, 24);
    for (const bool on : { false, true })
    {
        button.setToggleState (on, juce::dontSendNotification);
        EXPECT_EQ (differenceFromFrame (guitest::render (button), lrms.strip, on ? 1 : 0, kwo::strip::lrmsSwitch), "")
            << "LR/MS " << (on ? "on" : "off");
        EXPECT_EQ (lrms.toggleState, on ? 1 : 0);
    }

    // The help button's frame sits at its corner whatever its size; it lights while the mouse is over it.
    button.setLookAndFeel (&help);
    button.setBounds (0, 0, 16, 14);
    for (const bool over : { false, true })
    {
        // setState sets the hover state directly, without a real mouse.
        button.setState (over ? juce::Button::buttonOver : juce::Button::buttonNormal);
        EXPECT_EQ (differenceFromFrame (guitest::render (button), help.strip, over ? 1 : 0, kwo::strip::helpButton), "")
            << "help, mouse " << (over ? "over" : "away");
    }
    button.setLookAndFeel (nullptr);
}

TEST (FilmStripLooks, VuTypeSwitchStretchesItsFrameToTheButton)
{
    ButtonLook vuType (marlis_art::vu_type_switch_png, marlis_art::vu_type_switch_pngSize);
    juce::ToggleButton button;
    button.setLookAndFeel (&vuType);
    button.setBounds (0, 0, 130, 82);
    button.setToggleState (true, juce::dontSendNotification);

    // The expected image is frame 1 (65 by 41 at row 41) drawn at twice its size into 130 by 82,
    // so the look is held to the scaling that drawImage gives.
    juce::Image expected (juce::Image::ARGB, 130, 82, true);
    {
        juce::Graphics g (expected);
        g.drawImage (vuType.strip.getClippedImage ({ 0, 41, 65, 41 }), 0, 0, 130, 82, 0, 0, 65, 41);
    }
    EXPECT_EQ (guitest::firstDifference (guitest::render (button), expected), "");
    EXPECT_EQ (vuType.toggleState, 1);
    button.setLookAndFeel (nullptr);
}
} // namespace
