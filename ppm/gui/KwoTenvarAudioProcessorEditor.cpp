/*
 * Drives the stereo meter's editor. updateMeters reads the processor's needles, holds and over
 * runs at the current fraction of the last block and hands them to the two front-panel meters.
 * Panel changes reach the processor in two ways: pushControls writes the over, hold, mid
 * attenuation and L/R-M/S controls, and command messages carry the four fine knobs. updateControls
 * pulls the processor's values back into the controls without notifications. saveSettings writes
 * the whole calibration to the registry.
 */
#include "KwoTenvarAudioProcessorEditor.h"

#include "EditorPanels.h"
#include "LegacyApi.h"
#include "MeterTick.h"
#include "SettingSteps.h"
#include "TenvarSettings.h"

KWO_BEGIN_LEGACY_API

namespace tenvar
{
KwoTenvarAudioProcessorEditor::KwoTenvarAudioProcessorEditor (KwoTenvarAudioProcessor& p)
    : kwo::StereoEditor<KwoTenvarAudioProcessor, FrontPanel, BackPanel> (p)
{
    // Drops any over-clear request left from before the editor existed.
    frontPanel->meterLeft->clearOverRequest = false;
    frontPanel->meterRight->clearOverRequest = false;
    // Forced, so every control shows the processor's current values before the first change pass.
    updateControls (true);
    // The first change pass writes the refreshed controls back to the host and the settings.
    frontPanel->sendChangeMessage();
    // The timer's period is 30 ms.
    startTimer (30);
}

void KwoTenvarAudioProcessorEditor::updateMeters()
{
    auto& left = *frontPanel->meterLeft;
    auto& right = *frontPanel->meterRight;

    // One fraction serves all four readings, so the needles and holds glide in step.
    const double x = kwo::elapsedBlockFraction (processor.timing.blockTime, processor.timing.blockDuration);
    // The reset is done before the readings, so it shows in this same update.
    if (kwo::takeRequest (left.resetRequest, right.resetRequest))
        processor.resetHold();

    const auto xf = (float) x;
    const float needleL = processor.displayNeedleL (xf);
    const float needleR = processor.displayNeedleR (xf);
    const float holdL = processor.displayHoldL (xf);
    const float holdR = processor.displayHoldR (xf);

    // The over count is read once, so both LEDs judge against the same value.
    const double overs = calibration.overCount;
    float ledL = kwo::overLedState (overs, processor.meterL.overCnt, latchedL, left.ledState);
    float ledR = kwo::overLedState (overs, processor.meterR.overCnt, latchedR, right.ledState);
    // A clear request dims both LEDs after their state is figured, and only for this update's
    // values.
    if (kwo::takeRequest (left.clearOverRequest, right.clearOverRequest))
    {
        ledL = kwo::dimLedSwitchedOff (ledL);
        ledR = kwo::dimLedSwitchedOff (ledR);
    }

    // Step 0 hides the hold markers.
    left.showHold = right.showHold = processor.holdMode != 0.0f;
    left.setValues (needleL, ledL, holdL);
    right.setValues (needleR, ledR, holdR);
    right.repaintChanged();
    left.repaintChanged();
}

void KwoTenvarAudioProcessorEditor::saveSettings()
{
    saveAllSettings();
}

// Every control but the four time and level knobs, which write their settings by command.
void KwoTenvarAudioProcessorEditor::pushControls()
{
    auto& front = *frontPanel;
    auto& back = *backPanel;

    // Slider values are scaled into 0..1, and updateControls maps them back: × 3 for the over
    // reference, × 9 for the over count. The hold and mid attenuation sliders are halved.
    processor.setSetting (overRefIndex, kwo::scaledSetting (back.overRefSlider->getValue(), 0.333f));
    processor.setSetting (overCountIndex, kwo::scaledSetting (back.oversSlider->getValue(), 0.111f));
    // Hold and L/R-M/S go to the host as parameters; the calibration settings go straight to the
    // module-wide values.
    processor.setParameterNotifyingHost (holdIndex, (float) (front.holdSlider->getValue() * 0.5));
    processor.setSetting (midAttenIndex, (float) (back.midAttenSlider->getValue() * 0.5));
    processor.setParameterNotifyingHost (lrmsIndex, front.lrmsButton->getToggleState() ? 1.0f : 0.0f);
    showLabels (front.lrmsButton->getToggleState());

    // The texts are read after the settings are applied, so they show the new values.
    back.referenceText = processor.getSettingText (referenceIndex);
    back.integrationText = processor.getSettingText (integrationIndex);
    back.holdText = processor.getSettingText (holdTimeIndex);
    back.returnText = processor.getSettingText (returnIndex);
    back.repaint();
}

void KwoTenvarAudioProcessorEditor::showLabels (bool midSide)
{
    frontPanel->background = midSide ? frontPanel->bgMS : frontPanel->bgLR;
    frontPanel->repaint();
}

void KwoTenvarAudioProcessorEditor::handleCommandMessage (int commandId)
{
    auto& back = *backPanel;
    switch (commandId)
    {
        // The command id is the setting index. 0.041666 is the inverse of the × 24 that
        // updateControls uses for the reference.
        case referenceIndex: processor.setSetting (referenceIndex, kwo::scaledSetting (back.referenceSlider->getValue(), 0.041666f)); break;
        // 0.05 is the inverse of the × 20 that the time knobs use in updateControls.
        case returnIndex: processor.setSetting (returnIndex, kwo::scaledSetting (back.returnSlider->getValue(), 0.05f)); break;
        case integrationIndex: processor.setSetting (integrationIndex, kwo::scaledSetting (back.integrationSlider->getValue(), 0.05f)); break;
        case holdTimeIndex: processor.setSetting (holdTimeIndex, kwo::scaledSetting (back.holdTimeSlider->getValue(), 0.05f)); break;
        default: break;
    }
    back.repaint();
}

void KwoTenvarAudioProcessorEditor::updateControls (bool force)
{
    // Only a forced refresh changes anything.
    if (! force)
        return;

    auto& front = *frontPanel;
    auto& back = *backPanel;

    // Set without notification, so refreshing the controls does not start another change pass.
    back.overRefSlider->setValue (processor.getSetting (overRefIndex) * 3.0, juce::dontSendNotification);
    back.oversSlider->setValue (processor.getSetting (overCountIndex) * 9.0, juce::dontSendNotification);
    // Mid attenuation is shown as its knob step, not its raw position.
    back.midAttenSlider->setValue (kwo::knobStep (processor.getSetting (midAttenIndex), 2), juce::dontSendNotification);

    // A reference text such as -24.0dBFS is wider than the knob: the whole width of its box.
    kwo::refreshFineKnob (*back.referenceSlider, 0.1, processor.getSetting (referenceIndex) * 24.0,
                          processor.getSettingText (referenceIndex), back.referenceText, back, { 14, 67, 62, 20 });
    kwo::refreshFineKnob (*back.integrationSlider, 0.25, processor.getSetting (integrationIndex) * 20.0,
                          processor.getSettingText (integrationIndex), back.integrationText, back, { 137, 70, 40, 20 });
    kwo::refreshFineKnob (*back.holdTimeSlider, 0.25, processor.getSetting (holdTimeIndex) * 20.0,
                          processor.getSettingText (holdTimeIndex), back.holdText, back, { 84, 145, 35, 20 });
    kwo::refreshFineKnob (*back.returnSlider, 0.25, processor.getSetting (returnIndex) * 20.0,
                          processor.getSettingText (returnIndex), back.returnText, back, { 196, 145, 35, 20 });

    // Like mid attenuation, the hold slider shows its step.
    front.holdSlider->setValue (kwo::knobStep (processor.getParameter (holdIndex), 2), juce::dontSendNotification);

    const bool wanted = kwo::knobStep (processor.getParameter (lrmsIndex), 1) != 0;
    // The labels are swapped only when the toggle really changes.
    if (front.lrmsButton->getToggleState() == wanted)
        return;
    front.lrmsButton->setToggleState (wanted, juce::dontSendNotification);
    showLabels (wanted);
}
} // namespace tenvar

KWO_END_LEGACY_API
