#include "KwoMarlisMAudioProcessorEditor.h"

#include "LegacyApi.h"
#include "MeterTick.h"
#include "SettingSteps.h"
#include "PanelStack.h"

#include <optional>

KWO_BEGIN_LEGACY_API

namespace marlism
{
namespace
{
// Whether an editor of this module owns its settings poll.
bool pollTaken = false;
} // namespace

KwoMarlisMAudioProcessorEditor::KwoMarlisMAudioProcessorEditor (KwoMarlisMAudioProcessor& p)
    : juce::AudioProcessorEditor (p), poll (pollTaken), processor (p)
{
    setSize (274, 167);

    backPanel = std::make_unique<BackPanel>();
    frontPanel = std::make_unique<FrontPanel>();
    kwo::stackPanels (*this, *backPanel, *frontPanel);

    frontPanel->meter->setValues (0, 0, 0, 0);
    // Every opening takes the stereo product's latest saved calibration.
    reloadSettings (processor);
    updateControls (true);
    frontPanel->sendChangeMessage();
    frontPanel->repaint();
    startTimer (20);
}

KwoMarlisMAudioProcessorEditor::~KwoMarlisMAudioProcessorEditor()
{
    frontPanel.reset();
    backPanel.reset();
}

void KwoMarlisMAudioProcessorEditor::timerCallback()
{
    // A re-read of the saved settings reads the store first, so that the audio thread waits at
    // most for the settings being applied, not for the file.
    std::optional<SavedSettings> saved;
    if (poll.rereadsThisTick())
        saved = readSavedSettings();

    const juce::ScopedTryLock lock (processor.getCallbackLock());
    if (lock.isLocked())
        updateMeter();

    updateControls (! frontPanel->changed);
    poll.pollSettings (poll.pollOwner, [&] { applySettings (processor, *saved); });
}

void KwoMarlisMAudioProcessorEditor::updateMeter()
{
    auto& meter = *frontPanel->meter;
    const double x = kwo::elapsedBlockFraction (processor.blockTime, processor.blockDuration);
    if (meter.resetRequest)
    {
        meter.resetRequest = false;
        processor.resetHold ((float) x);
    }

    const float needle = processor.displayNeedleL ((float) x);
    const float hold = processor.displayHoldL ((float) x);
    const float holdParameter = processor.getParameter (0);

    float led = kwo::overLedState (overCount, processor.overCnt, latched, meter.ledState);
    if (meter.clearOverRequest)
    {
        meter.clearOverRequest = false;
        if (led == 0.0f)
            led = -1.0f;
    }

    meter.setValues (needle, hold, holdParameter, led);
    meter.repaintChanged();
}

int KwoMarlisMAudioProcessorEditor::storedBacklitIndex() const
{
    return kwo::knobStep ((float) backlitSetting, 4);
}

void KwoMarlisMAudioProcessorEditor::updateControls (bool force)
{
    if (! force)
        return;

    auto& front = *frontPanel;
    front.holdSlider->setValue (kwo::knobStep (processor.getParameter (0), 2), juce::dontSendNotification);

    const int face = storedBacklitIndex();
    if (face == front.backlitIndex)
        return;
    front.backlitIndex = face;
    front.composeFace();
}

void KwoMarlisMAudioProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster*)
{
    auto& front = *frontPanel;
    auto& back = *backPanel;

    if (! front.flipToBack && ! back.flipToFront)
    {
        processor.setParameterNotifyingHost (0, (float) (front.holdSlider->getValue() * 0.5));
        front.backlitIndex = storedBacklitIndex();
        front.composeFace();
    }

    if (front.flipToBack)
    {
        front.flipToBack = false;
        kwo::turnOver (*this, back, front);
    }

    if (back.flipToFront)
    {
        // The one-needle product reads the calibration that stereo editors saved meanwhile.
        reloadSettings (processor);
        back.flipToFront = false;
        kwo::turnOver (*this, front, back);
    }

    front.changed = false;
}
} // namespace marlism

KWO_END_LEGACY_API
