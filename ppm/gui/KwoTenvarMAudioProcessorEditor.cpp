/*
 * Drives the one-needle PPM window. The constructor hands the base this module's poll flag and
 * starts a 30 ms tick. Each updateMeter reads the processor's needle and hold values at the
 * elapsed fraction of its current block, works out the over LED and passes all three to the front
 * panel's meter. The hold switch's steps 0..2 map to parameter 0 in half-steps.
 */
#include "KwoTenvarMAudioProcessorEditor.h"

#include "LegacyApi.h"
#include "MeterTick.h"
#include "SettingSteps.h"

KWO_BEGIN_LEGACY_API

namespace tenvarm
{
namespace
{
// Whether an editor of this module owns its settings poll.
bool pollTaken = false;
} // namespace

KwoTenvarMAudioProcessorEditor::KwoTenvarMAudioProcessorEditor (KwoTenvarMAudioProcessor& p)
    : OneNeedleEditor (p, pollTaken)
{
    // No clear request is pending at the start, so the first tick does not dim the LED.
    frontPanel->meter->clearOverRequest = false;
    open (30);
}

void KwoTenvarMAudioProcessorEditor::updateMeter()
{
    auto& meter = *frontPanel->meter;
    // The needle and hold values below are read at this point of the block.
    const double x = kwo::elapsedBlockFraction (processor.timing.blockTime, processor.timing.blockDuration);
    if (kwo::takeRequest (meter.resetRequest))
        processor.resetHold();

    const float needle = processor.displayNeedleL ((float) x);
    const float hold = processor.displayHoldL ((float) x);

    float led = kwo::overLedState (calibration.overCount, processor.meter.overCnt, latched, meter.ledState);
    if (kwo::takeRequest (meter.clearOverRequest))
        led = kwo::dimLedSwitchedOff (led);

    // Mode 0 is Off, as holdModeText reads it, so the hold needle shows for Infinity and On.
    meter.showHold = processor.holdMode != 0.0f;
    meter.setValues (needle, led, hold);
    meter.repaintChanged();
}

void KwoTenvarMAudioProcessorEditor::updateControls (bool force)
{
    if (force)
        frontPanel->holdSlider->setValue (kwo::knobStep (processor.getParameter (0), 2), juce::dontSendNotification);
}

void KwoTenvarMAudioProcessorEditor::pushControls()
{
    // Switch steps 0, 1 and 2 become 0, 0.5 and 1.
    processor.setParameterNotifyingHost (0, (float) (frontPanel->holdSlider->getValue() * 0.5));
}

void KwoTenvarMAudioProcessorEditor::readSavedSettings()
{
    saved = tenvarm::readSavedSettings();
}

void KwoTenvarMAudioProcessorEditor::applySavedSettings()
{
    applySettings (saved);
}
} // namespace tenvarm

KWO_END_LEGACY_API
