#pragma once

#include "TextFileEncoding.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <vector>

namespace kwo::registry
{
// A file in the registry export text format, read line by line as the registry editor reads
// it: a header line, "[key]" sections, "name"=value lines, ";" comments, blank lines, "[-key]"
// and "name"=- deleting a key or a value. Whitespace around lines, names and "=" is allowed.
// A line that cannot be understood is skipped when reading; every line but those of a value
// being written is kept as it was, in the file's encoding and line breaks.
class RegistryDocument
{
public:
    static constexpr const char* header = "Windows Registry Editor Version 5.00";

    // An empty document, written as UTF-8 with LF line breaks.
    RegistryDocument() = default;

    // Nothing when the bytes cannot be text at all (see decodeTextFile).
    static std::optional<RegistryDocument> read (const char* bytes, std::size_t size);
    static std::optional<RegistryDocument> read (const std::string& bytes) { return read (bytes.data(), bytes.size()); }

    // The value's text for a string or number value; nothing when missing, deleted or of another type.
    std::optional<juce::String> readValue (const juce::String& key, const juce::String& name) const;

    // Whether a string value can be written: a line break would end its line, and another
    // control character than tab would make the file no text.
    static bool canHold (const juce::String& text);

    // Sets a string value: in place of the line the value is read from, else in the last
    // section of the key that no later "[-key]" deletes, else in a new section at the end.
    // Every other line stays as it was.
    void writeString (const juce::String& key, const juce::String& name, const juce::String& text);

    // The file's bytes: its encoding and line breaks, a header line in front when it had none.
    std::string toBytes() const;

private:
    // One understood line (a value continued on further lines counts as one), or a line kept
    // only as it was.
    struct Item
    {
        enum class Kind
        {
            other,   // not understood
            comment, // or blank
            header,
            section,
            deletedSection,
            value,
            deletedValue
        };

        Kind kind = Kind::other;
        std::vector<std::string> lines; // as read, without their line breaks
        juce::String key;               // section and deleted section
        juce::String name;              // value and deleted value; empty for the default value "@"
        std::string value;              // value: the text right of '=', continuation lines joined

        // A value or a value's deletion, standing in a section of the key.
        bool isValueUnder (const juce::String* section, const juce::String& fullKey) const
        {
            return (kind == Kind::value || kind == Kind::deletedValue) && section != nullptr && section->equalsIgnoreCase (fullKey);
        }
    };

    static Item parseItem (const std::vector<std::string>& lines, size_t& next, bool headerSeen);

    // Calls visit (item, key of the section it is in, or nothing) for every item in order.
    template <typename Visit>
    void forEachItem (Visit&& visit) const;

    TextEncoding encoding = TextEncoding::utf8;
    std::string newline = "\n";
    std::vector<Item> items;
};

// Splits "HKEY_CURRENT_USER\Software\X\value" into its key and value name ("HKCU" is spelled out).
struct ValuePath
{
    juce::String key, name;
};
std::optional<ValuePath> splitValuePath (const juce::String& path);
} // namespace kwo::registry
