#pragma once

#include "FilmStripLooks.h"
#include "FineSliders.h"
#include "StereoBackPanel.h"
#include "TenvarControls.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace tenvar
{
// The reverse of the stereo PPM editor: the seven calibration controls with the texts of the four
// time and level knobs. A control action sets a flag and tells the editor (those four knobs also
// post their setting's index as a command); any other click asks to turn back.
class BackPanel : public kwo::StereoBackPanel
{
public:
    BackPanel();

    void paint (juce::Graphics& g) override;

    // Where the value texts are printed, under their knobs.
    static const juce::Rectangle<int> referenceTextArea, integrationTextArea, returnTextArea, holdTextArea;

    // Looks come first: the controls that draw with them go before them.
    SliderUniLook timeLook;
    SliderRefLedLook overRefLook;
    SliderOverLedLook oversLook;
    SliderRefLook referenceLook;
    SliderMidAttenLook midAttenLook;

    juce::String integrationText, referenceText, returnText, holdText;

    std::unique_ptr<mySlider1> referenceSlider;
    std::unique_ptr<mySlider2> integrationSlider;
    std::unique_ptr<mySlider> holdTimeSlider;
    std::unique_ptr<mySlider> returnSlider;
    std::unique_ptr<juce::Slider> overRefSlider;
    std::unique_ptr<juce::Slider> oversSlider;
    std::unique_ptr<juce::Slider> midAttenSlider;

protected:
    int commandOf (const juce::Slider* slider) const override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BackPanel)
};
} // namespace tenvar
