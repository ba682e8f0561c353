/*
 * Builds the stereo PPM editor's back panel from its art. Seven sliders go over the panel image,
 * and the panel listens to each one. The value texts of four knobs are printed in fixed
 * rectangles. commandOf maps those four knobs to their settings' indices and gives 0 for the other
 * sliders.
 */
#include "TenvarBackPanel.h"

#include "PanelArt.h"
#include "TenvarArt.h"
#include "TenvarSettings.h"

namespace tenvar
{
// Each text area starts near its knob's lower edge. For example, the reference knob ends at 34 +
// 41 = 75 and its text starts at y 73; the hold knob ends at 109 + 41 = 150 and its text starts at
// 147.
const juce::Rectangle<int> BackPanel::referenceTextArea { 14, 73, 62, 14 };
const juce::Rectangle<int> BackPanel::integrationTextArea { 132, 72, 52, 14 };
const juce::Rectangle<int> BackPanel::returnTextArea { 187, 147, 52, 14 };
const juce::Rectangle<int> BackPanel::holdTextArea { 75, 147, 52, 14 };

BackPanel::BackPanel()
    : kwo::StereoBackPanel (kwo::decodeArt (tenvar_art::tenvar_back_png, tenvar_art::tenvar_back_pngSize), { 280, 84, 110, 14 }),
      timeLook (tenvar_art::knob_png, tenvar_art::knob_pngSize),
      overRefLook (tenvar_art::knob_png, tenvar_art::knob_pngSize),
      oversLook (tenvar_art::knob_png, tenvar_art::knob_pngSize),
      referenceLook (tenvar_art::knob_png, tenvar_art::knob_pngSize),
      midAttenLook (tenvar_art::ppm_mid_atten_switch_png, tenvar_art::ppm_mid_atten_switch_pngSize)
{
    setWantsKeyboardFocus (true);

    referenceSlider = kwo::makePanelKnob<mySlider1> ({ 24, 34, 43, 41 }, 24.0, referenceLook, 12.0);
    integrationSlider = kwo::makePanelKnob<mySlider2> ({ 136, 33, 43, 41 }, 20.0, timeLook, 10.0);
    holdTimeSlider = kwo::makePanelKnob<mySlider> ({ 80, 109, 43, 41 }, 20.0, timeLook, 10.0);
    returnSlider = kwo::makePanelKnob<mySlider> ({ 192, 109, 43, 41 }, 20.0, timeLook, 10.0);
    // The 3 and the 9 are the step counts that overRefFor and overCountFor quantise to: four
    // threshold choices, and counts of 1 to 10.
    overRefSlider = kwo::makePanelKnob<juce::Slider> ({ 418, 33, 43, 41 }, 3.0, overRefLook, 3.0);
    oversSlider = kwo::makePanelKnob<juce::Slider> ({ 475, 109, 43, 41 }, 9.0, oversLook, 2.0);
    midAttenSlider = std::make_unique<juce::Slider>();
    // This is a linear slider drawn from the switch strip, so it is set up directly rather than
    // made as a knob.
    kwo::setUpPanelSlider (*midAttenSlider, juce::Slider::LinearHorizontal, { 200, 34, 70, 67 }, 2.0, midAttenLook, 0.0);

    // The casts give the initializer list a single element type, because the slider members have
    // different classes.
    for (auto* slider : { static_cast<juce::Slider*> (referenceSlider.get()), static_cast<juce::Slider*> (integrationSlider.get()),
                          static_cast<juce::Slider*> (holdTimeSlider.get()), static_cast<juce::Slider*> (returnSlider.get()),
                          overRefSlider.get(), oversSlider.get(), midAttenSlider.get() })
    {
        addAndMakeVisible (slider);
        slider->addListener (this);
    }

    // Stores each fine-adjust knob's sensitivity as it was set up, as its normal one.
    for (auto* fine : { static_cast<FineAdjustSlider*> (referenceSlider.get()), static_cast<FineAdjustSlider*> (integrationSlider.get()),
                        static_cast<FineAdjustSlider*> (holdTimeSlider.get()), static_cast<FineAdjustSlider*> (returnSlider.get()) })
        fine->normalDragSensitivity = fine->getMouseDragSensitivity();
    // In JUCE this is the drag distance for the full range, so a full sweep needs less than half
    // the drag. For example, 250 pixels become 120, and the int cast truncates.
    overRefSlider->setMouseDragSensitivity ((int) (overRefSlider->getMouseDragSensitivity() * 0.48));
}

void BackPanel::paint (juce::Graphics& g)
{
    paintWithTexts (g, { { referenceText, referenceTextArea },
                         { integrationText, integrationTextArea },
                         { returnText, returnTextArea },
                         { holdText, holdTextArea } });
}

// Returns 0 for the over reference, overs and mid atten sliders, and for any other slider.
int BackPanel::commandOf (const juce::Slider* slider) const
{
    if (slider == referenceSlider.get()) return referenceIndex;
    if (slider == returnSlider.get()) return returnIndex;
    if (slider == holdTimeSlider.get()) return holdTimeIndex;
    if (slider == integrationSlider.get()) return integrationIndex;
    return 0;
}
} // namespace tenvar
