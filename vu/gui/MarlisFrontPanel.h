#pragma once

#include "FrontPanelBase.h"
#include "MarlisNeedleMeter.h"

#include <memory>

namespace marlis
{
// The face of the stereo VU editor: two needle meters over the panel art, the LR/MS switch,
// the hold switch and the help button; a click in the caption between the meters asks to turn
// the panel over.
class FrontPanel : public kwo::FrontPanelBase
{
public:
    FrontPanel();

    // The painted background: the label variant (LEFT/RIGHT or MID/SIDE) with face backlitIndex
    // drawn into both meter windows.
    void composeBackground (bool midSide);

    ButtonLook1 lrmsLook;
    juce::Image bgLR, bgMS; // the composed faces are drawn into these
    const juce::Image faceStrip;
    juce::String integrationText, referenceText;
    int backlitIndex = 2;

    std::unique_ptr<COldVuMeter2> meterLeft, meterRight;
    std::unique_ptr<juce::ToggleButton> lrmsButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrontPanel)
};
} // namespace marlis
