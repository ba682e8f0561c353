#pragma once

#include "PanelStack.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace kwo
{
// What the editors of both stereo products share: the front and back panel on top of each other,
// the front one up; a tick that moves the meters only while it gets the processor's callback lock
// and refreshes the controls unless a panel's change is still on its way; and the panels' change
// messages, which push the controls to the processor or turn the panels over. The product says
// how its meters move, which controls it pushes and refreshes, and how its settings are saved.
template <typename Processor, typename Front, typename Back>
class StereoEditor : public juce::AudioProcessorEditor,
                     public juce::Timer,
                     public juce::ChangeListener
{
public:
    ~StereoEditor() override
    {
        backPanel.reset();
        frontPanel.reset();
    }

    void timerCallback() override
    {
        // The audio thread holds this lock while it meters a block: a busy lock skips the meters
        // for this tick rather than make the message thread wait for audio.
        const juce::ScopedTryLock lock (processor.getCallbackLock());
        if (lock.isLocked())
            updateMeters();

        updateControls (! backPanel->changed && ! frontPanel->changed);
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        takePanelChange (
            *this, *frontPanel, *backPanel, [this] { pushControls(); }, [this] { saveSettings(); });
        backPanel->changed = false;
    }

    // The processor's values into the controls, when force is true.
    virtual void updateControls (bool force) = 0;

    std::unique_ptr<Front> frontPanel;
    std::unique_ptr<Back> backPanel;
    bool latchedR = false; // the right (side) over LED stays dim until a click clears it
    bool latchedL = false;

protected:
    explicit StereoEditor (Processor& p)
        : juce::AudioProcessorEditor (p), processor (p)
    {
        setSize (540, 167);

        backPanel = std::make_unique<Back>();
        frontPanel = std::make_unique<Front>();
        stackPanels (*this, *backPanel, *frontPanel);
    }

    // The part of a tick that needs the processor's callback lock.
    virtual void updateMeters() = 0;
    // Every control that writes no setting by command, into the processor.
    virtual void pushControls() = 0;
    virtual void saveSettings() = 0;

    Processor& processor;
};
} // namespace kwo
