#pragma once

#include "StereoFrontPanel.h"
#include "TenvarNeedleMeter.h"

#include <memory>

namespace tenvar
{
// The face of the stereo PPM editor: two PPM needle meters over the panel art, with the switches
// and the help button of every stereo front panel.
class FrontPanel : public kwo::StereoFrontPanel
{
public:
    FrontPanel();

    std::unique_ptr<COldVuMeter2> meterLeft, meterRight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrontPanel)
};
} // namespace tenvar
