#pragma once

#include "MarlisNeedleMeter.h"
#include "StereoFrontPanel.h"

#include <memory>

namespace marlis
{
// The face of the stereo VU editor: two needle meters over the panel art, with the switches and
// the help button of every stereo front panel. The faces in the meter windows follow the
// backlight setting.
class FrontPanel : public kwo::StereoFrontPanel
{
public:
    FrontPanel();

    // The painted background: the label variant (LEFT/RIGHT or MID/SIDE) with face backlitIndex
    // drawn into both meter windows.
    void composeBackground (bool midSide);

    const juce::Image faceStrip; // bgLR and bgMS get the composed faces drawn into them
    juce::String integrationText, referenceText;
    int backlitIndex = 2;

    std::unique_ptr<COldVuMeter2> meterLeft, meterRight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrontPanel)
};
} // namespace marlis
