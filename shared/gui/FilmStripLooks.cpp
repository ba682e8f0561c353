/*
 * Draws the panels' controls by copying one frame out of a vertical film strip that each look
 * decodes once, when it is constructed. Every draw override works out a frame index from the
 * control's state and passes it to the shared drawFrame, with a frame size and a destination. That
 * state is the toggle state, the hover flag, the slider's value or its proportion along the range.
 * The knob looks differ only in the frame rule they hand to KnobLook.
 */
#include "FilmStripLooks.h"

#include "KnobFrames.h"
#include "PanelArt.h"

namespace
{
constexpr kwo::strip::FrameSize knobFrame { kwo::knob::frameWidth, kwo::knob::frameHeight };
}

FilmStripLook::FilmStripLook (const char* png, int pngSize)
    : strip (kwo::decodeArt (png, pngSize))
{
}

void FilmStripLook::drawFrame (juce::Graphics& g, int frame, kwo::strip::FrameSize size, juce::Rectangle<int> dest) const
{
    // Opacity is set to full before the noFrame check, so the frame copies opaque whatever opacity
    // the context carries.
    g.setOpacity (1.0f);
    if (frame == kwo::strip::noFrame)
        return;

    // Frames are stacked one below another: frame 3 of a 40-pixel-high strip starts at row 3 x 40
    // = 120. The product is taken in double before it is truncated.
    const int sourceY = (int) (frame * (double) size.height);
    g.drawImage (strip, dest.getX(), dest.getY(), dest.getWidth(), dest.getHeight(), 0, sourceY, size.width, size.height, false);
}

void ButtonHelpLook::drawToggleButton (juce::Graphics& g, juce::ToggleButton&, bool highlighted, bool)
{
    // The help frame follows the hover flag, not the toggle state, and is drawn unstretched at the
    // button's top-left corner.
    drawFrame (g, kwo::strip::toggleFrame (highlighted), kwo::strip::helpButton,
               { kwo::strip::helpButton.width, kwo::strip::helpButton.height });
}

void ButtonLook::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    // The frame index is kept in the public toggleState as the last frame drawn.
    toggleState = kwo::strip::toggleFrame (button.getToggleState());
    drawFrame (g, toggleState, kwo::strip::vuTypeSwitch, button.getLocalBounds());
}

void ButtonLook1::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    toggleState = kwo::strip::toggleFrame (button.getToggleState());
    drawFrame (g, toggleState, kwo::strip::lrmsSwitch, { kwo::strip::lrmsSwitch.width, kwo::strip::lrmsSwitch.height });
}

// JUCE 7 insets a horizontal slider's area by its thumb radius; the switch art fills the whole
// control, so the frame goes to the control's own corner.
void SliderHoldLook::drawLinearSlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                       juce::Slider::SliderStyle, juce::Slider& slider)
{
    drawFrame (g, kwo::strip::holdSwitchFrame (slider.getValue()), kwo::strip::holdSwitch,
               { kwo::strip::holdSwitch.width, kwo::strip::holdSwitch.height });
}

SliderMidAttenLook::SliderMidAttenLook (const char* png, int pngSize, kwo::strip::FrameSize size)
    : FilmStripLook (png, pngSize), frameSize (size)
{
}

void SliderMidAttenLook::drawLinearSlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                           juce::Slider::SliderStyle, juce::Slider& slider)
{
    drawFrame (g, kwo::strip::midAttenFrame (slider.getValue()), frameSize, { frameSize.width, frameSize.height });
}

KnobLook::KnobLook (const char* png, int pngSize, FrameRule rule)
    : FilmStripLook (png, pngSize), frameFor (rule)
{
}

void KnobLook::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float, float,
                                 juce::Slider& slider)
{
    // The destination is the area JUCE's rotary drawing passes in, so the frame is scaled to the
    // slider's layout.
    drawFrame (g, frameFor (slider, sliderPos), knobFrame, { x, y, width, height });
}

Slider1Look::Slider1Look (const char* png, int pngSize)
    : KnobLook (png, pngSize, [] (const juce::Slider& s, float) { return kwo::knob::backlitFrame (s.getValue()); })
{
}

SliderRefLook::SliderRefLook (const char* png, int pngSize)
    : KnobLook (png, pngSize, [] (const juce::Slider& s, float) { return kwo::knob::referenceFrame (s.getValue()); })
{
}

SliderUniLook::SliderUniLook (const char* png, int pngSize)
    : KnobLook (png, pngSize, [] (const juce::Slider& s, float) { return kwo::knob::timeFrame (s.getValue(), s.getMaximum()); })
{
}

// The LED looks pass JUCE's 0..1 proportion along the range to their rules, not the slider's
// value.
SliderRefLedLook::SliderRefLedLook (const char* png, int pngSize)
    : KnobLook (png, pngSize, [] (const juce::Slider&, float p) { return kwo::knob::overRefFrame (p); })
{
}

SliderOverLedLook::SliderOverLedLook (const char* png, int pngSize)
    : KnobLook (png, pngSize, [] (const juce::Slider&, float p) { return kwo::knob::oversFrame (p); })
{
}
