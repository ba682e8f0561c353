#include "MarlismFrontPanel.h"

#include "ManualPath.h"
#include "PanelArt.h"
#include "ShellOpen.h"
#include "VuFaces.h"

namespace marlism
{
FrontPanel::FrontPanel()
    : holdLook (marlism_art::hold_switch_png, marlism_art::hold_switch_pngSize),
      helpLook (marlism_art::help_button_png, marlism_art::help_button_pngSize),
      background (kwo::decodeArt (marlism_art::marlism_front_png, marlism_art::marlism_front_pngSize)),
      faceStrip (kwo::decodeArt (marlism_art::vu_faces_png, marlism_art::vu_faces_pngSize))
{
    setSize (274, 167);

    meter = std::make_unique<COldVuMeter2> (128.0f, 155.0f, 3.0f, 134.0f, 121.0f, 134.0f);
    addAndMakeVisible (*meter);
    meter->setBounds (12, 16, 250, 116);

    helpButton = std::make_unique<juce::ToggleButton>();
    helpButton->setBounds (262, 0, 16, 14);
    helpButton->addListener (this);
    helpButton->setLookAndFeel (&helpLook);
    addAndMakeVisible (*helpButton);

    holdSlider = kwo::makeHoldSwitch (holdLook, { 167, 142, 87, 24 });
    addAndMakeVisible (*holdSlider);
    holdSlider->addListener (this);
    holdSlider->setDoubleClickReturnValue (true, 0.0);

    manualFile = std::make_unique<juce::File> (kwo::manualFileFromPath (getManualPath()));
}

void FrontPanel::mouseDown (const juce::MouseEvent& e)
{
    if (e.y > 141 && e.x > 4 && e.x < 124)
    {
        flipToBack = true;
        sendChangeMessage();
    }
}

void FrontPanel::paint (juce::Graphics& g)
{
    kwo::drawWholeImage (g, background, getLocalBounds());
}

void FrontPanel::sliderValueChanged (juce::Slider*)
{
    changed = true;
    sendChangeMessage();
}

void FrontPanel::buttonClicked (juce::Button* button)
{
    changed = true;
    sendChangeMessage();
    if (button == helpButton.get())
        kwo::openWithShell (*manualFile);
}

void FrontPanel::composeFace()
{
    marlis::drawFace (background, faceStrip, backlitIndex, { 12, 16 });
    repaint();
}
} // namespace marlism
