/*
 * Gives the stereo processor its editor, bound to it by reference.
 */
#include "KwoMarlisAudioProcessor.h"
#include "KwoMarlisAudioProcessorEditor.h"

namespace marlis
{
juce::AudioProcessorEditor* KwoMarlisAudioProcessor::createEditor()
{
    return new KwoMarlisAudioProcessorEditor (*this);
}
} // namespace marlis
