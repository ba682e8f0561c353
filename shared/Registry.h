#pragma once

#include <juce_core/juce_core.h>

// The current user's registry, as the settings code uses it. A path is the full value path,
// e.g. "HKEY_CURRENT_USER\Software\Dravelle\KWOMARLIS\vuType". On Windows this is the real
// registry; elsewhere a per-user file store that behaves like it.
namespace kwo::registry
{
// The value as text (a number value as its decimal text), or defaultText when it is missing
// or of another type. Never creates anything.
juce::String getValue (const juce::String& path, const juce::String& defaultText);

// Writes a text value, keeping every other key and value. Returns false when it could not.
bool setValue (const juce::String& path, const juce::String& text);
} // namespace kwo::registry
