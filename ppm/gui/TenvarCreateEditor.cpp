/*
 * Hands the host a new stereo PPM editor; the caller owns it.
 */
#include "KwoTenvarAudioProcessor.h"
#include "KwoTenvarAudioProcessorEditor.h"

namespace tenvar
{
juce::AudioProcessorEditor* KwoTenvarAudioProcessor::createEditor()
{
    return new KwoTenvarAudioProcessorEditor (*this);
}
} // namespace tenvar
