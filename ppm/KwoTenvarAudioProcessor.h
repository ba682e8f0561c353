#pragma once

#include "LegacyApi.h"
#include "MeterFilter.h"
#include "MeterProcessorBasics.h"
#include "PpmMeter.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

KWO_BEGIN_LEGACY_API

namespace tenvar
{
// The stereo peak programme meter: passes the audio through and meters it with two needles,
// left and right or mid and side.
class KwoTenvarAudioProcessor : public kwo::MeterProcessorBasics
{
public:
    KwoTenvarAudioProcessor();
    ~KwoTenvarAudioProcessor() override;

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

    // Calibration settings by index: 3 to 9 (0 and 1 are the host parameters' texts).
    static void setSetting (int index, float value);
    static float getSetting (int index);
    juce::String getSettingText (int index) const;

    // For the editor, under the callback lock; x is the elapsed fraction of the last block.
    float displayNeedleL (float x);
    float displayNeedleR (float x);
    float displayHoldL (float x);
    float displayHoldR (float x);
    // Restarts both holds and Infinity maxima from the envelopes.
    void resetHold();

    std::atomic<double> lrms { 0.0 };
    std::atomic<double> lrmsInt { 0.0 };
    std::atomic<float> hold { 0.0f };
    std::atomic<float> holdMode { 0.0f };
    // Left (or mid) and right (or side) needles; the Infinity maxima start below every level.
    ppm::MeterChannel meterL { -0.05 }, meterR { -0.05 };
    ppm::Ballistics ballistics;
    std::unique_ptr<MeterFilter> hpfL, hpfR;
    ppm::BlockTiming timing;

private:
    void meterBlock (const juce::AudioBuffer<float>& buffer);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwoTenvarAudioProcessor)
};
} // namespace tenvar

KWO_END_LEGACY_API
