/*
 * Hands the host a new one-needle PPM editor; the caller owns it.
 */
#include "KwoTenvarMAudioProcessor.h"
#include "KwoTenvarMAudioProcessorEditor.h"

namespace tenvarm
{
juce::AudioProcessorEditor* KwoTenvarMAudioProcessor::createEditor()
{
    return new KwoTenvarMAudioProcessorEditor (*this);
}
} // namespace tenvarm
