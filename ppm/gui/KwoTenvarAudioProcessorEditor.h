#pragma once

#include "KwoTenvarAudioProcessor.h"
#include "TenvarBackPanel.h"
#include "TenvarFrontPanel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace tenvar
{
// The stereo PPM editor: the front and back panel on top of each other. A 30 ms tick moves the
// needles and LEDs and refreshes the controls from the processor; the panels' change messages
// carry the user's actions into the host parameters and the process-wide settings and turn the
// panels over; the time and level knobs' command messages write their settings.
class KwoTenvarAudioProcessorEditor : public juce::AudioProcessorEditor,
                                      public juce::Timer,
                                      public juce::ChangeListener
{
public:
    explicit KwoTenvarAudioProcessorEditor (KwoTenvarAudioProcessor& processor);
    ~KwoTenvarAudioProcessorEditor() override;

    void handleCommandMessage (int commandId) override;
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void updateControls (bool force);

    std::unique_ptr<FrontPanel> frontPanel;
    std::unique_ptr<BackPanel> backPanel;
    bool latchedR = false;
    bool latchedL = false;

private:
    // The part of a tick that needs the processor's callback lock.
    void updateMeters();
    void pushControls();
    void showLabels (bool midSide);

    KwoTenvarAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwoTenvarAudioProcessorEditor)
};
} // namespace tenvar
