/*
 * Implements the stereo VU processor. processBlock routes the outputs, then meterBlock takes each
 * sample through the two high-pass filters, an optional mid/side matrix and the two needles.
 * Calibration settings sit in a shared store that the first instance loads once. The two host
 * parameters, LR/MS and hold, sit in atomics on the instance. Parameter writes, state restores and
 * retuning take the callback lock so they never land inside a block. The display getters read the
 * needle fields that meterBlock leaves behind.
 */
#include "KwoMarlisAudioProcessor.h"

#include "CalibrationTexts.h"
#include "ChannelRouting.h"
#include "HoldRate.h"
#include "InputLanes.h"
#include "LoadOnce.h"
#include "MarlisSettings.h"
#include "NeedleLanes.h"
#include "NumberText.h"
#include "SettingSteps.h"
#include "StateBlock.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

KWO_BEGIN_LEGACY_API

namespace marlis
{
namespace
{
// Tag that getStateInformation writes. If readStateBlock finds no element for it,
// setStateInformation changes nothing.
const char* const stateTag = "KWOMARLISsettings";

// The mid signal's gain in mid/side mode: M6, M3 or M0.
double midGainFor (float knob)
{
    // Worked: a knob of 0.7 gives 0.5, 0.45 gives the float 0.708 widened to double, and 0.2 gives
    // 1.0.
    if (knob >= 0.6) return 0.5;
    if (knob >= 0.3) return (double) 0.708f;
    return 1.0;
}
} // namespace

// Needle filters start as low-pass and input filters as high-pass, all at 44100 Hz until
// prepareToPlay gives them the processor's rate.
KwoMarlisAudioProcessor::KwoMarlisAudioProcessor()
    : ballisticsL (std::make_unique<MeterFilter> (44100.0, 1.5003750937734435, 0.53, 0.0, MeterFilter::lowPass)),
      ballisticsR (std::make_unique<MeterFilter> (44100.0, 1.5003750937734435, 0.53, 0.0, MeterFilter::lowPass)),
      hpfL (std::make_unique<MeterFilter> (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass)),
      hpfR (std::make_unique<MeterFilter> (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass))
{
    // The first instance in the process loads the calibration; later ones share it.
    kwo::loadOnce (settingsLoaded, [this] {
        // Each index of registryOrder is loaded, replaced by a fallback when out of range, and
        // applied through setSetting. Applying the integration time this way also restarts both
        // needles.
        for (const int index : registryOrder)
            setSetting (index, withinRangeOrFallback (index, loadSetting (index)));
    });

    // startingRate keeps a rate within 22050..192000 Hz as it is and turns any other into 44100
    // Hz, so 0 becomes 44100.
    rateCopy = startingRate (getSampleRate());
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
    // The lock keeps a block from running while the filters' rate and the hold length change.
    const juce::ScopedLock sl (getCallbackLock());
    // The filters follow the processor's current rate; the hold length below follows the announced
    // rate, held to 22050..192000 Hz.
    const double rate = getSampleRate();
    for (auto* filter : { ballisticsL.get(), ballisticsR.get(), hpfL.get(), hpfR.get() })
        filter->setSampleRate (rate);

    rateCopy = limitedRate (sampleRate);
    // Hold length in samples: holdMs 1500 at 48000 Hz gives 1500 * 0.001 * 48000 = 72000.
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
    // Needles, held values, hold counters and over counters return to zero; holdMax and the
    // prev/disp display fields keep their values.
    needleL = needleR = heldL = heldR = holdCntL = holdCntR = 0;
    overCntL = overCntR = 0;
}

void KwoMarlisAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const int numInputs = getNumInputChannels();
    // meterBlock reads the buffer only after routeOutputs has run. It meters no more channels than
    // both the input count and the buffer hold, so two inputs in a one-channel buffer meter
    // channel 0 alone.
    kwo::routeOutputs (buffer, numInputs, getNumOutputChannels());
    meterBlock (buffer, juce::jmin (numInputs, buffer.getNumChannels()));
}

void KwoMarlisAudioProcessor::meterBlock (const juce::AudioBuffer<float>& buffer, int numInputs)
{
    // An empty block carries no audio: the meters and the display's block stay as they were.
    if (buffer.getNumSamples() <= 0)
        return;

    // Settings are read once per block, so a calibration change takes effect at the next block
    // boundary.
    const auto settings = readBlockSettings (calibration);
    // Only lrms above 0.5 selects mid/side; exactly 0.5 stays left/right.
    const bool midSide = lrms > 0.5f;
    const double midGain = midGainFor (midAtten);

    const auto left = leftNeedle();
    const auto right = rightNeedle();
    // Marking and the timing below come before the missing-input return, so blockTime,
    // blockDuration and holdSamples update even for a block with no input channel.
    left.markBlockStart();
    right.markBlockStart();

    const auto timing = startBlock (buffer.getNumSamples(), getSampleRate(), rateCopy, settings, holdDecay);
    blockTime = timing.blockTime;
    blockDuration = timing.blockDuration;
    holdSamples = timing.holdSamples;
    // One tuning serves both needles, prepared at the left needle filter's rate; it refigures only
    // when the rate, integration time or type changed.
    tuning.prepare (ballisticsL->sampleRate, settings.integrationTime, settings.typeB);
    const NeedleBlock block { settings, tuning, holdSamples, timing.holdDecay };

    const float* in0 = numInputs >= 1 ? buffer.getReadPointer (0) : nullptr;
    const float* in1 = numInputs >= 2 ? buffer.getReadPointer (1) : nullptr;
    // With no input channel nothing is metered and both needles keep their values.
    if (in0 == nullptr)
        return;

    // Left in the first lane, right in the second; a mono input runs hpfL in both, so r = l.
    kwo::FilterLanes<kwo::DoublePair> input (*hpfL, in1 != nullptr ? hpfR.get() : nullptr);
    // second falls back to in0, so a mono input feeds the same sample into both lanes.
    const float* second = in1 != nullptr ? in1 : in0;
    NeedleLanes<kwo::DoublePair> needles (left, &right, block);
    for (int k = 0; k < timing.sampleCount; ++k)
    {
        auto lr = kwo::filteredInputs (input, in0[k], second[k]);
        if (midSide)
            lr = kwo::toMidSide (lr, midGain);
        // The needles take magnitudes, so a negative sample drives them as far as a positive one
        // of equal size.
        needles.meter (kwo::magnitude (lr));
    }
    // The lanes hand their state back only after the last sample of the block.
    needles.giveBack();
    input.giveBack();
}

float KwoMarlisAudioProcessor::displayNeedleL (float x) { return displayNeedle (leftNeedle(), x); }
float KwoMarlisAudioProcessor::displayNeedleR (float x) { return displayNeedle (rightNeedle(), x); }
float KwoMarlisAudioProcessor::displayHoldL (float x) { return displayHold (leftNeedle(), x, holdMode); }
float KwoMarlisAudioProcessor::displayHoldR (float x) { return displayHold (rightNeedle(), x, holdMode); }

void KwoMarlisAudioProcessor::resetHold (float x)
{
    // Only the Infinity hold mode resets; in any other mode the call does nothing.
    if (holdMode != infinityHoldMode)
        return;
    marlis::resetHold (rightNeedle(), x);
    marlis::resetHold (leftNeedle(), x);
}

NeedleFields KwoMarlisAudioProcessor::leftNeedle()
{
    return { needleL, prevNeedleL, dispNeedleL, heldL, holdCntL, prevHeldL, dispHoldL, holdMaxL, overCntL, *ballisticsL };
}

NeedleFields KwoMarlisAudioProcessor::rightNeedle()
{
    return { needleR, prevNeedleR, dispNeedleR, heldR, holdCntR, prevHeldR, dispHoldR, holdMaxR, overCntR, *ballisticsR };
}

bool KwoMarlisAudioProcessor::hasEditor() const
{
    return true;
}

int KwoMarlisAudioProcessor::getNumParameters()
{
    // Index 0 is LR/MS and 1 is Hold. Any other index gives a blank name, 0, blank text, and no
    // effect on write.
    return 2;
}

const juce::String KwoMarlisAudioProcessor::getParameterName (int index)
{
    switch (index)
    {
        case 0: return " LR/MS ";
        case 1: return "Hold";
        default: return " ";
    }
}

float KwoMarlisAudioProcessor::getParameter (int index)
{
    switch (index)
    {
        case 0: return lrms;
        case 1: return hold;
        default: return 0.0f;
    }
}

const juce::String KwoMarlisAudioProcessor::getParameterText (int index)
{
    switch (index)
    {
        case 0: return kwo::lrmsText (lrms);
        case 1: return kwo::holdModeText (holdMode);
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
        // The stepped mode is derived from the raw knob. Both needles' running maxima restart at
        // -0.05 on every write, even when the mode stays the same.
        holdMode = (float) kwo::knobStep (value, 2);
        holdMaxL = holdMaxR = -0.05;
    }
}

void KwoMarlisAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // Only the two host parameters go into the host's state; the calibration is loaded and saved
    // apart from it.
    kwo::writeStateBlock (destData, stateTag, { { "hold", (double) hold.load() }, { "LRMS", (double) lrms.load() } });
}

void KwoMarlisAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto element = kwo::readStateBlock (data, sizeInBytes, stateTag);
    if (element == nullptr)
        return;

    // The block is parsed before the lock is taken, so only the assignments run under it.
    const juce::ScopedLock sl (getCallbackLock());
    hold = kwo::restoredParameter (*element, "hold", hold);
    lrms = kwo::restoredParameter (*element, "LRMS", lrms);
    // holdMode follows the restored knob, but unlike setParameter the hold maxima are left as they
    // were.
    holdMode = (float) kwo::knobStep (hold, 2);
}

void KwoMarlisAudioProcessor::setSetting (int index, float value)
{
    // The mid attenuation bypasses storeCalibration and restarts nothing.
    if (index == midAttenIndex)
    {
        midAtten = value;
        return;
    }

    storeCalibration (calibration, index, value);

    // Only the integration time retunes; every other calibration index is just stored.
    if (index == integrationIndex)
    {
        // Retuning restarts both needles; the lock keeps it out of a running block.
        const juce::ScopedLock sl (getCallbackLock());
        // The restart follows storeCalibration and takes integrationTime as it stands after that
        // call.
        restartBallistics (*ballisticsL, integrationTime);
        restartBallistics (*ballisticsR, integrationTime);
    }
}

float KwoMarlisAudioProcessor::getSetting (int index) const
{
    switch (index)
    {
        // Host parameters answer from the instance's atomics; every other index answers from the
        // calibration store.
        case lrmsIndex: return lrms;
        case holdIndex: return hold;
        default: return storedSetting (index);
    }
}

juce::String KwoMarlisAudioProcessor::getSettingText (int index) const
{
    switch (index)
    {
        case lrmsIndex: return kwo::lrmsText (lrms);
        case holdIndex: return kwo::holdModeText (holdMode);
        // A vuType of 0.5 or above reads as B.
        case vuTypeIndex: return vuType >= 0.5f ? " B " : " A ";
        case midAttenIndex: return kwo::midAttenText (midAtten);
        case referenceIndex: return kwo::referenceText (getReferenceDb (-100.0));
        case integrationIndex: return integrationText (integrationTime);
        case backlitIndex: return kwo::numberText (backlitValue);
        case holdTimeIndex: return kwo::secondsText (holdMs);
        case overCountIndex: return kwo::numberText (overCount);
        case overRefIndex: return overRefText (overRef);
        default: return " ";
    }
}
} // namespace marlis

KWO_END_LEGACY_API
