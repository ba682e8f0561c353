/*
 * Plugin entry point: creates a one-needle VU processor for the wrapper.
 */
#include "KwoMarlisMAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new marlism::KwoMarlisMAudioProcessor();
}
