/*
 * Gives the one-needle processor its editor, bound to it by reference.
 */
#include "KwoMarlisMAudioProcessor.h"
#include "KwoMarlisMAudioProcessorEditor.h"

namespace marlism
{
juce::AudioProcessorEditor* KwoMarlisMAudioProcessor::createEditor()
{
    return new KwoMarlisMAudioProcessorEditor (*this);
}
} // namespace marlism
