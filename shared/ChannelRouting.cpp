/*
 * Tidies the outputs according to the input count. With two or more inputs they stay and the rest
 * are cleared; a mono input is copied to channel 1 and channels from 2 are cleared; with no inputs
 * nothing changes.
 */
#include "ChannelRouting.h"

namespace kwo
{
void routeOutputs (juce::AudioBuffer<float>& buffer, int numInputs, int numOutputs)
{
    const int n = buffer.getNumSamples();
    // Clamped so that a larger numOutputs never writes past the buffer.
    const int lastOutput = juce::jmin (numOutputs, buffer.getNumChannels());

    if (numInputs >= 2)
    {
        for (int ch = numInputs; ch < lastOutput; ++ch)
            juce::FloatVectorOperations::clear (buffer.getWritePointer (ch), n);
    }
    else if (numInputs == 1)
    {
        if (lastOutput >= 2 && n > 0)
            juce::FloatVectorOperations::copy (buffer.getWritePointer (1), buffer.getReadPointer (0), n);

        for (int ch = 2; ch < lastOutput; ++ch)
            juce::FloatVectorOperations::clear (buffer.getWritePointer (ch), n);
    }
}
} // namespace kwo
