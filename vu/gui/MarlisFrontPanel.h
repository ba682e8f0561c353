#pragma once

#include "FilmStripLooks.h"
#include "MarlisNeedleMeter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace marlis
{
// The face of the stereo VU editor: two needle meters over the panel art, the LR/MS switch, the
// hold switch and the help button. A user action only sets a flag and tells the editor; a click
// in the caption between the meters asks it to turn the panel over.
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

    // The painted background: the label variant (LEFT/RIGHT or MID/SIDE) with face backlitIndex
    // drawn into both meter windows.
    void composeBackground (bool midSide);

    // Looks come first: the controls that draw with them go before them.
    SliderHoldLook holdLook;
    ButtonHelpLook helpLook;
    ButtonLook1 lrmsLook;

    juce::Image background;
    juce::Image bgLR, bgMS; // the composed faces are drawn into these
    const juce::Image faceStrip;
    juce::String integrationText, referenceText;
    bool flipToBack = false;
    int backlitIndex = 2;
    bool changed = false;

    std::unique_ptr<COldVuMeter2> meterLeft, meterRight;
    std::unique_ptr<juce::ToggleButton> lrmsButton;
    std::unique_ptr<juce::Slider> holdSlider;
    std::unique_ptr<juce::ToggleButton> helpButton;
    std::unique_ptr<juce::File> manualFile;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrontPanel)
};
} // namespace marlis
