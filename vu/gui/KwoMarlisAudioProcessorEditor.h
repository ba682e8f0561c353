#pragma once

#include "KwoMarlisAudioProcessor.h"
#include "MarlisBackPanel.h"
#include "MarlisFrontPanel.h"
#include "StereoEditor.h"

namespace marlis
{
// The stereo VU editor: the front and back panel on top of each other. A 20 ms tick moves the
// needles and LEDs and refreshes the controls from the processor; the panels' change messages
// carry the user's actions into the host parameters and the process-wide settings and turn the
// panels over; the fine-adjust knobs' command messages write their settings.
class KwoMarlisAudioProcessorEditor : public kwo::StereoEditor<KwoMarlisAudioProcessor, FrontPanel, BackPanel>
{
public:
    explicit KwoMarlisAudioProcessorEditor (KwoMarlisAudioProcessor& processor);

    void handleCommandMessage (int commandId) override;
    void updateControls (bool doUpdate) override;

private:
    void updateMeters() override;
    void pushControls() override;
    void saveSettings() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwoMarlisAudioProcessorEditor)
};
} // namespace marlis
