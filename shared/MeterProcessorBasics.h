#pragma once

#include "ChannelRouting.h"
#include "LegacyApi.h"

#include <juce_audio_processors/juce_audio_processors.h>

KWO_BEGIN_LEGACY_API

namespace kwo
{
// What every meter processor answers alike: numbered channels in stereo pairs, no MIDI, no
// tail, no programs, every parameter automatable, and the audio passing while the host
// bypasses. The products add their own identity, processing, parameters and state.
class MeterProcessorBasics : public juce::AudioProcessor
{
public:
    // The outputs carry what processing gives them (JUCE's own version would leave the second
    // output of a mono input silent); nothing is metered.
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override
    {
        routeOutputs (buffer, getNumInputChannels(), getNumOutputChannels());
    }

    const juce::String getInputChannelName (int index) const override { return juce::String (index + 1); }
    const juce::String getOutputChannelName (int index) const override { return juce::String (index + 1); }
    bool isInputChannelStereoPair (int) const override { return true; }
    bool isOutputChannelStereoPair (int) const override { return true; }
    bool silenceInProducesSilenceOut() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }

    bool isParameterAutomatable (int) const override { return true; }

    int getNumPrograms() override { return 0; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
};
} // namespace kwo

KWO_END_LEGACY_API
