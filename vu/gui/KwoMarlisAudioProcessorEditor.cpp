#include "KwoMarlisAudioProcessorEditor.h"

#include "LegacyApi.h"
#include "MarlisSettings.h"
#include "MeterTick.h"
#include "SettingSteps.h"
#include "PanelStack.h"

KWO_BEGIN_LEGACY_API

namespace marlis
{
namespace
{
// Knob positions to settings, with the panels' single-precision step sizes.
float scaled (double position, float step)
{
    return (float) (position * (double) step);
}

// A fine-adjust knob follows its setting only when the setting's text changed (another instance
// may have moved it): set under the fine step, then back to whole steps.
void refreshFineKnob (juce::Slider& knob, double maximum, double position, const juce::String& text,
                      juce::String& shownText, juce::Component& panel, juce::Rectangle<int> textArea)
{
    if (text == shownText)
        return;
    knob.setRange (0.0, maximum, 0.25);
    knob.setValue (position, juce::dontSendNotification);
    knob.setRange (0.0, maximum, 1.0);
    shownText = text;
    panel.repaint (textArea);
}

// Which of the five faces the backlight setting shows.
int backlitIndexOf (float setting)
{
    return kwo::knobStep (setting, 4);
}
} // namespace

KwoMarlisAudioProcessorEditor::KwoMarlisAudioProcessorEditor (KwoMarlisAudioProcessor& p)
    : juce::AudioProcessorEditor (p), processor (p)
{
    setSize (540, 167);

    backPanel = std::make_unique<BackPanel>();
    frontPanel = std::make_unique<FrontPanel>();
    kwo::stackPanels (*this, *backPanel, *frontPanel);

    frontPanel->meterLeft->setValues (0, 0, 0, 0);
    frontPanel->meterRight->setValues (0, 0, 0, 0);
    updateControls (true);
    frontPanel->repaint();
    startTimer (20);
}

KwoMarlisAudioProcessorEditor::~KwoMarlisAudioProcessorEditor()
{
    frontPanel.reset();
    backPanel.reset();
}

void KwoMarlisAudioProcessorEditor::timerCallback()
{
    // The audio thread holds this lock while it meters a block: a busy lock skips the meters for
    // this tick rather than make the message thread wait for audio.
    const juce::ScopedTryLock lock (processor.getCallbackLock());
    if (lock.isLocked())
        updateMeters();

    updateControls (! backPanel->changed && ! frontPanel->changed);
}

void KwoMarlisAudioProcessorEditor::updateMeters()
{
    auto& left = *frontPanel->meterLeft;
    auto& right = *frontPanel->meterRight;

    const double x = kwo::elapsedBlockFraction (processor.blockTime, processor.blockDuration);
    if (left.resetRequest || right.resetRequest)
    {
        left.resetRequest = right.resetRequest = false;
        processor.resetHold ((float) x);
    }

    const auto xf = (float) x;
    const float needleL = processor.displayNeedleL (xf);
    const float needleR = processor.displayNeedleR (xf);
    const float holdL = processor.displayHoldL (xf);
    const float holdR = processor.displayHoldR (xf);
    const auto mode = (float) kwo::knobStep (processor.getParameter (holdIndex), 2);

    float ledL = kwo::overLedState (overCount, processor.overCntL, latchedL, left.ledState);
    float ledR = kwo::overLedState (overCount, processor.overCntR, latchedR, right.ledState);
    if (left.clearOverRequest || right.clearOverRequest)
    {
        left.clearOverRequest = right.clearOverRequest = false;
        if (ledL == 0.0f) ledL = -1.0f;
        if (ledR == 0.0f) ledR = -1.0f;
    }

    left.setValues (needleL, holdL, mode, ledL);
    right.setValues (needleR, holdR, mode, ledR);
    left.repaintChanged();
    right.repaintChanged();
}

void KwoMarlisAudioProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (! frontPanel->flipToBack && ! backPanel->flipToFront)
        pushControls();

    if (frontPanel->flipToBack)
    {
        frontPanel->flipToBack = false;
        kwo::turnOver (*this, *backPanel, *frontPanel);
    }

    if (backPanel->flipToFront)
    {
        saveAllSettings();
        backPanel->flipToFront = false;
        kwo::turnOver (*this, *frontPanel, *backPanel);
    }

    backPanel->changed = false;
    frontPanel->changed = false;
}

void KwoMarlisAudioProcessorEditor::pushControls()
{
    auto& front = *frontPanel;
    auto& back = *backPanel;

    processor.setSetting (backlitIndex, (float) (back.backlitSlider->getValue() * 0.25));
    processor.setSetting (overRefIndex, scaled (back.overRefSlider->getValue(), 0.333f));
    processor.setSetting (overCountIndex, scaled (back.oversSlider->getValue(), 0.111f));
    processor.setSetting (vuTypeIndex, back.vuTypeButton->getToggleState() ? 1.0f : 0.0f);
    processor.setParameterNotifyingHost (holdIndex, (float) (front.holdSlider->getValue() * 0.5));
    processor.setSetting (midAttenIndex, (float) (back.midAttenSlider->getValue() * 0.5));
    processor.setParameterNotifyingHost (lrmsIndex, front.lrmsButton->getToggleState() ? 1.0f : 0.0f);

    front.referenceText = processor.getSettingText (referenceIndex);
    front.integrationText = processor.getSettingText (integrationIndex);
    back.integrationText = front.integrationText;
    back.referenceText = front.referenceText;
    back.holdText = processor.getSettingText (holdTimeIndex);
    back.repaint();

    front.backlitIndex = backlitIndexOf (processor.getSetting (backlitIndex));
    front.composeBackground (front.lrmsButton->getToggleState());
}

void KwoMarlisAudioProcessorEditor::handleCommandMessage (int commandId)
{
    auto& back = *backPanel;
    switch (commandId)
    {
        case integrationIndex: processor.setSetting (integrationIndex, scaled (back.integrationSlider->getValue(), 0.05f)); break;
        case referenceIndex:   processor.setSetting (referenceIndex, scaled (back.referenceSlider->getValue(), 0.041666f)); break;
        case holdTimeIndex:    processor.setSetting (holdTimeIndex, scaled (back.holdTimeSlider->getValue(), 0.05f)); break;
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

    refreshFineKnob (*back.integrationSlider, 20.0, processor.getSetting (integrationIndex) * 20.0,
                     processor.getSettingText (integrationIndex), back.integrationText, back, { 109, 67, 40, 20 });
    refreshFineKnob (*back.referenceSlider, 24.0, processor.getSetting (referenceIndex) * 24.0,
                     processor.getSettingText (referenceIndex), back.referenceText, back, { 21, 70, 50, 20 });
    refreshFineKnob (*back.holdTimeSlider, 20.0, processor.getSetting (holdTimeIndex) * 20.0,
                     processor.getSettingText (holdTimeIndex), back.holdText, back, { 66, 146, 40, 20 });

    back.vuTypeButton->setToggleState (0.5f < processor.getSetting (vuTypeIndex), juce::dontSendNotification);
    back.midAttenSlider->setValue (kwo::knobStep (processor.getSetting (midAttenIndex), 2), juce::dontSendNotification);
    front.holdSlider->setValue (kwo::knobStep (processor.getParameter (holdIndex), 2), juce::dontSendNotification);

    const bool wanted = kwo::knobStep (processor.getParameter (lrmsIndex), 1) != 0;
    const int wantedFace = backlitIndexOf (processor.getSetting (backlitIndex));
    if (front.lrmsButton->getToggleState() == wanted && wantedFace == front.backlitIndex)
        return;

    front.backlitIndex = wantedFace;
    front.lrmsButton->setToggleState (wanted, juce::dontSendNotification);
    front.composeBackground (wanted);
}
} // namespace marlis

KWO_END_LEGACY_API
