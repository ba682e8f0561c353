#pragma once

#include "FrontPanelBase.h"
#include "TenvarNeedleMeter.h"

#include <memory>

namespace tenvarm
{
// The one-needle PPM window's face: the stereo product's PPM meter over the panel art, the hold
// switch and the help button; a click on the title caption at the left of the bottom strip asks
// to turn the window over.
class FrontPanel : public kwo::FrontPanelBase
{
public:
    FrontPanel();

    std::unique_ptr<tenvar::COldVuMeter2> meter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrontPanel)
};
} // namespace tenvarm
