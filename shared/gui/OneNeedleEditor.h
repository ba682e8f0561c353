#pragma once

#include "PanelStack.h"
#include "SettingsPoll.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace kwo
{
// What the editors of both one-needle products share: the 274 x 167 window with the front panel
// over the version plate; a tick that moves the meter only while it gets the processor's callback
// lock, refreshes the controls unless a front change is on its way, and runs the module's
// settings poll; change messages that push the hold switch (the only thing these editors write)
// or turn the panels over, re-reading the settings on the way to the front. The product says
// how its meter moves, what it pushes and refreshes, and how its settings are read and applied.
template <typename Processor, typename Front, typename Back>
class OneNeedleEditor : public juce::AudioProcessorEditor,
                        public juce::Timer,
                        public juce::ChangeListener
{
public:
    ~OneNeedleEditor() override
    {
        frontPanel.reset();
        backPanel.reset();
    }

    void timerCallback() override
    {
        // A due re-read reads the store first: the audio thread, waiting while the tick holds
        // its lock, then waits only for the values being applied, never for the file.
        if (poll.rereadsThisTick())
            readSavedSettings();

        const juce::ScopedTryLock lock (processor.getCallbackLock());
        if (lock.isLocked())
            updateMeter();

        updateControls (! frontPanel->changed);
        poll.pollSettings (poll.pollOwner, [this] { applySavedSettings(); });
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        // The one-needle products read the calibration that stereo editors saved meanwhile.
        takePanelChange (
            *this, *frontPanel, *backPanel, [this] { pushControls(); }, [this] { reloadSettings(); });
    }

    // The processor's values into the controls, when force is true.
    virtual void updateControls (bool force) = 0;

    std::unique_ptr<Front> frontPanel;
    std::unique_ptr<Back> backPanel;
    SettingsPoll poll;
    bool latched = false; // the over LED stays dim until a click clears it

protected:
    // pollTaken: the module's own flag of whether an editor owns the poll.
    OneNeedleEditor (Processor& p, bool& pollTaken)
        : juce::AudioProcessorEditor (p), poll (pollTaken), processor (p)
    {
        setSize (274, 167);

        backPanel = std::make_unique<Back>();
        frontPanel = std::make_unique<Front>();
        stackPanels (*this, *backPanel, *frontPanel);
    }

    // The end of the product's constructor: every opening takes the latest saved calibration,
    // shows it, and lets the first change pass write the hold switch back.
    void open (int tickMilliseconds)
    {
        reloadSettings();
        updateControls (true);
        frontPanel->sendChangeMessage();
        frontPanel->repaint();
        startTimer (tickMilliseconds);
    }

    void reloadSettings()
    {
        readSavedSettings();
        applySavedSettings();
    }

    // The part of a tick that needs the processor's callback lock.
    virtual void updateMeter() = 0;
    // The hold switch (and what else the product shows of the settings) to the processor.
    virtual void pushControls() = 0;
    // The stereo product's saved settings read from the store, and then applied.
    virtual void readSavedSettings() = 0;
    virtual void applySavedSettings() = 0;

    Processor& processor;
};
} // namespace kwo
