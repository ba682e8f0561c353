/*
 * Builds the stereo face from the base parts, two meters with identical needle geometry and the
 * LR/MS toggle. composeBackground picks the LEFT/RIGHT or MID/SIDE art and draws the current face
 * into both meter windows.
 */
#include "MarlisFrontPanel.h"

#include "MarlisArt.h"
#include "PanelArt.h"
#include "VuFaces.h"

namespace marlis
{
namespace
{
// These corners match the bounds given to the two meters below.
const juce::Point<int> meterWindows[] = { { 12, 16 }, { 277, 16 } };
} // namespace

FrontPanel::FrontPanel()
    : kwo::FrontPanelBase ({ marlis_art::hold_switch_png, marlis_art::hold_switch_pngSize },
                           { marlis_art::help_button_png, marlis_art::help_button_pngSize },
                           kwo::decodeArt (marlis_art::marlis_front_lr_png, marlis_art::marlis_front_lr_pngSize),
                           { 540, { 215, 330 }, { 433, 142, 87, 24 }, { 528, 0, 16, 14 } }),
      lrmsLook (marlis_art::lrms_switch_png, marlis_art::lrms_switch_pngSize),
      bgLR (background),
      bgMS (kwo::decodeArt (marlis_art::marlis_front_ms_png, marlis_art::marlis_front_ms_pngSize)),
      faceStrip (kwo::decodeArt (marlis_art::vu_faces_png, marlis_art::vu_faces_pngSize))
{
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

    addHoldSwitch();
    addHelpButton();
}

void FrontPanel::composeBackground (bool midSide)
{
    // A juce::Image copy shares its pixels, so drawing into background also draws into the chosen
    // variant.
    background = midSide ? bgMS : bgLR;
    // The faces are opaque, so drawing over an earlier face needs no clearing.
    for (const auto window : meterWindows)
        drawFace (background, faceStrip, backlitIndex, window);
    repaint();
}
} // namespace marlis
