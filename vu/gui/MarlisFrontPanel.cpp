#include "MarlisFrontPanel.h"

#include "ManualPath.h"
#include "MarlisArt.h"
#include "PanelArt.h"
#include "ShellOpen.h"
#include "VuFaces.h"

namespace marlis
{
namespace
{
const juce::Point<int> meterWindows[] = { { 12, 16 }, { 277, 16 } };
} // namespace

FrontPanel::FrontPanel()
    : holdLook (marlis_art::hold_switch_png, marlis_art::hold_switch_pngSize),
      helpLook (marlis_art::help_button_png, marlis_art::help_button_pngSize),
      lrmsLook (marlis_art::lrms_switch_png, marlis_art::lrms_switch_pngSize),
      bgLR (kwo::decodeArt (marlis_art::marlis_front_lr_png, marlis_art::marlis_front_lr_pngSize)),
      bgMS (kwo::decodeArt (marlis_art::marlis_front_ms_png, marlis_art::marlis_front_ms_pngSize)),
      faceStrip (kwo::decodeArt (marlis_art::vu_faces_png, marlis_art::vu_faces_pngSize))
{
    setSize (540, 167);
    background = bgLR;

    for (auto* meter : { &meterLeft, &meterRight })
        *meter = std::make_unique<COldVuMeter2> (128.0f, 155.0f, 3.0f, 134.0f, 121.0f, 134.0f);
    addAndMakeVisible (*meterLeft);
    meterLeft->setBounds (12, 16, 250, 116);
    addAndMakeVisible (*meterRight);
    meterRight->setBounds (277, 16, 250, 116);

    lrmsButton = std::make_unique<juce::ToggleButton>();
    lrmsButton->setClickingTogglesState (true);
    lrmsButton->setBounds (8, 142, 87, 24);
    lrmsButton->setLookAndFeel (&lrmsLook);
    addAndMakeVisible (*lrmsButton);
    lrmsButton->addListener (this);

    holdSlider = kwo::makeHoldSwitch (holdLook, { 433, 142, 87, 24 });
    addAndMakeVisible (*holdSlider);
    holdSlider->addListener (this);
    holdSlider->setDoubleClickReturnValue (true, 0.0);

    helpButton = std::make_unique<juce::ToggleButton>();
    helpButton->setBounds (528, 0, 16, 14);
    helpButton->addListener (this);
    helpButton->setLookAndFeel (&helpLook);
    addAndMakeVisible (*helpButton);

    manualFile = std::make_unique<juce::File> (kwo::manualFileFromPath (getManualPath()));
}

void FrontPanel::mouseDown (const juce::MouseEvent& e)
{
    if (e.y > 141 && e.x > 215 && e.x < 330)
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

void FrontPanel::composeBackground (bool midSide)
{
    background = midSide ? bgMS : bgLR;
    for (const auto window : meterWindows)
        drawFace (background, faceStrip, backlitIndex, window);
    repaint();
}
} // namespace marlis
