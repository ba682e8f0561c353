#pragma once

#include "LegacyApi.h"
#include "MeterFilter.h"
#include "MeterProcessorBasics.h"
#include "PpmMeter.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

KWO_BEGIN_LEGACY_API

namespace tenvarm
{
// The one-needle peak programme meter: passes the audio through and meters input channel 0
// with the stereo product's calibration.
class KwoTenvarMAudioProcessor : public kwo::MeterProcessorBasics
{
public:
    KwoTenvarMAudioProcessor();
    ~KwoTenvarMAudioProcessor() override;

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

    // Applies one calibration setting (2 to 7) to this module's values.
    static void setSetting (int index, float value);

    // For the editor, under the callback lock; x is the elapsed fraction of the last block.
    float displayNeedleL (float x);
    float displayHoldL (float x);
    // Restarts the hold and the Infinity maximum from the envelope.
    void resetHold();

    std::atomic<float> hold { 0.0f };
    std::atomic<float> holdMode { 0.0f };
    // The hold starts from the envelope, at rest.
    ppm::MeterChannel meter { 0.0 };
    ppm::Ballistics ballistics;
    ppm::BlockTiming timing;
    // hpfR is kept in step with hpfL but never metered.
    std::unique_ptr<MeterFilter> hpfL, hpfR;

private:
    void meterBlock (const juce::AudioBuffer<float>& buffer);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwoTenvarMAudioProcessor)
};
} // namespace tenvarm

KWO_END_LEGACY_API
