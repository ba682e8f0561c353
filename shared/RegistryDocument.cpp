#include "RegistryDocument.h"

namespace kwo::registry
{
namespace
{
juce::String quoted (const juce::String& text)
{
    return "\"" + text.replace ("\\", "\\\\").replace ("\"", "\\\"") + "\"";
}

// Reads a quoted string starting at text[pos] == '"'; returns the index after the closing quote.
std::optional<int> readQuoted (const juce::String& text, int pos, juce::String& out)
{
    if (text[pos] != '"')
        return std::nullopt;

    out.clear();
    for (int i = pos + 1; i < text.length(); ++i)
    {
        const auto c = text[i];
        if (c == '\\')
        {
            if (++i >= text.length())
                return std::nullopt;
            out += juce::String::charToString (text[i]);
        }
        else if (c == '"')
        {
            return i + 1;
        }
        else
        {
            out += juce::String::charToString (c);
        }
    }
    return std::nullopt;
}

bool isHexBytes (const juce::String& bytes)
{
    if (bytes.isEmpty())
        return true;

    for (const auto& byte : juce::StringArray::fromTokens (bytes, ",", ""))
        if (byte.trim().length() != 2 || ! byte.trim().containsOnly ("0123456789abcdefABCDEF"))
            return false;
    return true;
}

bool isValidRawValue (const juce::String& raw)
{
    if (raw.startsWithChar ('"'))
    {
        juce::String decoded;
        const auto end = readQuoted (raw, 0, decoded);
        return end.has_value() && *end == raw.length();
    }
    if (raw.startsWithIgnoreCase ("dword:"))
    {
        const auto digits = raw.substring (6);
        return digits.length() == 8 && digits.containsOnly ("0123456789abcdefABCDEF");
    }
    if (raw.startsWithIgnoreCase ("hex"))
    {
        const auto colon = raw.indexOfChar (':');
        const auto kind = raw.substring (3, colon);
        if (colon < 0 || ! (kind.isEmpty() || (kind.startsWithChar ('(') && kind.endsWithChar (')')
                                               && kind.substring (1, kind.length() - 1).containsOnly ("0123456789abcdefABCDEF"))))
            return false;
        return isHexBytes (raw.substring (colon + 1).removeCharacters ("\\\r\n\t "));
    }
    return false;
}

juce::String normaliseRoot (const juce::String& key)
{
    if (key.startsWithIgnoreCase ("HKCU\\") || key.equalsIgnoreCase ("HKCU"))
        return "HKEY_CURRENT_USER" + key.substring (4);
    return key;
}
} // namespace

std::optional<ValuePath> splitValuePath (const juce::String& path)
{
    const auto slash = path.lastIndexOfChar ('\\');
    if (slash <= 0)
        return std::nullopt;
    return ValuePath { normaliseRoot (path.substring (0, slash)), path.substring (slash + 1) };
}

std::optional<RegistryDocument> RegistryDocument::parse (const juce::String& text)
{
    RegistryDocument doc;
    Section* current = nullptr;
    bool seenHeader = false;
    juce::StringArray lines;
    lines.addLines (text);

    for (int i = 0; i < lines.size(); ++i)
    {
        auto line = lines[i].trimEnd();
        if (line.trim().isEmpty() || line.startsWithChar (';'))
            continue;

        if (! seenHeader)
        {
            if (line.trim() != header && line.trim() != "REGEDIT4")
                return std::nullopt;
            seenHeader = true;
            continue;
        }

        if (line.startsWithChar ('['))
        {
            if (! line.endsWithChar (']') || line.length() < 3 || line[1] == '-')
                return std::nullopt;
            const auto key = normaliseRoot (line.substring (1, line.length() - 1));
            current = doc.findSection (key);
            if (current == nullptr)
                current = &doc.sections.emplace_back (Section { key, {} });
            continue;
        }

        if (current == nullptr)
            return std::nullopt;

        Entry entry;
        int valueStart = 0;
        if (line.startsWithChar ('@'))
        {
            valueStart = 1;
        }
        else
        {
            const auto end = readQuoted (line, 0, entry.name);
            if (! end.has_value() || entry.name.isEmpty())
                return std::nullopt;
            valueStart = *end;
        }

        if (line[valueStart] != '=')
            return std::nullopt;

        auto raw = line.substring (valueStart + 1);
        // Binary values continue on the next line after a trailing backslash.
        while (raw.startsWithIgnoreCase ("hex") && raw.endsWithChar ('\\') && i + 1 < lines.size())
            raw += "\n" + lines[++i].trimEnd();

        if (! isValidRawValue (raw))
            return std::nullopt;

        entry.rawValue = raw;
        current->entries.push_back (entry);
    }

    if (! seenHeader)
        return std::nullopt;
    return doc;
}

const RegistryDocument::Section* RegistryDocument::findSection (const juce::String& key) const
{
    for (auto& section : sections)
        if (section.key.equalsIgnoreCase (key))
            return &section;
    return nullptr;
}

RegistryDocument::Section* RegistryDocument::findSection (const juce::String& key)
{
    return const_cast<Section*> (std::as_const (*this).findSection (key));
}

std::optional<juce::String> RegistryDocument::readValue (const juce::String& key, const juce::String& name) const
{
    const auto* section = findSection (normaliseRoot (key));
    if (section == nullptr)
        return std::nullopt;

    for (auto it = section->entries.rbegin(); it != section->entries.rend(); ++it)
    {
        if (! it->name.equalsIgnoreCase (name))
            continue;

        if (it->rawValue.startsWithChar ('"'))
        {
            juce::String decoded;
            readQuoted (it->rawValue, 0, decoded);
            return decoded;
        }
        if (it->rawValue.startsWithIgnoreCase ("dword:"))
            return juce::String ((int) (juce::uint32) it->rawValue.substring (6).getHexValue64());
        return std::nullopt;
    }
    return std::nullopt;
}

void RegistryDocument::writeString (const juce::String& key, const juce::String& name, const juce::String& text)
{
    const auto fullKey = normaliseRoot (key);
    auto* section = findSection (fullKey);
    if (section == nullptr)
    {
        sections.push_back ({ fullKey, {} });
        section = &sections.back();
    }

    // Repeated names collapse into the one written value.
    auto& entries = section->entries;
    entries.erase (std::remove_if (entries.begin(), entries.end(),
                                   [&] (const Entry& e) { return e.name.equalsIgnoreCase (name); }),
                   entries.end());
    entries.push_back ({ name, quoted (text) });
}

juce::String RegistryDocument::toText() const
{
    juce::String text (header);
    text << "\n";
    for (const auto& section : sections)
    {
        text << "\n[" << section.key << "]\n";
        for (const auto& entry : section.entries)
            text << (entry.name.isEmpty() ? juce::String ("@") : quoted (entry.name)) << "=" << entry.rawValue << "\n";
    }
    return text;
}
} // namespace kwo::registry
