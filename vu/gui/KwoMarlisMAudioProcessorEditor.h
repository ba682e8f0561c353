#pragma once

#include "KwoMarlisMAudioProcessor.h"
#include "MarlismBackPanel.h"
#include "MarlismFrontPanel.h"
#include "SettingsPoll.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace marlism
{
// The one-needle VU window: front and back panel on top of each other. A 20 ms tick moves the
// needle and the LED, refreshes the hold switch and the face from the processor and runs the
// module's settings poll; the only thing the editor writes is the hold parameter.
class KwoMarlisMAudioProcessorEditor : public juce::AudioProcessorEditor,
                                       public juce::Timer,
                                       public juce::ChangeListener
{
public:
    explicit KwoMarlisMAudioProcessorEditor (KwoMarlisMAudioProcessor& processor);
    ~KwoMarlisMAudioProcessorEditor() override;

    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void updateControls (bool force);

    std::unique_ptr<FrontPanel> frontPanel;
    std::unique_ptr<BackPanel> backPanel;
    kwo::SettingsPoll poll;
    bool latched = false;

private:
    // The part of a tick that needs the processor's callback lock.
    void updateMeter();
    int storedBacklitIndex() const;

    KwoMarlisMAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwoMarlisMAudioProcessorEditor)
};
} // namespace marlism
