/*
 * Builds the stereo PPM face. The base takes the hold, help and LR/MS switch art and both the LR
 * and MS panel images. Two needle meters then go side by side, and the base's controls are added
 * last.
 */
#include "TenvarFrontPanel.h"

#include "PanelArt.h"
#include "TenvarArt.h"

namespace tenvar
{
FrontPanel::FrontPanel()
    : kwo::StereoFrontPanel ({ { tenvar_art::hold_switch_png, tenvar_art::hold_switch_pngSize },
                               { tenvar_art::help_button_png, tenvar_art::help_button_pngSize },
                               { tenvar_art::lrms_switch_png, tenvar_art::lrms_switch_pngSize },
                               kwo::decodeArt (tenvar_art::tenvar_front_lr_png, tenvar_art::tenvar_front_lr_pngSize),
                               kwo::decodeArt (tenvar_art::tenvar_front_ms_png, tenvar_art::tenvar_front_ms_pngSize) })
{
    // The right meter's pivot lies one pixel further right in its window, as its printed scale.
    meterLeft = std::make_unique<COldVuMeter2> (126.0f, 149.8f, 3.0f, 121.0f, 108.0f, 121.0f);
    addAndMakeVisible (*meterLeft);
    // Both meters are 250 by 115. The left one ends at x 262, and the right one starts at 277,
    // leaving a 15-pixel gap.
    meterLeft->setBounds (12, 16, 250, 115);
    meterRight = std::make_unique<COldVuMeter2> (127.0f, 149.8f, 3.0f, 121.0f, 108.0f, 121.0f);
    addAndMakeVisible (*meterRight);
    meterRight->setBounds (277, 16, 250, 115);

    addControls();
}
} // namespace tenvar
