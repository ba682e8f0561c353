/*
 * Builds the stereo back from decoded art and a text area handed to the base, then creates eight
 * controls, each drawn with its own look. The panel listens to every control. The three
 * fine-adjust knobs record their starting drag sensitivity, and two plain knobs get shorter drags.
 * Paint draws the art with the three value texts. commandOf maps a fine-adjust knob to its
 * setting's index, and any button click is passed on as a change.
 */
#include "MarlisBackPanel.h"

#include "MarlisArt.h"
#include "MarlisSettings.h"
#include "PanelArt.h"

namespace marlis
{
// These are fixed in panel pixels and sit just under the REFERENCE, INTEGRATION and HOLD knobs
// placed below.
const juce::Rectangle<int> BackPanel::referenceTextArea { 14, 73, 62, 14 };
const juce::Rectangle<int> BackPanel::integrationTextArea { 100, 72, 52, 14 };
const juce::Rectangle<int> BackPanel::holdTextArea { 59, 147, 52, 14 };

BackPanel::BackPanel()
    : kwo::StereoBackPanel (kwo::decodeArt (marlis_art::marlis_back_png, marlis_art::marlis_back_pngSize), { 290, 84, 110, 14 }),
      backlitLook (marlis_art::knob_png, marlis_art::knob_pngSize),
      vuTypeLook (marlis_art::vu_type_switch_png, marlis_art::vu_type_switch_pngSize),
      midAttenLook (marlis_art::vu_mid_atten_switch_png, marlis_art::vu_mid_atten_switch_pngSize),
      referenceLook (marlis_art::knob_png, marlis_art::knob_pngSize),
      timeLook (marlis_art::knob_png, marlis_art::knob_pngSize),
      overRefLook (marlis_art::knob_png, marlis_art::knob_pngSize),
      oversLook (marlis_art::knob_png, marlis_art::knob_pngSize)
{
    backlitSlider = kwo::makePanelKnob<juce::Slider> ({ 195, 33, 43, 41 }, 4.0, backlitLook, 2.0);
    integrationSlider = kwo::makePanelKnob<mySlider> ({ 105, 33, 43, 41 }, 20.0, timeLook, 10.0);
    referenceSlider = kwo::makePanelKnob<mySlider1> ({ 24, 34, 43, 41 }, 24.0, referenceLook, 12.0);

    vuTypeButton = std::make_unique<juce::ToggleButton>();
    vuTypeButton->setClickingTogglesState (true);
    vuTypeButton->setBounds (140, 125, 65, 41);
    vuTypeButton->setLookAndFeel (&vuTypeLook);

    midAttenSlider = std::make_unique<juce::Slider>();
    kwo::setUpPanelSlider (*midAttenSlider, juce::Slider::LinearHorizontal, { 215, 125, 70, 41 }, 2.0, midAttenLook, 0.0);
    holdTimeSlider = kwo::makePanelKnob<myholdSlider> ({ 64, 108, 43, 41 }, 20.0, timeLook, 10.0);
    overRefSlider = kwo::makePanelKnob<juce::Slider> ({ 434, 33, 43, 41 }, 3.0, overRefLook, 3.0);
    oversSlider = kwo::makePanelKnob<juce::Slider> ({ 475, 109, 43, 41 }, 9.0, oversLook, 2.0);

    // The casts give the initializer list one element type, because the fine-adjust knobs have
    // their own slider classes.
    for (auto* slider : { backlitSlider.get(), static_cast<juce::Slider*> (integrationSlider.get()),
                          static_cast<juce::Slider*> (referenceSlider.get()) })
    {
        addAndMakeVisible (slider);
        slider->addListener (this);
    }
    addAndMakeVisible (*vuTypeButton);
    vuTypeButton->addListener (this);
    for (auto* slider : { midAttenSlider.get(), static_cast<juce::Slider*> (holdTimeSlider.get()), overRefSlider.get(), oversSlider.get() })
    {
        addAndMakeVisible (slider);
        slider->addListener (this);
    }

    // A JUCE drag sensitivity is the pixels needed for the full range, so a smaller value makes a
    // shorter drag cover it; for example, 250 pixels becomes 112.
    backlitSlider->setMouseDragSensitivity ((int) (backlitSlider->getMouseDragSensitivity() * 0.45));
    // Each fine-adjust knob keeps the sensitivity it starts with as its normal value.
    for (auto* fine : { static_cast<FineAdjustSlider*> (integrationSlider.get()), static_cast<FineAdjustSlider*> (referenceSlider.get()),
                        static_cast<FineAdjustSlider*> (holdTimeSlider.get()) })
        fine->normalDragSensitivity = fine->getMouseDragSensitivity();
    // The over reference knob gets the same kind of cut: 250 pixels becomes 120.
    overRefSlider->setMouseDragSensitivity ((int) (overRefSlider->getMouseDragSensitivity() * 0.48));
}

void BackPanel::paint (juce::Graphics& g)
{
    paintWithTexts (g, { { referenceText, referenceTextArea }, { integrationText, integrationTextArea }, { holdText, holdTextArea } });
}

// It returns 0 for any slider that has no fine-adjust command.
int BackPanel::commandOf (const juce::Slider* slider) const
{
    if (slider == integrationSlider.get()) return integrationIndex;
    if (slider == referenceSlider.get()) return referenceIndex;
    if (slider == holdTimeSlider.get()) return holdTimeIndex;
    return 0;
}

// The only button this constructor registers is the VU type switch.
void BackPanel::buttonClicked (juce::Button*)
{
    reportChange();
}
} // namespace marlis
