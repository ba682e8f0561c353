/*
 * Declares a minimal processor for the plug-in layer's tests: two parameters, no programs, no
 * editor and an 11-byte state, with every call a test checks counted or stored in one static
 * Record. Tests reset record and read it afterwards, so counts add up over all probes alive at
 * once; a probe made directly in a test counts too. The layer reaches the probe only through the
 * AudioProcessor overrides declared here.
 */
#pragma once

#include "LegacyApi.h"

#include <juce_audio_processors/juce_audio_processors.h>

KWO_BEGIN_LEGACY_API

// A processor that records what the plug-in layer does to it, for the layer's tests. The
// layer's instance is the only creator of it in the test program.
class ProbeProcessor : public juce::AudioProcessor
{
public:
    struct Record
    {
        int constructed = 0, destroyed = 0;
        juce::AudioProcessor::WrapperType wrapperType = wrapperType_Undefined;
        int prepared = 0, released = 0, processed = 0, bypassed = 0, unlockedBlocks = 0, editorsCreated = 0, parameterWrites = 0;
        double preparedRate = 0;
        int preparedBlockSize = 0, preparedInputs = 0, preparedOutputs = 0;
        juce::MemoryBlock restoredState;
    };
    // What happened to the probes since the last reset.
    static Record record;

    ProbeProcessor();
    ~ProbeProcessor() override;

    const juce::String getName() const override { return "Probe"; }
    void prepareToPlay (double sampleRate, int estimatedSamplesPerBlock) override;
    // Counted so a test can show the layer never releases resources.
    void releaseResources() override { ++record.released; }
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    double getTailLengthSeconds() const override { return 0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return false; }

    int getNumParameters() override { return 2; }
    const juce::String getParameterName (int index) override { return "P" + juce::String (index); }
    float getParameter (int index) override { return values[index]; }
    void setParameter (int index, float value) override
    {
        // Counted per call, so the tests can see which host writes the layer passes on.
        ++record.parameterWrites;
        values[index] = value;
    }

    int getNumPrograms() override { return 0; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    // Always the same 11 bytes, the size the chunk tests expect.
    void getStateInformation (juce::MemoryBlock& destData) override { destData.replaceAll ("probe state", 11); }
    void setStateInformation (const void* data, int sizeInBytes) override { record.restoredState.replaceAll (data, (size_t) sizeInBytes); }

private:
    bool isCallbackLockHeld();
    // Both start at 0, so a parameter never written reads 0.
    float values[2] = { 0.0f, 0.0f };
};

KWO_END_LEGACY_API
