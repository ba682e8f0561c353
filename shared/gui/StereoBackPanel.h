#pragma once

#include "PanelTexts.h"
#include "PlateBackPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kwo
{
// The back of a stereo window: the calibration controls on the plate, with the value texts of
// the fine-adjust knobs under them. A control action sets a flag and tells the editor; a
// fine-adjust knob also posts its setting's index to the editor as a command.
class StereoBackPanel : public PlateBackPanel,
                        public juce::Slider::Listener
{
public:
    void sliderValueChanged (juce::Slider* slider) override;

    bool changed = false;

protected:
    StereoBackPanel (const juce::Image& plate, juce::Rectangle<int> versionArea);

    // The setting index a knob posts as a command; 0 for none.
    virtual int commandOf (const juce::Slider* slider) const = 0;

    void reportChange();
    void paintWithTexts (juce::Graphics& g, std::initializer_list<PanelText> valueTexts);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StereoBackPanel)
};
} // namespace kwo
