/*
 * Connects the stereo meter's panels to its processor. updateMeters turns the processor's needle,
 * hold and over state into what the two meters show. pushControls and handleCommandMessage carry
 * control positions into settings and host parameters, and updateControls carries them back. Each
 * setting is a 0..1 position scaled down from a stepped control, and updateControls scales it back
 * up by the matching factor.
 */
#include "KwoMarlisAudioProcessorEditor.h"

#include "EditorPanels.h"
#include "LegacyApi.h"
#include "MarlisSettings.h"
#include "MeterTick.h"
#include "SettingSteps.h"

KWO_BEGIN_LEGACY_API

namespace marlis
{
namespace
{
// Which of the five faces the backlight setting shows.
int backlitIndexOf (float setting)
{
    return kwo::knobStep (setting, 4);
}
} // namespace

KwoMarlisAudioProcessorEditor::KwoMarlisAudioProcessorEditor (KwoMarlisAudioProcessor& p)
    : kwo::StereoEditor<KwoMarlisAudioProcessor, FrontPanel, BackPanel> (p)
{
    // Every meter value starts from zero before the controls are first filled in and the timer
    // starts.
    frontPanel->meterLeft->setValues (0, 0, 0, 0);
    frontPanel->meterRight->setValues (0, 0, 0, 0);
    updateControls (true);
    frontPanel->repaint();
    // JUCE timer periods are in milliseconds, so this asks for about 50 ticks a second.
    startTimer (20);
}

void KwoMarlisAudioProcessorEditor::updateMeters()
{
    auto& left = *frontPanel->meterLeft;
    auto& right = *frontPanel->meterRight;

    // One fraction serves the reset and all four display values, so they all describe the same
    // moment.
    const double x = kwo::elapsedBlockFraction (processor.blockTime, processor.blockDuration);
    // The reset runs before the display values are read, so a reset shows on this same tick.
    if (kwo::takeRequest (left.resetRequest, right.resetRequest))
        processor.resetHold ((float) x);

    const auto xf = (float) x;
    const float needleL = processor.displayNeedleL (xf);
    const float needleR = processor.displayNeedleR (xf);
    const float holdL = processor.displayHoldL (xf);
    const float holdR = processor.displayHoldR (xf);
    // Steps 0, 1 and 2 match the hold modes, with 1 being infinityHoldMode.
    const auto mode = (float) kwo::knobStep (processor.getParameter (holdIndex), 2);

    float ledL = kwo::overLedState (overCount, processor.overCntL, latchedL, left.ledState);
    float ledR = kwo::overLedState (overCount, processor.overCntR, latchedR, right.ledState);
    // A clear request dims both LEDs together, after their state for this tick is known.
    if (kwo::takeRequest (left.clearOverRequest, right.clearOverRequest))
    {
        ledL = kwo::dimLedSwitchedOff (ledL);
        ledR = kwo::dimLedSwitchedOff (ledR);
    }

    left.setValues (needleL, holdL, mode, ledL);
    right.setValues (needleR, holdR, mode, ledR);
    left.repaintChanged();
    right.repaintChanged();
}

void KwoMarlisAudioProcessorEditor::saveSettings()
{
    saveAllSettings();
}

void KwoMarlisAudioProcessorEditor::pushControls()
{
    auto& front = *frontPanel;
    auto& back = *backPanel;

    // These multipliers undo updateControls' scales: backlight ×0.25, over reference ×0.333
    // against ×3, and overs ×0.111 against ×9. Hold and lrms go to host parameters; the rest
    // become settings.
    processor.setSetting (backlitIndex, (float) (back.backlitSlider->getValue() * 0.25));
    processor.setSetting (overRefIndex, kwo::scaledSetting (back.overRefSlider->getValue(), 0.333f));
    processor.setSetting (overCountIndex, kwo::scaledSetting (back.oversSlider->getValue(), 0.111f));
    processor.setSetting (vuTypeIndex, back.vuTypeButton->getToggleState() ? 1.0f : 0.0f);
    processor.setParameterNotifyingHost (holdIndex, (float) (front.holdSlider->getValue() * 0.5));
    processor.setSetting (midAttenIndex, (float) (back.midAttenSlider->getValue() * 0.5));
    processor.setParameterNotifyingHost (lrmsIndex, front.lrmsButton->getToggleState() ? 1.0f : 0.0f);

    // The texts are read after the settings above are stored, and the back panel repeats the
    // front's reference and integration text.
    front.referenceText = processor.getSettingText (referenceIndex);
    front.integrationText = processor.getSettingText (integrationIndex);
    back.integrationText = front.integrationText;
    back.referenceText = front.referenceText;
    back.holdText = processor.getSettingText (holdTimeIndex);
    back.repaint();

    // The face comes from the stored setting rather than from the slider position.
    front.backlitIndex = backlitIndexOf (processor.getSetting (backlitIndex));
    front.composeBackground (front.lrmsButton->getToggleState());
}

void KwoMarlisAudioProcessorEditor::handleCommandMessage (int commandId)
{
    auto& back = *backPanel;
    switch (commandId)
    {
        // Command ids are the setting indices of the three fine knobs; 0.05 and 0.041666 undo the
        // ×20 and ×24 scales that updateControls applies.
        case integrationIndex: processor.setSetting (integrationIndex, kwo::scaledSetting (back.integrationSlider->getValue(), 0.05f)); break;
        case referenceIndex: processor.setSetting (referenceIndex, kwo::scaledSetting (back.referenceSlider->getValue(), 0.041666f)); break;
        case holdTimeIndex: processor.setSetting (holdTimeIndex, kwo::scaledSetting (back.holdTimeSlider->getValue(), 0.05f)); break;
        default: break;
    }
}

void KwoMarlisAudioProcessorEditor::updateControls (bool doUpdate)
{
    if (! doUpdate)
        return;

    auto& front = *frontPanel;
    auto& back = *backPanel;

    back.overRefSlider->setValue (processor.getSetting (overRefIndex) * 3.0, juce::dontSendNotification);
    back.oversSlider->setValue (processor.getSetting (overCountIndex) * 9.0, juce::dontSendNotification);
    // Asynchronous, so that a changed position runs one full change pass.
    back.backlitSlider->setValue (backlitIndexOf (processor.getSetting (backlitIndex)), juce::sendNotificationAsync);

    kwo::refreshFineKnob (*back.integrationSlider, 0.25, processor.getSetting (integrationIndex) * 20.0,
                          processor.getSettingText (integrationIndex), back.integrationText, back, { 109, 67, 40, 20 });
    kwo::refreshFineKnob (*back.referenceSlider, 0.25, processor.getSetting (referenceIndex) * 24.0,
                          processor.getSettingText (referenceIndex), back.referenceText, back, { 21, 70, 50, 20 });
    kwo::refreshFineKnob (*back.holdTimeSlider, 0.25, processor.getSetting (holdTimeIndex) * 20.0,
                          processor.getSettingText (holdTimeIndex), back.holdText, back, { 66, 146, 40, 20 });

    back.vuTypeButton->setToggleState (0.5f < processor.getSetting (vuTypeIndex), juce::dontSendNotification);
    back.midAttenSlider->setValue (kwo::knobStep (processor.getSetting (midAttenIndex), 2), juce::dontSendNotification);
    front.holdSlider->setValue (kwo::knobStep (processor.getParameter (holdIndex), 2), juce::dontSendNotification);

    // Any nonzero step of the parameter counts as on.
    const bool wanted = kwo::knobStep (processor.getParameter (lrmsIndex), 1) != 0;
    const int wantedFace = backlitIndexOf (processor.getSetting (backlitIndex));
    // The background is recomposed only when the lrms state or the backlight face differs from
    // what the front panel shows, so an unchanged refresh skips that work.
    if (front.lrmsButton->getToggleState() == wanted && wantedFace == front.backlitIndex)
        return;

    front.backlitIndex = wantedFace;
    front.lrmsButton->setToggleState (wanted, juce::dontSendNotification);
    front.composeBackground (wanted);
}
} // namespace marlis

KWO_END_LEGACY_API
