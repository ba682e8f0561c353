/*
 * Declares the stereo VU processor on kwo::MeterProcessorBasics. The public per-channel fields
 * hold each needle's level, hold and over state. The audio thread writes them in meterBlock and
 * the display getters read them under the callback lock. leftNeedle and rightNeedle bundle them
 * for the shared needle code. One BallisticsTuning serves both needle filters.
 */
#pragma once

#include "BallisticsTuning.h"
#include "LegacyApi.h"
#include "MeterFilter.h"
#include "MeterProcessorBasics.h"
#include "VuMetering.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

KWO_BEGIN_LEGACY_API

namespace marlis
{
// The stereo VU meter: passes the audio through and meters it with two needles.
class KwoMarlisAudioProcessor : public kwo::MeterProcessorBasics
{
public:
    KwoMarlisAudioProcessor();
    ~KwoMarlisAudioProcessor() override;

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

    // Calibration settings by index (3 to 10; 0 and 1 are the host parameters).
    void setSetting (int index, float value);
    float getSetting (int index) const;
    juce::String getSettingText (int index) const;

    // Display values at x, the elapsed fraction of the last block (message thread, under the
    // callback lock).
    float displayNeedleL (float x);
    float displayNeedleR (float x);
    float displayHoldL (float x);
    float displayHoldR (float x);
    void resetHold (float x);

    // Rate the hold length is figured at: the starting rate until prepareToPlay, then the
    // announced rate held to 22050..192000 Hz.
    double rateCopy = 44100.0;
    float needleL = 0, needleR = 0;
    float prevNeedleL = 0, prevNeedleR = 0;
    float dispNeedleL = 0, dispNeedleR = 0;
    float heldL = 0, heldR = 0;
    float holdCntL = 0, holdCntR = 0;
    float prevHeldL = 0, prevHeldR = 0;
    float dispHoldL = 0, dispHoldR = 0;
    // Running maxima for the Infinity hold mode; every write of the hold parameter restarts them
    // at -0.05.
    double holdMaxL = 0, holdMaxR = 0;
    std::atomic<float> hold { 0.0f };
    // Wherever hold is written, holdMode is set from it through knobStep.
    std::atomic<float> holdMode { 0.0f };
    double overCntL = 0, overCntR = 0;
    double blockDuration = 0;
    double blockTime = 0;
    // leftNeedle and rightNeedle dereference these filters, so they must stay non-null for the
    // instance's life.
    std::unique_ptr<MeterFilter> ballisticsL, ballisticsR;
    std::unique_ptr<MeterFilter> hpfL, hpfR;
    std::atomic<float> lrms { 0.0f };
    // Hold length in samples, figured in prepareToPlay and replaced by startBlock at each block.
    float holdSamples = 0;

private:
    NeedleFields leftNeedle();
    NeedleFields rightNeedle();
    void meterBlock (const juce::AudioBuffer<float>& buffer, int numInputs);

    // Prepared each block from the left needle filter's rate; both needles step with its sets.
    BallisticsTuning tuning;
    HoldDecay holdDecay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwoMarlisAudioProcessor)
};
} // namespace marlis

KWO_END_LEGACY_API
