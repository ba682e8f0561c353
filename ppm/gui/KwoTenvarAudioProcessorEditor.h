#pragma once

#include "KwoTenvarAudioProcessor.h"
#include "StereoEditor.h"
#include "TenvarBackPanel.h"
#include "TenvarFrontPanel.h"

namespace tenvar
{
// The stereo PPM editor: the front and back panel on top of each other. A 30 ms tick moves the
// needles and LEDs and refreshes the controls from the processor; the panels' change messages
// carry the user's actions into the host parameters and the process-wide settings and turn the
// panels over; the time and level knobs' command messages write their settings.
class KwoTenvarAudioProcessorEditor : public kwo::StereoEditor<KwoTenvarAudioProcessor, FrontPanel, BackPanel>
{
public:
    explicit KwoTenvarAudioProcessorEditor (KwoTenvarAudioProcessor& processor);

    void handleCommandMessage (int commandId) override;
    void updateControls (bool force) override;

private:
    void updateMeters() override;
    void pushControls() override;
    void saveSettings() override;
    void showLabels (bool midSide);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwoTenvarAudioProcessorEditor)
};
} // namespace tenvar
