/*
 * Implements the one-needle VU processor. The needle is fed the mean magnitude of the two
 * high-passed inputs, or the single input's magnitude when mono. Its calibration comes from the
 * stereo product's saved settings, read through stereoIndexFor in every constructor and by
 * reloadSettings. Only the Hold knob is a host parameter. Settings are read once per block, block
 * timing and tuning update before the input check, and writes from other threads take the callback
 * lock.
 */
#include "KwoMarlisMAudioProcessor.h"

#include "CalibrationTexts.h"
#include "ChannelRouting.h"
#include "HoldRate.h"
#include "InputLanes.h"
#include "MarlisMSettings.h"
#include "MarlisSettings.h"
#include "NeedleLanes.h"
#include "SettingSteps.h"
#include "StateBlock.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

KWO_BEGIN_LEGACY_API

namespace marlism
{
namespace
{
const char* const stateTag = "KWOMARLISMsettings";
}

SavedSettings readSavedSettings()
{
    SavedSettings saved {};
    for (size_t i = 0; i < saved.values.size(); ++i)
        saved.values[i] = marlis::withinRangeOrFallback (stereoIndexFor (registryOrder[i]), loadSetting (registryOrder[i]));
    return saved;
}

void applySettings (KwoMarlisMAudioProcessor& processor, const SavedSettings& saved)
{
    // Values go through setSetting in registryOrder order, so a new integration time restarts the
    // needle as it is applied.
    for (size_t i = 0; i < saved.values.size(); ++i)
        processor.setSetting (registryOrder[i], saved.values[i]);
}

void reloadSettings (KwoMarlisMAudioProcessor& processor)
{
    applySettings (processor, readSavedSettings());
}

KwoMarlisMAudioProcessor::KwoMarlisMAudioProcessor()
    : ballistics (std::make_unique<MeterFilter> (44100.0, 1.5003750937734435, 0.53, 0.0, MeterFilter::lowPass)),
      hpfL (std::make_unique<MeterFilter> (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass)),
      hpfR (std::make_unique<MeterFilter> (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass))
{
    // Every instance takes the stereo product's latest saved calibration.
    reloadSettings (*this);

    // startingRate keeps a rate within 22050..192000 Hz and turns any other, such as 0, into 44100
    // Hz.
    rateCopy = marlis::startingRate (getSampleRate());
}

KwoMarlisMAudioProcessor::~KwoMarlisMAudioProcessor() = default;

const juce::String KwoMarlisMAudioProcessor::getName() const
{
    return "Kwo MarlisM";
}

void KwoMarlisMAudioProcessor::prepareToPlay (double sampleRate, int)
{
    const juce::ScopedLock sl (getCallbackLock());
    const double rate = getSampleRate();
    for (auto* filter : { ballistics.get(), hpfL.get(), hpfR.get() })
        filter->setSampleRate (rate);

    rateCopy = marlis::limitedRate (sampleRate);
    // Hold length in samples: holdMs 2000 at 44100 Hz gives 2000 * 0.001 * 44100 = 88200.
    holdSamples = (float) (holdMs * 0.001 * rateCopy);
}

void KwoMarlisMAudioProcessor::releaseResources()
{
    const juce::ScopedLock sl (getCallbackLock());
    for (auto* filter : { ballistics.get(), hpfL.get(), hpfR.get() })
    {
        filter->reset();
        filter->calculate();
    }

    rateCopy = marlis::limitedRate (getSampleRate());
    // Needle, held value, hold counter and over counter return to zero; holdMax and the display
    // fields keep their values.
    needle = held = holdCnt = 0;
    overCnt = 0;
}

void KwoMarlisMAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const int numInputs = getNumInputChannels();
    kwo::routeOutputs (buffer, numInputs, getNumOutputChannels());
    meterBlock (buffer, juce::jmin (numInputs, buffer.getNumChannels()));
}

void KwoMarlisMAudioProcessor::meterBlock (const juce::AudioBuffer<float>& buffer, int numInputs)
{
    // An empty block carries no audio: the meter and the display's block stay as they were.
    if (buffer.getNumSamples() <= 0)
        return;

    const auto settings = marlis::readBlockSettings (calibration);
    const auto fields = theNeedle();
    // Marking, timing and tuning come before the input check, so blockTime and holdSamples update
    // even with no inputs.
    fields.markBlockStart();

    const auto timing = marlis::startBlock (buffer.getNumSamples(), getSampleRate(), rateCopy, settings, holdDecay);
    blockTime = timing.blockTime;
    blockDuration = timing.blockDuration;
    holdSamples = timing.holdSamples;
    tuning.prepare (ballistics->sampleRate, settings.integrationTime, settings.typeB);
    const marlis::NeedleBlock block { settings, tuning, holdSamples, timing.holdDecay };
    // With no input nothing is metered and the needle keeps its value.
    if (numInputs < 1)
        return;

    // One needle: plain doubles, with the two inputs' filters in a lane pair.
    marlis::NeedleLanes<double> run (fields, nullptr, block);
    const float* in0 = buffer.getReadPointer (0);
    if (numInputs >= 2)
    {
        const float* in1 = buffer.getReadPointer (1);
        kwo::FilterLanes<kwo::DoublePair> input (*hpfL, hpfR.get());
        for (int k = 0; k < timing.sampleCount; ++k)
        {
            // Worked: |l| = 0.3 and |r| = 0.5 sum to 0.8, which is rounded to float, halved to 0.4
            // and rounded again.
            const auto lr = kwo::magnitude (kwo::filteredInputs (input, in0[k], in1[k]));
            // (|l| + |r|) / 2, in single precision.
            run.meter (kwo::roundedToFloat (kwo::roundedToFloat (lr.left() + lr.right()) * 0.5));
        }
        input.giveBack();
    }
    else
    {
        // Mono steps hpfL alone in a single lane; hpfR keeps its state.
        kwo::FilterLanes<double> input (*hpfL, nullptr);
        for (int k = 0; k < timing.sampleCount; ++k)
            run.meter (kwo::magnitude (kwo::filteredInputs (input, in0[k])));
        input.giveBack();
    }
    run.giveBack();
}

float KwoMarlisMAudioProcessor::displayNeedleL (float x)
{
    return marlis::displayNeedle (theNeedle(), x);
}

float KwoMarlisMAudioProcessor::displayHoldL (float x)
{
    return marlis::displayHold (theNeedle(), x, holdMode);
}

void KwoMarlisMAudioProcessor::resetHold (float x)
{
    // Only the Infinity hold mode resets; any other mode leaves the hold alone.
    if (holdMode == marlis::infinityHoldMode)
        marlis::resetHold (theNeedle(), x);
}

marlis::NeedleFields KwoMarlisMAudioProcessor::theNeedle()
{
    return { needle, prevNeedle, dispNeedle, held, holdCnt, prevHeld, dispHold, holdMax, overCnt, *ballistics };
}

bool KwoMarlisMAudioProcessor::hasEditor() const
{
    return true;
}

int KwoMarlisMAudioProcessor::getNumParameters()
{
    // Hold is the only host parameter, at index 0; other indices read blank and 0 and are ignored
    // on write.
    return 1;
}

const juce::String KwoMarlisMAudioProcessor::getParameterName (int index)
{
    return index == 0 ? "Hold" : " ";
}

float KwoMarlisMAudioProcessor::getParameter (int index)
{
    return index == 0 ? hold.load() : 0.0f;
}

const juce::String KwoMarlisMAudioProcessor::getParameterText (int index)
{
    return index == 0 ? kwo::holdModeText (holdMode) : " ";
}

void KwoMarlisMAudioProcessor::setParameter (int index, float value)
{
    if (index != 0)
        return;

    // Host threads call this without a lock of the wrapper's; the callback lock keeps a write
    // from landing in the middle of a block or of the display's update.
    const juce::ScopedLock sl (getCallbackLock());
    hold = value;
    holdMode = (float) kwo::knobStep (value, 2);

    // Re-sending Infinity keeps the running maximum; any other mode restarts it.
    if (holdMode != marlis::infinityHoldMode)
        holdMax = marlis::restartedHoldMax;
}

void KwoMarlisMAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // Only hold goes into the host's state; the calibration comes from the stereo product's saved
    // settings.
    kwo::writeStateBlock (destData, stateTag, { { "hold", (double) hold.load() } });
}

void KwoMarlisMAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto element = kwo::readStateBlock (data, sizeInBytes, stateTag);
    if (element == nullptr)
        return;

    const juce::ScopedLock sl (getCallbackLock());
    hold = kwo::restoredParameter (*element, "hold", hold);
    // Unlike setParameter, restoring the state leaves holdMax as it was.
    holdMode = (float) kwo::knobStep (hold, 2);
}

void KwoMarlisMAudioProcessor::setSetting (int index, float value)
{
    // The index is translated to the stereo numbering before storing; an unmapped index becomes 2.
    storeCalibration (calibration, stereoIndexFor (index), value);

    if (index == integrationIndex)
    {
        // Every re-read of the saved settings applies the integration time again: only a time
        // other than the one of the needle's last restart retunes the needle filter and restarts
        // it from rest. The lock keeps that out of a running block.
        const double time = integrationTime;
        const juce::ScopedLock sl (getCallbackLock());
        // The restart time starts at 0, so the first nonzero time applied, from the constructor's
        // reloadSettings, restarts the needle, and re-applying that same time later leaves it
        // running.
        if (time != integrationTimeAtRestart)
        {
            integrationTimeAtRestart = time;
            marlis::restartBallistics (*ballistics, time);
        }
    }
}
} // namespace marlism

KWO_END_LEGACY_API
