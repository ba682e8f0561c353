/*
 * Builds the one-needle PPM face. The stereo product's meter is reused through a local subclass,
 * drawn with this product's LED strip and given the stereo left meter's geometry and bounds. The
 * hold switch and help button are then added.
 */
#include "TenvarmFrontPanel.h"

#include "PanelArt.h"
#include "TenvarmArt.h"

namespace tenvarm
{
namespace
{
// The stereo product's meter, lit from this product's own LED strip.
class Meter : public tenvar::COldVuMeter2
{
public:
    // The subclass exists because the constructor that takes an LED strip is protected.
    Meter()
        : tenvar::COldVuMeter2 (tenvarm_art::over_led_png, tenvarm_art::over_led_pngSize, 126.0f, 149.8f, 3.0f, 121.0f, 108.0f, 121.0f)
    {
    }
};
} // namespace

FrontPanel::FrontPanel()
    : kwo::FrontPanelBase ({ tenvarm_art::hold_switch_png, tenvarm_art::hold_switch_pngSize },
                           { tenvarm_art::help_button_png, tenvarm_art::help_button_pngSize },
                           kwo::decodeArt (tenvarm_art::tenvarm_front_png, tenvarm_art::tenvarm_front_pngSize),
                           { 274, { 4, 124 }, { 167, 142, 87, 24 }, { 262, 0, 16, 14 } })
{
    meter = std::make_unique<Meter>();
    addAndMakeVisible (*meter);
    meter->setBounds (12, 16, 250, 115);

    addHoldSwitch();
    addHelpButton();
}
} // namespace tenvarm
