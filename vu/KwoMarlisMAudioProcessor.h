#pragma once

#include "BallisticsTuning.h"
#include "LegacyApi.h"
#include "MarlisMSettings.h"
#include "MeterFilter.h"
#include "MeterProcessorBasics.h"
#include "VuMetering.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>

KWO_BEGIN_LEGACY_API

namespace marlism
{
// The one-needle VU meter: passes the audio through and meters the mean of both inputs.
class KwoMarlisMAudioProcessor : public kwo::MeterProcessorBasics
{
public:
    KwoMarlisMAudioProcessor();
    ~KwoMarlisMAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int estimatedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumParameters() override;
    const juce::String getParameterName (int index) override;
    float getParameter (int index) override;
    const juce::String getParameterText (int index) override;
    void setParameter (int index, float value) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    // Stores one of this product's settings (indices 2 to 8) in the process-wide copy; an
    // integration time other than the one of the needle's last restart restarts it again.
    void setSetting (int index, float value);

    // Display values at x, the elapsed fraction of the last block (message thread, under the
    // callback lock).
    float displayNeedleL (float x);
    float displayHoldL (float x);
    void resetHold (float x);

    double rateCopy = 44100.0;
    float needle = 0;
    float prevNeedle = 0;
    float dispNeedle = 0;
    float held = 0;
    float holdCnt = 0;
    float prevHeld = 0;
    float dispHold = 0;
    double holdMax = 0;
    std::atomic<float> hold { 0.0f };
    std::atomic<float> holdMode { 0.0f };
    double overCnt = 0;
    double blockDuration = 0;
    double blockTime = 0;
    std::unique_ptr<MeterFilter> ballistics;
    std::unique_ptr<MeterFilter> hpfL, hpfR;
    float holdSamples = 0;

private:
    marlis::NeedleFields theNeedle();
    void meterBlock (const juce::AudioBuffer<float>& buffer, int numInputs);

    // The integration time at the needle's last restart; 0 before the first.
    double integrationTimeAtRestart = 0;
    marlis::BallisticsTuning tuning;
    marlis::HoldDecay holdDecay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwoMarlisMAudioProcessor)
};

// The stereo product's saved calibration as this product reads it, a value per index of
// registryOrder. Reading the store and applying its values are apart, so that an editor can do
// the slow read before it takes the processor's callback lock.
struct SavedSettings
{
    std::array<float, std::size (registryOrder)> values;
};

SavedSettings readSavedSettings();

// Applies every setting through the processor; a new integration time restarts its needle.
void applySettings (KwoMarlisMAudioProcessor& processor, const SavedSettings& saved);

// Reads every setting from the stereo product's registry values again and applies it.
void reloadSettings (KwoMarlisMAudioProcessor& processor);
} // namespace marlism

KWO_END_LEGACY_API
