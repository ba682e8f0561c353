/*
 * Each tick redraws the one meter from the processor's display state. It also consumes the meter's
 * reset and clear requests. Forced updates copy the hold parameter onto the hold switch and
 * recompose the face only when the stored backlit step has changed; pushControls writes the switch
 * back and always recomposes. Saved settings are read into the editor and then applied to the
 * processor.
 */
#include "KwoMarlisMAudioProcessorEditor.h"

#include "LegacyApi.h"
#include "MeterTick.h"
#include "SettingSteps.h"

KWO_BEGIN_LEGACY_API

namespace marlism
{
namespace
{
// Whether an editor of this module owns its settings poll.
bool pollTaken = false;
} // namespace

// The pollTaken flag is shared by every editor of this module.
KwoMarlisMAudioProcessorEditor::KwoMarlisMAudioProcessorEditor (KwoMarlisMAudioProcessor& p)
    : OneNeedleEditor (p, pollTaken)
{
    // The meter starts with level, hold, hold parameter and LED all at zero.
    frontPanel->meter->setValues (0, 0, 0, 0);
    open (20);
}

void KwoMarlisMAudioProcessorEditor::updateMeter()
{
    auto& meter = *frontPanel->meter;
    // x comes from the block's start time and duration, and the same value feeds the hold reset
    // and both display reads, so they all describe one moment.
    const double x = kwo::elapsedBlockFraction (processor.blockTime, processor.blockDuration);
    if (kwo::takeRequest (meter.resetRequest))
        processor.resetHold ((float) x);

    const float needle = processor.displayNeedleL ((float) x);
    const float hold = processor.displayHoldL ((float) x);
    // The raw parameter is passed on; the meter steps it into a hold mode itself.
    const float holdParameter = processor.getParameter (0);

    // A pending clear request dims the LED for this frame after the over state is worked out.
    float led = kwo::overLedState (overCount, processor.overCnt, latched, meter.ledState);
    if (kwo::takeRequest (meter.clearOverRequest))
        led = kwo::dimLedSwitchedOff (led);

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
    // Switch positions 0, 1 and 2 go back to the host as 0, 0.5 and 1.0 through pushControls.
    front.holdSlider->setValue (kwo::knobStep (processor.getParameter (0), 2), juce::dontSendNotification);

    const int face = storedBacklitIndex();
    // The face is redrawn only when the stored step differs from the one shown.
    if (face == front.backlitIndex)
        return;
    front.backlitIndex = face;
    front.composeFace();
}

void KwoMarlisMAudioProcessorEditor::pushControls()
{
    auto& front = *frontPanel;
    processor.setParameterNotifyingHost (0, (float) (front.holdSlider->getValue() * 0.5));
    // Unlike updateControls, this always recomposes the face.
    front.backlitIndex = storedBacklitIndex();
    front.composeFace();
}

void KwoMarlisMAudioProcessorEditor::readSavedSettings()
{
    saved = marlism::readSavedSettings();
}

void KwoMarlisMAudioProcessorEditor::applySavedSettings()
{
    applySettings (processor, saved);
}
} // namespace marlism

KWO_END_LEGACY_API
