/*
 * On Windows, both calls hand the path and text unchanged to JUCE's Windows registry functions.
 */
#include "Registry.h"

namespace kwo::registry
{
juce::String getValue (const juce::String& path, const juce::String& defaultText)
{
    return juce::WindowsRegistry::getValue (path, defaultText);
}

bool setValue (const juce::String& path, const juce::String& text)
{
    return juce::WindowsRegistry::setValue (path, text);
}
} // namespace kwo::registry
