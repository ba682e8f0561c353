#pragma once

#include "EditorWindow.h"
#include "KwoAax.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace kwo::aax
{
// One effect instance: the product's processor, created as an AAX plug-in, with the host-facing
// behaviour of JUCE's AAX wrapper on top of it.
class Instance
{
public:
    // Creates the processor for a variant with this channel configuration.
    Instance (int numInputs, int numOutputs);
    ~Instance();

    juce::AudioProcessor& getProcessor() const { return *processor; }

    void initialise (double sampleRate, int maxBlockSize);
    void process (const float* const* inputs, float* const* outputs, int numSamples);
    void setBypassed (bool shouldBypass) { bypassed = shouldBypass; }

    int getNumParameters() const;
    bool isParameterIndex (int index) const { return index >= 0 && index < getNumParameters(); }
    juce::String getParameterName (int index) const;
    juce::String getParameterDisplay (int index) const;
    float getParameter (int index) const;
    void setParameter (int index, float value);

    static constexpr std::uint32_t chunkIds[] = { KWO_AAX_PARAMETER_CHUNK_ID, KWO_AAX_STATE_CHUNK_ID };
    // The chunk's data; nothing for an unknown id.
    std::optional<juce::MemoryBlock> getChunk (std::uint32_t chunkId) const;
    // False for an unknown id.
    bool setChunk (std::uint32_t chunkId, const void* data, size_t size);

    // Opens the editor inside a native window (closing one already open); false when the
    // product has none.
    bool openEditor (void* parentWindow);
    juce::Component* getEditor() const { return editor.get(); }
    void closeEditor();

private:
    const int numInputs, numOutputs;
    std::unique_ptr<juce::AudioProcessor> processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<EditorWindow> editorWindow;
    std::atomic<bool> bypassed { false };
    juce::MidiBuffer noMidi;

    JUCE_DECLARE_NON_COPYABLE (Instance)
};
} // namespace kwo::aax
