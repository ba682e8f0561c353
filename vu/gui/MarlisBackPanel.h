#pragma once

#include "FilmStripLooks.h"
#include "FineSliders.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace marlis
{
// The reverse of the stereo VU editor: the eight calibration controls with the texts of the
// three fine-adjust knobs. A control action sets a flag and tells the editor (the fine-adjust
// knobs also post their setting's index as a command); any other click asks to turn back.
class BackPanel : public juce::Component,
                  public juce::Slider::Listener,
                  public juce::ChangeBroadcaster,
                  public juce::Button::Listener
{
public:
    BackPanel();

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void sliderValueChanged (juce::Slider* slider) override;
    void buttonClicked (juce::Button*) override;

    // Areas of the value texts under the REFERENCE, INTEGRATION and HOLD knobs.
    static const juce::Rectangle<int> referenceTextArea, integrationTextArea, holdTextArea;

    // Looks come first: the controls that draw with them go before them.
    Slider1Look backlitLook;
    ButtonLook vuTypeLook;
    SliderMidAttenLook midAttenLook;
    SliderRefLook referenceLook;
    SliderUniLook timeLook;
    SliderRefLedLook overRefLook;
    SliderOverLedLook oversLook;

    bool flipToFront = false;
    const juce::Image background;
    bool changed = false;
    juce::String integrationText, referenceText, holdText;

    std::unique_ptr<juce::Slider> backlitSlider;
    std::unique_ptr<mySlider> integrationSlider;
    std::unique_ptr<mySlider1> referenceSlider;
    std::unique_ptr<juce::ToggleButton> vuTypeButton;
    std::unique_ptr<juce::Slider> midAttenSlider;
    std::unique_ptr<myholdSlider> holdTimeSlider;
    std::unique_ptr<juce::Slider> overRefSlider;
    std::unique_ptr<juce::Slider> oversSlider;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BackPanel)
};
} // namespace marlis
