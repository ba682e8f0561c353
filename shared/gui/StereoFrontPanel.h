#pragma once

#include "FrontPanelBase.h"

#include <memory>

namespace kwo
{
// What the front panels of both stereo products add to every front panel: the LR/MS switch and
// the panel art in its two label variants (LEFT and RIGHT, or MID and SIDE, under the meters),
// of which the editor shows the one the switch stands at. The product's panel adds its meters,
// then the controls (addControls) on top of them.
class StereoFrontPanel : public FrontPanelBase
{
public:
    ButtonLook1 lrmsLook;
    juce::Image bgLR, bgMS;

    std::unique_ptr<juce::ToggleButton> lrmsButton;

protected:
    struct StereoArt
    {
        Art holdStrip, helpStrip, lrmsStrip;
        juce::Image labelsLR, labelsMS;
    };

    explicit StereoFrontPanel (const StereoArt& art);

    // The LR/MS switch, the hold switch and the help button, in this order.
    void addControls();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StereoFrontPanel)
};
} // namespace kwo
