/*
 * The one-needle product's entry point; the plugin wrapper calls it for each instance and owns
 * what it returns.
 */
#include "KwoTenvarMAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new tenvarm::KwoTenvarMAudioProcessor();
}
