/*
 * Counts into the shared static record each call the plug-in layer makes on a probe. Every block
 * also checks from another thread whether the callback lock is held, counting blocks that came
 * without it; processed blocks are doubled so the outputs show the inputs.
 */
#include "ProbeProcessor.h"

#include <thread>

KWO_BEGIN_LEGACY_API

ProbeProcessor::Record ProbeProcessor::record;

ProbeProcessor::ProbeProcessor()
{
    ++record.constructed;
    // Taken in the constructor, so it keeps the type set before the probe was created.
    record.wrapperType = wrapperType;
}

ProbeProcessor::~ProbeProcessor()
{
    ++record.destroyed;
}

void ProbeProcessor::prepareToPlay (double sampleRate, int estimatedSamplesPerBlock)
{
    ++record.prepared;
    // -1 marks a rate passed in that the processor's own sample rate does not match.
    record.preparedRate = getSampleRate() == sampleRate ? sampleRate : -1.0;
    record.preparedBlockSize = estimatedSamplesPerBlock;
    record.preparedInputs = getTotalNumInputChannels();
    record.preparedOutputs = getTotalNumOutputChannels();
}

// The lock is re-entrant, so only another thread can tell whether it is held.
bool ProbeProcessor::isCallbackLockHeld()
{
    bool entered = false;
    std::thread probe ([this, &entered] {
        entered = getCallbackLock().tryEnter();
        if (entered)
            getCallbackLock().exit();
    });
    probe.join();
    return ! entered;
}

void ProbeProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    ++record.processed;
    record.unlockedBlocks += isCallbackLockHeld() ? 0 : 1;
    buffer.applyGain (2.0f);
}

void ProbeProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    ++record.bypassed;
    record.unlockedBlocks += isCallbackLockHeld() ? 0 : 1;
    AudioProcessor::processBlockBypassed (buffer, midi);
}

juce::AudioProcessorEditor* ProbeProcessor::createEditor()
{
    ++record.editorsCreated;
    return nullptr;
}

KWO_END_LEGACY_API

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new ProbeProcessor();
}
