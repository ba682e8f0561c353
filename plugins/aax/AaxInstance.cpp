#include "AaxInstance.h"

#include "LegacyApi.h"
#include "ParameterChunk.h"

#include <juce_audio_plugin_client/utility/juce_CreatePluginFilter.h>

KWO_BEGIN_LEGACY_API

namespace kwo::aax
{
Instance::Instance (int inputs, int outputs)
    : numInputs (inputs),
      numOutputs (outputs),
      processor (juce::createPluginFilterOfType (juce::AudioProcessor::wrapperType_AAX))
{
}

Instance::~Instance()
{
    // The editor refers to the processor, so it goes first.
    closeEditor();
}

void Instance::initialise (double sampleRate, int maxBlockSize)
{
    processor->setPlayConfigDetails (numInputs, numOutputs, sampleRate, maxBlockSize);
    processor->prepareToPlay (sampleRate, maxBlockSize);
}

void Instance::process (const float* const* inputs, float* const* outputs, int numSamples)
{
    // The processor expects its outputs to hold the inputs of the same numbers.
    for (int ch = 0; ch < numInputs; ++ch)
        if (outputs[ch] != inputs[ch])
            juce::FloatVectorOperations::copy (outputs[ch], inputs[ch], numSamples);

    // Refers to the host's channels without allocating (the configurations have few channels).
    juce::AudioBuffer<float> buffer (outputs, numOutputs, numSamples);

    const juce::ScopedLock sl (processor->getCallbackLock());
    if (bypassed)
        processor->processBlockBypassed (buffer, noMidi);
    else
        processor->processBlock (buffer, noMidi);
    noMidi.clear(); // keeps its storage
}

int Instance::getNumParameters() const
{
    return processor->getNumParameters();
}

juce::String Instance::getParameterName (int index) const
{
    return processor->getParameterName (index);
}

juce::String Instance::getParameterDisplay (int index) const
{
    return juce::String ((double) getParameter (index), 3);
}

float Instance::getParameter (int index) const
{
    return processor->getParameter (index);
}

void Instance::setParameter (int index, float value)
{
    const float limited = value >= 0.0f ? juce::jmin (value, 1.0f) : 0.0f; // not a number: 0

    // A host replaying automation sends the same value again and again; like JUCE's wrappers,
    // only a change reaches the processor, whose every write acts (the hold restarts). The
    // editor's writes go to the processor directly and always act.
    if (limited != processor->getParameter (index))
        processor->setParameter (index, limited);
}

std::optional<juce::MemoryBlock> Instance::getChunk (std::uint32_t chunkId) const
{
    juce::MemoryBlock chunk;
    if (chunkId == KWO_AAX_STATE_CHUNK_ID)
    {
        processor->getStateInformation (chunk);
    }
    else if (chunkId == KWO_AAX_PARAMETER_CHUNK_ID)
    {
        juce::Array<float> values;
        for (int i = 0; i < getNumParameters(); ++i)
            values.add (getParameter (i));
        chunk = encodeParameterValues (values);
    }
    else
    {
        return std::nullopt;
    }
    return chunk;
}

bool Instance::setChunk (std::uint32_t chunkId, const void* data, size_t size)
{
    if (chunkId == KWO_AAX_STATE_CHUNK_ID)
    {
        processor->setStateInformation (data, (int) size);
        return true;
    }

    if (chunkId == KWO_AAX_PARAMETER_CHUNK_ID)
    {
        const auto values = decodeParameterValues (data, size);
        for (int i = 0; i < juce::jmin (values.size(), getNumParameters()); ++i)
            setParameter (i, values[i]);
        return true;
    }

    return false;
}

bool Instance::openEditor (void* parentWindow)
{
    closeEditor();
    if (processor->hasEditor())
        editor.reset (processor->createEditorIfNeeded());
    if (editor == nullptr)
        return false;

    editorWindow = std::make_unique<EditorWindow> (*editor, parentWindow);
    return true;
}

void Instance::closeEditor()
{
    editorWindow.reset();
    if (editor == nullptr)
        return;

    // As JUCE's own wrappers do, the processor lets go of its editor before the editor goes
    // (the editor's destructor asserts that it has).
    processor->editorBeingDeleted (editor.get());
    editor.reset();
}
} // namespace kwo::aax

KWO_END_LEGACY_API
