/*
 * Runs the one-needle meter. Each block passes the audio to the outputs, then meters input channel
 * 0 through a high-pass filter, scaled by the reference, into one MeterChannel whose state the
 * editor glides across the block. The calibration is the module-wide tenvarm::calibration,
 * reloaded whenever an instance is made, and Ballistics is refigured from it at every block. The
 * one host parameter, Hold, is kept both as its raw value and as its knob step. Parameter changes
 * and state restores take the callback lock, and so does the editor.
 */
#include "KwoTenvarMAudioProcessor.h"

#include "CalibrationTexts.h"
#include "ChannelRouting.h"
#include "InputLanes.h"
#include "SettingSteps.h"
#include "StateBlock.h"
#include "TenvarMSettings.h"

#include <cmath>

KWO_BEGIN_LEGACY_API

namespace tenvarm
{
namespace
{
// The tag the state block is written and checked under; setStateInformation ignores a block
// without it.
const char* const stateTag = "KWOTENVARMsettings";
// The only host parameter's index.
constexpr int holdIndex = 0;
} // namespace

// Both filters start at 44.1 kHz and get the real rate in prepareToPlay.
KwoTenvarMAudioProcessor::KwoTenvarMAudioProcessor()
    : hpfL (std::make_unique<MeterFilter> (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass)),
      hpfR (std::make_unique<MeterFilter> (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass))
{
    // Every instance follows what the stereo product last saved.
    reloadSettings();
}

KwoTenvarMAudioProcessor::~KwoTenvarMAudioProcessor() = default;

const juce::String KwoTenvarMAudioProcessor::getName() const
{
    return "Kwo TenvarM";
}

void KwoTenvarMAudioProcessor::prepareToPlay (double sampleRate, int)
{
    const juce::ScopedLock sl (getCallbackLock());
    // Refiguring here makes a new rate count from the first block; meterBlock refigures at every
    // block anyway.
    ballistics.update (sampleRate, calibration);
    hpfL->setSampleRate (getSampleRate());
    hpfR->setSampleRate (getSampleRate());
}

void KwoTenvarMAudioProcessor::releaseResources()
{
    const juce::ScopedLock sl (getCallbackLock());
    // Leaves holdCnt and holdMax as they were.
    meter.clear();
    // Both filters go back to rest, so the next block is not filtered with history from before the
    // release.
    for (auto* filter : { hpfL.get(), hpfR.get() })
    {
        filter->reset();
        filter->calculate();
    }
}

void KwoTenvarMAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Metering reads the buffer after routing, so it sees channel 0 as routeOutputs leaves it.
    kwo::routeOutputs (buffer, getNumInputChannels(), getNumOutputChannels());
    meterBlock (buffer);
}

void KwoTenvarMAudioProcessor::meterBlock (const juce::AudioBuffer<float>& buffer)
{
    const auto fs = (float) getSampleRate();
    const int n = buffer.getNumSamples();

    // Timing and startBlock come before the early return, so with no input the display still
    // glides, over the new block's length, from the levels last held.
    timing.start (n, fs);
    meter.startBlock();
    ballistics.update (fs, calibration);

    // With no input channel the meter's state is left untouched for this block.
    if (juce::jmin (getNumInputChannels(), buffer.getNumChannels()) < 1)
        return;

    // One consistent set of settings per block, whatever the message thread does meanwhile.
    const ppm::SampleConstants<double> constants { ballistics.attackCoef, ballistics.releaseCoef, ballistics.holdSamples,
                                                   calibration.overThreshold(), calibration.overCount };
    const double invRef = calibration.invRef;

    // Channel 0 alone, on plain doubles.
    const float* in = buffer.getReadPointer (0);
    kwo::FilterLanes<double> input (*hpfL, nullptr);
    ppm::ChannelLanes<double> run (meter, nullptr, constants);
    // Each filtered sample's magnitude is multiplied by invRef and rounded to float before
    // metering: a peak of 0.5 against a reference gain of 0.5 gives 1.0, the TEST mark.
    for (int k = 0; k < n; ++k)
        run.meter (kwo::roundedToFloat (kwo::magnitude (kwo::filteredInputs (input, in[k])) * invRef));
    // The block's metering lives in the lanes until here; without giveBack the editor would see
    // none of it.
    run.giveBack();
    input.giveBack();
}

bool KwoTenvarMAudioProcessor::hasEditor() const
{
    return true;
}

int KwoTenvarMAudioProcessor::getNumParameters()
{
    return 1;
}

const juce::String KwoTenvarMAudioProcessor::getParameterName (int index)
{
    // Any other index has no name.
    return index == holdIndex ? "Hold" : juce::String();
}

float KwoTenvarMAudioProcessor::getParameter (int index)
{
    return index == holdIndex ? hold.load() : 0.0f;
}

const juce::String KwoTenvarMAudioProcessor::getParameterText (int index)
{
    // The text follows the step, not the raw value.
    return index == holdIndex ? kwo::holdModeText (holdMode) : juce::String();
}

void KwoTenvarMAudioProcessor::setParameter (int index, float value)
{
    if (index != holdIndex)
        return;

    // Host threads call this without a lock of the wrapper's; the callback lock keeps the
    // hold restart out of a running block.
    const juce::ScopedLock sl (getCallbackLock());
    hold = value;
    // The stored step is what displayHoldL and the editor test: 1 is the Infinity hold.
    holdMode = (float) kwo::knobStep (value, 2);
    // Moving to step 1 keeps the maximum so far; any other step restarts the hold from the
    // envelope.
    if (holdMode != 1)
        resetHold();
}

void KwoTenvarMAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // Only Hold is saved with the host's state; the calibration lives in the registry.
    kwo::writeStateBlock (destData, stateTag, { { "hold", (double) hold.load() } });
}

void KwoTenvarMAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto element = kwo::readStateBlock (data, sizeInBytes, stateTag);
    if (element == nullptr)
        return;

    // Restores the value and its step without restarting the hold.
    const juce::ScopedLock sl (getCallbackLock());
    hold = kwo::restoredParameter (*element, "hold", hold);
    // The step is derived the same way as in setParameter, so a restored session shows the same
    // hold mode.
    holdMode = (float) kwo::knobStep (hold, 2);
}

void KwoTenvarMAudioProcessor::setSetting (int index, float value)
{
    // Indices outside 2..7 are ignored. Being static, it changes the module-wide calibration for
    // every instance.
    if (isSettingIndex (index))
        calibration.apply (settingAt (index), value);
}

float KwoTenvarMAudioProcessor::displayNeedleL (float x) { return meter.displayNeedle (x); }
// The Infinity maximum is used only while the step is 1.
float KwoTenvarMAudioProcessor::displayHoldL (float x) { return meter.displayHold (x, holdMode == 1); }

void KwoTenvarMAudioProcessor::resetHold()
{
    meter.resetHold();
}
} // namespace tenvarm

KWO_END_LEGACY_API
