#pragma once

#include "FilmStripLooks.h"
#include "FineSliders.h"
#include "TenvarControls.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace tenvar
{
// The reverse of the stereo PPM editor: the seven calibration controls with the texts of the four
// time and level knobs. A control action sets a flag and tells the editor (those four knobs also
// post their setting's index as a command); any other click asks to turn back.
class BackPanel : public juce::Component,
                  public juce::Slider::Listener,
                  public juce::ChangeBroadcaster
{
public:
    BackPanel();

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void sliderValueChanged (juce::Slider* slider) override;

    // Where the value texts are printed, under their knobs.
    static const juce::Rectangle<int> referenceTextArea, integrationTextArea, returnTextArea, holdTextArea;

    // Looks come first: the controls that draw with them go before them.
    SliderUniLook timeLook;
    SliderRefLedLook overRefLook;
    SliderOverLedLook oversLook;
    SliderRefLook referenceLook;
    SliderMidAttenLook midAttenLook;

    bool flipToFront = false;
    const juce::Image background;
    juce::String integrationText, referenceText, returnText, holdText;
    bool changed = false;

    std::unique_ptr<mySlider1> referenceSlider;
    std::unique_ptr<mySlider2> integrationSlider;
    std::unique_ptr<mySlider> holdTimeSlider;
    std::unique_ptr<mySlider> returnSlider;
    std::unique_ptr<juce::Slider> overRefSlider;
    std::unique_ptr<juce::Slider> oversSlider;
    std::unique_ptr<juce::Slider> midAttenSlider;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BackPanel)
};
} // namespace tenvar
