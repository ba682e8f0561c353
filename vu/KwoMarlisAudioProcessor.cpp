#include "KwoMarlisAudioProcessor.h"

#include "ChannelRouting.h"
#include "MarlisSettings.h"
#include "NumberText.h"
#include "SettingSteps.h"
#include "StateBlock.h"

#include <juce_audio_basics/juce_audio_basics.h>

KWO_BEGIN_LEGACY_API

namespace marlis
{
namespace
{
const char* const stateTag = "KWOMARLISsettings";

double limitedRate (double rate)
{
    return juce::jlimit (22050.0, 192000.0, rate);
}

juce::String holdModeText (float mode)
{
    return mode == 2 ? "On" : (mode == 1 ? "Infinity" : "Off");
}

juce::String lrmsText (float value)
{
    return value >= 0.5f ? " MS " : " LR ";
}
} // namespace

KwoMarlisAudioProcessor::KwoMarlisAudioProcessor()
    : ballisticsL (std::make_unique<MeterFilter> (44100.0, 1.5003750937734435, 0.53, 0.0, MeterFilter::lowPass)),
      ballisticsR (std::make_unique<MeterFilter> (44100.0, 1.5003750937734435, 0.53, 0.0, MeterFilter::lowPass)),
      hpfL (std::make_unique<MeterFilter> (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass)),
      hpfR (std::make_unique<MeterFilter> (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass))
{
    // The first instance in the process loads the calibration; later ones share it.
    if (! settingsLoaded.exchange (true))
    {
        for (const int index : registryOrder)
        {
            float v = loadSetting (index);
            if (v < 0.0f || v > 1.0f)
                v = registryFallback (index);
            setSetting (index, v);
        }
    }

    const double rate = getSampleRate();
    rateCopy = (rate >= 22050.0 && rate <= 192000.0) ? rate : 44100.0;
}

KwoMarlisAudioProcessor::~KwoMarlisAudioProcessor()
{
    saveAllSettings();
}

const juce::String KwoMarlisAudioProcessor::getName() const
{
    return "Kwo Marlis";
}

void KwoMarlisAudioProcessor::prepareToPlay (double sampleRate, int)
{
    const juce::ScopedLock sl (getCallbackLock());
    const double rate = getSampleRate();
    for (auto* filter : { ballisticsL.get(), ballisticsR.get(), hpfL.get(), hpfR.get() })
        filter->setSampleRate (rate);

    rateCopy = limitedRate (sampleRate);
    holdSamples = (float) (holdMs * 0.001 * rateCopy);
}

void KwoMarlisAudioProcessor::releaseResources()
{
    const juce::ScopedLock sl (getCallbackLock());
    for (auto* filter : { ballisticsL.get(), ballisticsR.get(), hpfL.get(), hpfR.get() })
    {
        filter->reset();
        filter->calculate();
    }

    rateCopy = limitedRate (getSampleRate());
    needleL = needleR = heldL = heldR = holdCntL = holdCntR = 0;
    overCntL = overCntR = 0;
}

void KwoMarlisAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    kwo::routeOutputs (buffer, getNumInputChannels(), getNumOutputChannels());
}

const juce::String KwoMarlisAudioProcessor::getInputChannelName (int index) const
{
    return juce::String (index + 1);
}

const juce::String KwoMarlisAudioProcessor::getOutputChannelName (int index) const
{
    return juce::String (index + 1);
}

bool KwoMarlisAudioProcessor::isInputChannelStereoPair (int) const { return true; }
bool KwoMarlisAudioProcessor::isOutputChannelStereoPair (int) const { return true; }
bool KwoMarlisAudioProcessor::silenceInProducesSilenceOut() const { return false; }
double KwoMarlisAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool KwoMarlisAudioProcessor::acceptsMidi() const { return false; }
bool KwoMarlisAudioProcessor::producesMidi() const { return false; }

juce::AudioProcessorEditor* KwoMarlisAudioProcessor::createEditor()
{
    return nullptr;
}

bool KwoMarlisAudioProcessor::hasEditor() const
{
    return false;
}

int KwoMarlisAudioProcessor::getNumParameters()
{
    return 2;
}

const juce::String KwoMarlisAudioProcessor::getParameterName (int index)
{
    switch (index)
    {
        case 0:  return " LR/MS ";
        case 1:  return "Hold";
        default: return " ";
    }
}

float KwoMarlisAudioProcessor::getParameter (int index)
{
    switch (index)
    {
        case 0:  return lrms;
        case 1:  return hold;
        default: return 0.0f;
    }
}

const juce::String KwoMarlisAudioProcessor::getParameterText (int index)
{
    switch (index)
    {
        case 0:  return lrmsText (lrms);
        case 1:  return holdModeText (holdMode);
        default: return " ";
    }
}

void KwoMarlisAudioProcessor::setParameter (int index, float value)
{
    // Host threads call this without a lock of the wrapper's; the callback lock keeps a write
    // from landing in the middle of a block.
    const juce::ScopedLock sl (getCallbackLock());

    if (index == 0)
    {
        lrms = value;
    }
    else if (index == 1)
    {
        hold = value;
        holdMode = (float) kwo::knobStep (value, 2);
        holdMaxL = holdMaxR = -0.05;
    }
}

bool KwoMarlisAudioProcessor::isParameterAutomatable (int) const { return true; }
int KwoMarlisAudioProcessor::getNumPrograms() { return 0; }
int KwoMarlisAudioProcessor::getCurrentProgram() { return 0; }
void KwoMarlisAudioProcessor::setCurrentProgram (int) {}
const juce::String KwoMarlisAudioProcessor::getProgramName (int) { return {}; }
void KwoMarlisAudioProcessor::changeProgramName (int, const juce::String&) {}

void KwoMarlisAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    kwo::writeStateBlock (destData, stateTag, { { "hold", (double) hold.load() }, { "LRMS", (double) lrms.load() } });
}

void KwoMarlisAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto element = kwo::readStateBlock (data, sizeInBytes, stateTag);
    if (element == nullptr)
        return;

    const juce::ScopedLock sl (getCallbackLock());
    hold = (float) element->getDoubleAttribute ("hold", hold.load());
    lrms = (float) element->getDoubleAttribute ("LRMS", lrms.load());
    holdMode = (float) kwo::knobStep (hold, 2);
}

void KwoMarlisAudioProcessor::setSetting (int index, float value)
{
    switch (index)
    {
        case vuTypeIndex:
            vuType = value;
            break;
        case midAttenIndex:
            midAtten = value;
            break;
        case referenceIndex:
        {
            referenceSetting = value;
            const double gain = refGainFor (value);
            refGain = gain;
            invRef = 1.0 / gain;
            break;
        }
        case integrationIndex:
        {
            integrationSetting = value;
            integrationTime = integrationTimeFor (value);

            // Retuning restarts both needles; the lock keeps it out of a running block.
            const juce::ScopedLock sl (getCallbackLock());
            for (auto* filter : { ballisticsL.get(), ballisticsR.get() })
            {
                filter->frequency = 500.0 / integrationTime;
                filter->calculate();
            }
            for (auto* filter : { ballisticsL.get(), ballisticsR.get() })
            {
                filter->reset();
                filter->calculate();
            }
            break;
        }
        case backlitIndex:
            backlitSetting = value;
            backlitValue = kwo::knobStep (value, 4) * 0.25;
            break;
        case holdTimeIndex:
            holdSetting = kwo::quantiseHoldKnob (value);
            holdMs = holdMsFor (holdSetting);
            break;
        case overCountIndex:
            oversSetting = value;
            overCount = overCountFor (value);
            break;
        case overRefIndex:
            overRefSetting = value;
            overRef = overRefFor (value);
            break;
        default:
            break;
    }
}

float KwoMarlisAudioProcessor::getSetting (int index) const
{
    switch (index)
    {
        case lrmsIndex:        return lrms;
        case holdIndex:        return hold;
        case vuTypeIndex:      return vuType;
        case midAttenIndex:    return midAtten;
        case referenceIndex:   return (float) referenceSetting;
        case integrationIndex: return (float) integrationSetting;
        case backlitIndex:     return (float) backlitSetting;
        case holdTimeIndex:    return holdSetting;
        case overCountIndex:   return oversSetting;
        case overRefIndex:     return overRefSetting;
        default:               return 0.0f;
    }
}

juce::String KwoMarlisAudioProcessor::getSettingText (int index) const
{
    switch (index)
    {
        case lrmsIndex:        return lrmsText (lrms);
        case holdIndex:        return holdModeText (holdMode);
        case vuTypeIndex:      return vuType >= 0.5f ? " B " : " A ";
        case midAttenIndex:    return midAttenText (midAtten);
        case referenceIndex:   return referenceText (getReferenceDb (-100.0));
        case integrationIndex: return integrationText (integrationTime);
        case backlitIndex:     return kwo::numberText (backlitValue);
        case holdTimeIndex:    return holdTimeText (holdMs);
        case overCountIndex:   return kwo::numberText (overCount);
        case overRefIndex:     return overRefText (overRef);
        default:               return " ";
    }
}
} // namespace marlis

KWO_END_LEGACY_API
