#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Knobs that step in whole units and, while Shift is held, in fine steps over a four times
// longer drag.
class FineAdjustSlider : public juce::Slider
{
public:
    FineAdjustSlider (double maximum, double fineInterval);

    // Any modifier change re-applies the mode Shift gives; returning to whole steps snaps the
    // value without telling the listeners.
    void modifierKeysChanged (const juce::ModifierKeys& modifiers) override;

    // The full-range drag distance in pixels that the panel left the knob with.
    int normalDragSensitivity;

private:
    const double maximum, fineInterval;
};

// The 0..20 time knobs, in quarter steps while Shift is held.
class mySlider : public FineAdjustSlider
{
public:
    mySlider() : FineAdjustSlider (20.0, 0.25) {}
};

// The VU REFERENCE knob, 0..24 in quarter steps while Shift is held.
class mySlider1 : public FineAdjustSlider
{
public:
    mySlider1() : FineAdjustSlider (24.0, 0.25) {}
};

using myholdSlider = mySlider;
using mySlider2 = mySlider;
