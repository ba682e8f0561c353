#pragma once

#include "SwitchFrames.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The looks of the panels' knobs, switches and buttons. Each holds its own decoded film strip
// and draws a control by copying the one frame that matches the control's state; every other
// part of a control is JUCE's default look.

// A look drawing from one film strip. A strip that fails to decode is an invalid image, which
// draws nothing.
class FilmStripLook : public juce::LookAndFeel_V4, public juce::DeletedAtShutdown
{
public:
    FilmStripLook (const char* png, int pngSize);

    const juce::Image strip;

protected:
    // Copies frame n (rows n x frame height onwards) into dest; nothing for noFrame.
    void drawFrame (juce::Graphics& g, int frame, kwo::strip::FrameSize size, juce::Rectangle<int> dest) const;
};

// The help button: its question mark lights while the mouse is over it.
class ButtonHelpLook : public FilmStripLook
{
public:
    using FilmStripLook::FilmStripLook;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
};

// The VU TYPE switch, its frame stretched to the button.
class ButtonLook : public FilmStripLook
{
public:
    using FilmStripLook::FilmStripLook;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    int toggleState = 0;
};

// The LR/MS switch.
class ButtonLook1 : public FilmStripLook
{
public:
    using FilmStripLook::FilmStripLook;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    int toggleState = 0;
};

// The three-position hold switch: 0 Off, 1 Infinity, 2 On.
class SliderHoldLook : public FilmStripLook
{
public:
    using FilmStripLook::FilmStripLook;
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
};

// The MID ATTEN switch: M0, M3, M6, drawn at the switch's own corner.
class SliderMidAttenLook : public FilmStripLook
{
public:
    SliderMidAttenLook (const char* png, int pngSize, kwo::strip::FrameSize frameSize = kwo::strip::vuMidAttenSwitch);
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

private:
    const kwo::strip::FrameSize frameSize;
};

// Knobs: each draws the knob frame its rule picks into the area JUCE gives it, or nothing
// between the positions it knows.
class KnobLook : public FilmStripLook
{
public:
    using FrameRule = int (*) (const juce::Slider& slider, float proportion);

    KnobLook (const char* png, int pngSize, FrameRule rule);
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float startAngle,
                           float endAngle, juce::Slider&) override;

private:
    const FrameRule frameFor;
};

// BACKLIT, five positions.
class Slider1Look : public KnobLook
{
public:
    Slider1Look (const char* png, int pngSize);
};

// REFERENCE, 0..24 in whole or fine steps.
class SliderRefLook : public KnobLook
{
public:
    SliderRefLook (const char* png, int pngSize);
};

// The continuous time knobs, over their whole range.
class SliderUniLook : public KnobLook
{
public:
    SliderUniLook (const char* png, int pngSize);
};

// LED REF, four positions.
class SliderRefLedLook : public KnobLook
{
public:
    SliderRefLedLook (const char* png, int pngSize);
};

// OVERs, ten positions.
class SliderOverLedLook : public KnobLook
{
public:
    SliderOverLedLook (const char* png, int pngSize);
};
