/*
 * The stereo product's entry point; the plugin wrapper calls it for each instance and owns what it
 * returns.
 */
#include "KwoTenvarAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new tenvar::KwoTenvarAudioProcessor();
}
