/*
 * Meters a mono or stereo input for the editor, with two host parameters (hold and LR/MS) and a
 * set of calibration settings. Each block is first routed to the outputs; each channel is then
 * high-passed, optionally turned into mid and side, scaled by the reference's inverse and fed
 * sample by sample to the left and right meters, whose needle and hold readings the display
 * methods return. The constructor's captureless lambda calls setSetting without an instance, so
 * the calibration and midAtten it writes are common to every instance. Parameter, state and
 * preparation changes take the callback lock.
 */
#include "KwoTenvarAudioProcessor.h"

#include "CalibrationTexts.h"
#include "ChannelRouting.h"
#include "InputLanes.h"
#include "LoadOnce.h"
#include "NumberText.h"
#include "SettingSteps.h"
#include "StateBlock.h"
#include "TenvarSettings.h"

#include <cmath>

KWO_BEGIN_LEGACY_API

namespace tenvar
{
namespace
{
// readStateBlock returns null for a block not written under this tag, and setStateInformation then
// leaves the parameters as they are.
const char* const stateTag = "KWOTENVARsettings";

// Maps the mid attenuation setting to the gain of the mid signal: 0.6 and above gives 0.5, 0.3 up
// to 0.6 gives 0.708f, and below 0.3 gives unity. So 0.45 yields about 0.708000004, the widened
// float rather than the double 0.708.
double midFactor (double attenuation)
{
    if (attenuation >= 0.6) return 0.5;
    if (attenuation >= 0.3) return (double) 0.708f;
    return 1.0;
}
} // namespace

// Both filters start at 44100 Hz; prepareToPlay gives them the host's rate.
KwoTenvarAudioProcessor::KwoTenvarAudioProcessor()
    : hpfL (std::make_unique<MeterFilter> (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass)),
      hpfR (std::make_unique<MeterFilter> (44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass))
{
    // The first instance in the process loads the calibration; later ones share it.
    kwo::loadOnce (settingsLoaded, [] {
        // Runs over every index from referenceIndex to midAttenIndex, so any setting loaded here
        // needs an index inside that range.
        for (int index = referenceIndex; index <= midAttenIndex; ++index)
            setSetting (index, ppm::loadSettingInRange (settingAt (index)));
    });
}

KwoTenvarAudioProcessor::~KwoTenvarAudioProcessor()
{
    saveAllSettings();
}

const juce::String KwoTenvarAudioProcessor::getName() const
{
    return "Kwo Tenvar";
}

void KwoTenvarAudioProcessor::prepareToPlay (double sampleRate, int)
{
    const juce::ScopedLock sl (getCallbackLock());
    ballistics.update (sampleRate, calibration);
    hpfL->setSampleRate (getSampleRate());
    hpfR->setSampleRate (getSampleRate());
}

void KwoTenvarAudioProcessor::releaseResources()
{
    const juce::ScopedLock sl (getCallbackLock());
    // Clears both meters and resets and recalculates both filters, so the next playback starts
    // from cleared meter and filter state.
    meterL.clear();
    meterR.clear();
    for (auto* filter : { hpfL.get(), hpfR.get() })
    {
        filter->reset();
        filter->calculate();
    }
}

void KwoTenvarAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Routing runs first, so the meters read the buffer as the outputs leave it.
    kwo::routeOutputs (buffer, getNumInputChannels(), getNumOutputChannels());
    meterBlock (buffer);
}

void KwoTenvarAudioProcessor::meterBlock (const juce::AudioBuffer<float>& buffer)
{
    const auto fs = (float) getSampleRate();
    const int n = buffer.getNumSamples();
    const int numIn = juce::jmin (getNumInputChannels(), buffer.getNumChannels());

    // Timing, block starts and ballistics are updated even when there is no input channel, ahead
    // of the early return. Updating ballistics each block picks up calibration changes made since
    // the last one.
    timing.start (n, fs);
    meterL.startBlock();
    meterR.startBlock();
    ballistics.update (fs, calibration);

    if (numIn < 1)
        return;

    // One consistent set of settings per block, whatever the message thread does meanwhile.
    const double invRef = calibration.invRef;
    const ppm::SampleConstants<double> constants { ballistics.attackCoef, ballistics.releaseCoef, ballistics.holdSamples,
                                                   calibration.overThreshold(), calibration.overCount };
    // lrms above 0.5 selects mid/side metering: 0.7 does, 0.5 does not.
    const bool midSide = lrms > 0.5;
    const double mid = midFactor (midAtten);

    const float* in0 = buffer.getReadPointer (0);
    const float* in1 = numIn >= 2 ? buffer.getReadPointer (1) : nullptr;

    // Left in the first lane, right in the second; a mono input runs hpfL in both, so r = l.
    kwo::FilterLanes<kwo::DoublePair> input (*hpfL, in1 != nullptr ? hpfR.get() : nullptr);
    const float* second = in1 != nullptr ? in1 : in0;
    ppm::ChannelLanes<kwo::DoublePair> meters (meterL, &meterR, constants);
    const kwo::DoublePair scale (invRef);
    for (int k = 0; k < n; ++k)
    {
        auto lr = kwo::filteredInputs (input, in0[k], second[k]);
        if (midSide)
            lr = kwo::toMidSide (lr, mid);
        meters.meter (kwo::roundedToFloat (kwo::magnitude (lr) * scale));
    }
    // Called once after the loop; the early return skips both calls because no lanes exist yet.
    meters.giveBack();
    input.giveBack();
}

bool KwoTenvarAudioProcessor::hasEditor() const
{
    return true;
}

int KwoTenvarAudioProcessor::getNumParameters()
{
    return 2;
}

const juce::String KwoTenvarAudioProcessor::getParameterName (int index)
{
    switch (index)
    {
        case holdIndex: return "Hold";
        case lrmsIndex: return " LR/MS ";
        default: return {};
    }
}

float KwoTenvarAudioProcessor::getParameter (int index)
{
    switch (index)
    {
        case holdIndex: return hold;
        case lrmsIndex: return (float) lrms;
        default: return 0.0f;
    }
}

const juce::String KwoTenvarAudioProcessor::getParameterText (int index)
{
    // Only the two host parameters get text here, though getSettingText also handles the
    // calibration indices.
    return index == holdIndex || index == lrmsIndex ? getSettingText (index) : juce::String();
}

void KwoTenvarAudioProcessor::setParameter (int index, float value)
{
    // Host threads call this without a lock of the wrapper's; the callback lock keeps the
    // hold restart out of a running block.
    const juce::ScopedLock sl (getCallbackLock());

    if (index == holdIndex)
    {
        hold = value;
        // Moving hold to any step but 1 clears the held peaks at once; the display methods pass
        // holdMode == 1 to the meters.
        holdMode = (float) kwo::knobStep (value, 2);
        if (holdMode != 1)
            resetHold();
    }
    else if (index == lrmsIndex)
    {
        lrms = value;
        lrmsInt = kwo::knobStep (value, 1);
    }
}

void KwoTenvarAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock sl (getCallbackLock());
    kwo::writeStateBlock (destData, stateTag, { { "hold", (double) hold.load() }, { "LRMS", lrms.load() } });
}

void KwoTenvarAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // The block is parsed before the lock is taken; a null result returns with nothing changed.
    const auto element = kwo::readStateBlock (data, sizeInBytes, stateTag);
    if (element == nullptr)
        return;

    // Restores the values and their steps without restarting the hold.
    const juce::ScopedLock sl (getCallbackLock());
    hold = kwo::restoredParameter (*element, "hold", hold);
    lrms = (double) kwo::restoredParameter (*element, "LRMS", (float) lrms.load());
    // holdMode and lrmsInt are derived from the restored values exactly as setParameter derives
    // them.
    holdMode = (float) kwo::knobStep (hold, 2);
    lrmsInt = kwo::knobStep (lrms, 1);
}

void KwoTenvarAudioProcessor::setSetting (int index, float value)
{
    if (index == midAttenIndex)
        midAtten = value;
    else if (isSettingIndex (index))
        calibration.apply (settingAt (index), value);
}

float KwoTenvarAudioProcessor::getSetting (int index)
{
    if (index == midAttenIndex)
        return (float) midAtten;
    // An index that is neither midAttenIndex nor a setting reads 0.
    return isSettingIndex (index) ? calibration.position (settingAt (index)) : 0.0f;
}

juce::String KwoTenvarAudioProcessor::getSettingText (int index) const
{
    switch (index)
    {
        case holdIndex: return kwo::holdModeText (holdMode);
        case lrmsIndex: return kwo::lrmsText (lrmsInt);
        case referenceIndex: return kwo::referenceText ((float) getReferenceDb (-100.0));
        case integrationIndex: return ppm::integrationText (calibration.integrationMs);
        case holdTimeIndex: return kwo::secondsText (calibration.holdMs);
        case returnIndex: return kwo::secondsText (calibration.returnMs);
        case overCountIndex: return kwo::numberText (calibration.overCount);
        case overRefIndex: return ppm::overRefText (calibration.overRef);
        case midAttenIndex: return kwo::midAttenText (midAtten);
        default: return {};
    }
}

float KwoTenvarAudioProcessor::displayNeedleL (float x) { return meterL.displayNeedle (x); }
float KwoTenvarAudioProcessor::displayNeedleR (float x) { return meterR.displayNeedle (x); }
float KwoTenvarAudioProcessor::displayHoldL (float x) { return meterL.displayHold (x, holdMode == 1); }
float KwoTenvarAudioProcessor::displayHoldR (float x) { return meterR.displayHold (x, holdMode == 1); }

// Clears the held peaks of both meters; setParameter calls it under the callback lock.
void KwoTenvarAudioProcessor::resetHold()
{
    meterL.resetHold();
    meterR.resetHold();
}
} // namespace tenvar

KWO_END_LEGACY_API
