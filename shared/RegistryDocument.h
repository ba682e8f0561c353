#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace kwo::registry
{
// The registry export text format: a header line, "[key]" sections and "name"=value lines.
// Values other than the one being written are kept exactly as they were read.
class RegistryDocument
{
public:
    static constexpr const char* header = "Windows Registry Editor Version 5.00";

    // Nothing when the text is not in the format.
    static std::optional<RegistryDocument> parse (const juce::String& text);

    // The value's text for a string or number value; nothing when missing or of another type.
    std::optional<juce::String> readValue (const juce::String& key, const juce::String& name) const;

    void writeString (const juce::String& key, const juce::String& name, const juce::String& text);

    juce::String toText() const;

private:
    struct Entry
    {
        juce::String name;     // decoded value name; empty for the default value "@"
        juce::String rawValue; // the text right of '=', continuation lines included
    };

    struct Section
    {
        juce::String key;
        std::vector<Entry> entries;
    };

    Section* findSection (const juce::String& key);
    const Section* findSection (const juce::String& key) const;

    std::vector<Section> sections;
};

// Splits "HKEY_CURRENT_USER\Software\X\value" into its key and value name ("HKCU" is spelled out).
struct ValuePath
{
    juce::String key, name;
};
std::optional<ValuePath> splitValuePath (const juce::String& path);
} // namespace kwo::registry
