/*
 * Plugin entry point: creates a stereo VU processor for the wrapper.
 */
#include "KwoMarlisAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new marlis::KwoMarlisAudioProcessor();
}
