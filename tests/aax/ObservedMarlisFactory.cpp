// The stereo VU product's factory in a test copy of its VST2 module. The module also exports a
// look at the Infinity maxima of the processor it made last and a parameter write made as the
// editor makes it, so that a test can drive the module through JUCE's wrapper as a host does.

#include "KwoMarlisAudioProcessor.h"

namespace
{
marlis::KwoMarlisAudioProcessor* made = nullptr;
} // namespace

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    made = new marlis::KwoMarlisAudioProcessor();
    return made;
}

#define KWO_OBSERVED extern "C" __attribute__ ((visibility ("default")))

KWO_OBSERVED double kwoObservedHoldMaximum()
{
    return made->holdMaxL;
}

KWO_OBSERVED void kwoObservedSetHoldMaxima (double value)
{
    made->holdMaxL = made->holdMaxR = value;
}

KWO_OBSERVED void kwoObservedEditorWrite (int index, float value)
{
    KWO_BEGIN_LEGACY_API
    made->setParameterNotifyingHost (index, value);
    KWO_END_LEGACY_API
}
