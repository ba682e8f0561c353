/*
 * Builds the list of images the tool produces and writes single images out as PNG. Each entry
 * pairs an output file name and a frame height with a freshly drawn image, and renderArt calls
 * every drawing routine again each time it runs. The caller passes each entry, and the contact
 * sheet, to writePng.
 */
#include "ArtCatalogue.h"

#include "BackPanels.h"
#include "FrontPanels.h"
#include "KnobFrames.h"
#include "KnobStrip.h"
#include "MeterFaces.h"
#include "SmallParts.h"
#include "SwitchFrames.h"
#include "SwitchStrips.h"

namespace artgen
{
std::vector<ArtImage> renderArt()
{
    // Panels are single pictures 167 px tall, so their frame height equals the image height.
    // Strips take their frame height from the shared constants, so the frame count is the image
    // height divided by it.
    return {
        { "knob.png", kwo::knob::frameHeight, knobStrip() },
        { "hold_switch.png", kwo::strip::holdSwitch.height, holdSwitchStrip() },
        { "lrms_switch.png", kwo::strip::lrmsSwitch.height, lrmsSwitchStrip() },
        { "vu_type_switch.png", kwo::strip::vuTypeSwitch.height, vuTypeSwitchStrip() },
        { "vu_mid_atten_switch.png", kwo::strip::vuMidAttenSwitch.height, vuMidAttenStrip() },
        { "ppm_mid_atten_switch.png", kwo::strip::ppmMidAttenSwitch.height, ppmMidAttenStrip() },
        { "help_button.png", kwo::strip::helpButton.height, helpStrip() },
        { "over_led.png", kwo::strip::overLed.height, overLedStrip() },
        { "vu_faces.png", vuFace::height, vuFaceStrip() },
        { "marlis_front_lr.png", 167, vuStereoFront (ChannelLegends::leftRight) },
        { "marlis_front_ms.png", 167, vuStereoFront (ChannelLegends::midSide) },
        { "marlis_back.png", 167, vuBack() },
        { "marlism_front.png", 167, vuMonoFront() },
        { "tenvar_front_lr.png", 167, ppmStereoFront (ChannelLegends::leftRight) },
        { "tenvar_front_ms.png", 167, ppmStereoFront (ChannelLegends::midSide) },
        { "tenvar_back.png", 167, ppmBack() },
        { "tenvarm_front.png", 167, ppmMonoFront() },
        { "mono_back.png", 167, plainBack() },
    };
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    // JUCE's FileOutputStream appends to an existing file, so an old file must be deleted first,
    // or the new PNG would follow its bytes.
    file.deleteFile();
    juce::FileOutputStream out (file);
    // Returns false if the stream could not open or the encoder fails.
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}
} // namespace artgen
