#pragma once

#include "FilmStripLooks.h"
#include "MarlismNeedleMeter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace marlism
{
// The one-needle VU window's face: one meter over the panel art, the hold switch and the help
// button. A user action only sets a flag and tells the editor; a click on the title caption at
// the left of the bottom strip asks it to turn the window over.
class FrontPanel : public juce::Component,
                   public juce::ChangeBroadcaster,
                   public juce::Slider::Listener,
                   public juce::Button::Listener
{
public:
    FrontPanel();

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button* button) override;

    // Draws face backlitIndex into the art's meter window.
    void composeFace();

    // Looks come first: the controls that draw with them go before them.
    SliderHoldLook holdLook;
    ButtonHelpLook helpLook;

    juce::Image background; // the face is drawn into it
    const juce::Image faceStrip;
    bool flipToBack = false;
    int backlitIndex = 2;
    bool changed = false;

    std::unique_ptr<COldVuMeter2> meter;
    std::unique_ptr<juce::ToggleButton> helpButton;
    std::unique_ptr<juce::Slider> holdSlider;
    std::unique_ptr<juce::File> manualFile;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrontPanel)
};
} // namespace marlism
