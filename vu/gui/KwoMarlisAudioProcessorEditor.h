#pragma once

#include "KwoMarlisAudioProcessor.h"
#include "MarlisBackPanel.h"
#include "MarlisFrontPanel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace marlis
{
// The stereo VU editor: the front and back panel on top of each other. A 20 ms tick moves the
// needles and LEDs and refreshes the controls from the processor; the panels' change messages
// carry the user's actions into the host parameters and the process-wide settings and turn the
// panels over; the fine-adjust knobs' command messages write their settings.
class KwoMarlisAudioProcessorEditor : public juce::AudioProcessorEditor,
                                      public juce::Timer,
                                      public juce::ChangeListener
{
public:
    explicit KwoMarlisAudioProcessorEditor (KwoMarlisAudioProcessor& processor);
    ~KwoMarlisAudioProcessorEditor() override;

    void handleCommandMessage (int commandId) override;
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void updateControls (bool doUpdate);

    std::unique_ptr<FrontPanel> frontPanel;
    std::unique_ptr<BackPanel> backPanel;
    bool latchedR = false;
    bool latchedL = false;

private:
    // The part of a tick that needs the processor's callback lock.
    void updateMeters();
    void pushControls();

    KwoMarlisAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwoMarlisAudioProcessorEditor)
};
} // namespace marlis
