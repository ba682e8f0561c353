/*
 * Builds the stereo front panel's LR/MS toggle, drawn with the LR/MS strip art and listened to by
 * the panel itself, then adds the hold switch and help button from the base panel.
 */
#include "StereoFrontPanel.h"

namespace kwo
{
StereoFrontPanel::StereoFrontPanel (const StereoArt& art)
    : FrontPanelBase (art.holdStrip, art.helpStrip, art.labelsLR, { 540, { 215, 330 }, { 433, 142, 87, 24 }, { 528, 0, 16, 14 } }),
      lrmsLook (art.lrmsStrip.png, art.lrmsStrip.size),
      bgLR (art.labelsLR),
      bgMS (art.labelsMS)
{
}

void StereoFrontPanel::addControls()
{
    lrmsButton = std::make_unique<juce::ToggleButton>();
    lrmsButton->setClickingTogglesState (true);
    lrmsButton->setBounds (8, 142, 87, 24);
    lrmsButton->setLookAndFeel (&lrmsLook);
    addAndMakeVisible (*lrmsButton);
    lrmsButton->addListener (this);

    addHoldSwitch();
    addHelpButton();
}
} // namespace kwo
