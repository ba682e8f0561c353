/*
 * Builds the one-needle face with a single meter, using the stereo geometry at the stereo left
 * meter's place. composeFace draws the current face into that window and then repaints.
 */
#include "MarlismFrontPanel.h"

#include "PanelArt.h"
#include "VuFaces.h"

namespace marlism
{
FrontPanel::FrontPanel()
    : kwo::FrontPanelBase ({ marlism_art::hold_switch_png, marlism_art::hold_switch_pngSize },
                           { marlism_art::help_button_png, marlism_art::help_button_pngSize },
                           kwo::decodeArt (marlism_art::marlism_front_png, marlism_art::marlism_front_pngSize),
                           { 274, { 4, 124 }, { 167, 142, 87, 24 }, { 262, 0, 16, 14 } }),
      faceStrip (kwo::decodeArt (marlism_art::vu_faces_png, marlism_art::vu_faces_pngSize))
{
    meter = std::make_unique<COldVuMeter2> (128.0f, 155.0f, 3.0f, 134.0f, 121.0f, 134.0f);
    addAndMakeVisible (*meter);
    meter->setBounds (12, 16, 250, 116);

    addHelpButton();
    addHoldSwitch();
}

void FrontPanel::composeFace()
{
    // The corner matches the meter's bounds, and there is only one label variant to draw into.
    marlis::drawFace (background, faceStrip, backlitIndex, { 12, 16 });
    repaint();
}
} // namespace marlism
