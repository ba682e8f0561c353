#pragma once

#include "FrontPanelBase.h"
#include "MarlismNeedleMeter.h"

#include <memory>

namespace marlism
{
// The one-needle VU window's face: one meter over the panel art, the hold switch and the help
// button; a click on the title caption at the left of the bottom strip asks to turn it over.
class FrontPanel : public kwo::FrontPanelBase
{
public:
    FrontPanel();

    // Draws face backlitIndex into the art's meter window.
    void composeFace();

    const juce::Image faceStrip;
    int backlitIndex = 2;

    std::unique_ptr<COldVuMeter2> meter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrontPanel)
};
} // namespace marlism
