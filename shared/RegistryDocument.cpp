/*
 * Holds a registry export as a list of items, each keeping the exact lines it was read from, so
 * writing it back changes only what was written. read decodes the bytes, splits them into lines
 * and lets parseItem classify each item; lines it cannot classify keep their text and pass through
 * unchanged. readValue and writeString walk the items with forEachItem, which tracks the current
 * section. Both let a later [-key] deletion cancel what came before it. toBytes joins every item's
 * lines with the file's own newline and encodes them as the file was encoded.
 */
#include "RegistryDocument.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace kwo::registry
{
namespace
{
constexpr std::string_view blanks = " \t";
constexpr std::string_view hexDigits = "0123456789abcdefABCDEF";

// Only spaces and tabs count as blanks; an all-blank line gives an empty view.
std::string_view trimmed (std::string_view s)
{
    const auto first = s.find_first_not_of (blanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr (first, s.find_last_not_of (blanks) - first + 1);
}

bool startsWithIgnoringCase (std::string_view s, std::string_view prefix)
{
    if (s.size() < prefix.size())
        return false;
    // ASCII case folding, with each byte cast to unsigned char as tolower requires.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower ((unsigned char) s[i]) != std::tolower ((unsigned char) prefix[i]))
            return false;
    return true;
}

bool isHex (std::string_view s)
{
    return s.find_first_not_of (hexDigits) == std::string_view::npos;
}

// Only text that is valid UTF-8 becomes a juce::String: JUCE reads past the end of other bytes.
bool isUtf8 (std::string_view s)
{
    return juce::CharPointer_UTF8::isValidString (s.data(), (int) s.size());
}

juce::String fromUtf8 (std::string_view s)
{
    return juce::String::fromUTF8 (s.data(), (int) s.size());
}

std::string quoted (const juce::String& text)
{
    // Backslashes are doubled before quotes are escaped, so the backslashes added for quotes are
    // not doubled again: a"b becomes "a\"b".
    return "\"" + text.replace ("\\", "\\\\").replace ("\"", "\\\"").toStdString() + "\"";
}

// Reads a quoted string starting at s[pos] == '"'; returns the index after the closing quote.
std::optional<size_t> readQuoted (std::string_view s, size_t pos, std::string& out)
{
    if (pos >= s.size() || s[pos] != '"')
        return std::nullopt;

    out.clear();
    for (size_t i = pos + 1; i < s.size(); ++i)
    {
        // A backslash takes the next byte literally, whatever it is; a backslash at the very end
        // leaves the string unclosed.
        if (s[i] == '\\')
        {
            if (++i >= s.size())
                return std::nullopt;
            out += s[i];
        }
        else if (s[i] == '"')
        {
            return i + 1;
        }
        else
        {
            out += s[i];
        }
    }
    return std::nullopt;
}

// Bytes "xx,xx,..." of a binary value, line breaks, continuation backslashes and blanks removed.
bool isHexBytes (std::string_view bytes)
{
    std::string compact;
    for (const char c : bytes)
        if (std::string_view ("\\\r\n\t ").find (c) == std::string_view::npos)
            compact += c;
    // No bytes at all, as in hex:, is a valid empty value.
    if (compact.empty())
        return true;

    // Each byte is two hex digits, with a comma between bytes and none after the last: 0a,ff
    // passes, but 0a,ff, and a,ff do not.
    for (size_t start = 0;; start += 3)
    {
        if (start + 2 > compact.size() || ! isHex (std::string_view (compact).substr (start, 2)))
            return false;
        if (start + 2 == compact.size())
            return true;
        if (compact[start + 2] != ',')
            return false;
    }
}

bool isValidRawValue (std::string_view raw)
{
    // A quoted string must end exactly at its closing quote, with nothing after it.
    if (! raw.empty() && raw[0] == '"')
    {
        std::string decoded;
        const auto end = readQuoted (raw, 0, decoded);
        return end.has_value() && *end == raw.size();
    }
    if (startsWithIgnoringCase (raw, "dword:"))
    {
        const auto digits = raw.substr (6);
        return ! digits.empty() && digits.size() <= 8 && isHex (digits);
    }
    if (startsWithIgnoringCase (raw, "hex"))
    {
        const auto colon = raw.find (':');
        if (colon == std::string_view::npos)
            return false;
        const auto kind = raw.substr (3, colon - 3);
        // Either hex: or hex(k): where k is one or more hex digits, such as hex(2):.
        const bool kindValid = kind.empty() || (kind.size() > 2 && kind.front() == '(' && kind.back() == ')' && isHex (kind.substr (1, kind.size() - 2)));
        return kindValid && isHexBytes (raw.substr (colon + 1));
    }
    return false;
}

// A line that carries on a binary value: hex bytes, commas and blanks, maybe a backslash.
bool continuesBinaryValue (std::string_view line)
{
    const auto content = trimmed (line);
    // Any trimmed line made only of hex digits, commas, blanks and backslashes qualifies;
    // isValidRawValue later checks the joined value.
    return ! content.empty() && content.find_first_not_of (" \t,\\0123456789abcdefABCDEF") == std::string_view::npos;
}

juce::String normaliseRoot (const juce::String& key)
{
    // Only the HKCU abbreviation is expanded, and only as a whole first component: HKCUX stays as
    // it is.
    if (key.startsWithIgnoreCase ("HKCU\\") || key.equalsIgnoreCase ("HKCU"))
        return "HKEY_CURRENT_USER" + key.substring (4);
    return key;
}

// Whether deleting the key `deleted` deletes `key`: it is the key itself or one of its subkeys.
bool deletes (const juce::String& deleted, const juce::String& key)
{
    // The appended backslash keeps a deletion of Foo from deleting FooBar.
    return key.equalsIgnoreCase (deleted) || key.startsWithIgnoreCase (deleted + "\\");
}
} // namespace

std::optional<ValuePath> splitValuePath (const juce::String& path)
{
    const auto slash = path.lastIndexOfChar ('\\');
    // A path with no backslash, or one only at its start, has no key. HKCU\Software\x\name gives
    // the key HKEY_CURRENT_USER\Software\x and the name name; a trailing backslash gives an empty
    // name, which writeString stores as @.
    if (slash <= 0)
        return std::nullopt;
    return ValuePath { normaliseRoot (path.substring (0, slash)), path.substring (slash + 1) };
}

RegistryDocument::Item RegistryDocument::parseItem (const std::vector<std::string>& lines, size_t& next, bool headerAllowed)
{
    Item item;
    // Each item consumes at least one line and advances next past every line it takes.
    item.lines.push_back (lines[next++]);
    // A line that is not UTF-8 stays unclassified and is written back as it was read.
    if (! isUtf8 (item.lines.front()))
        return item;

    const auto line = trimmed (item.lines.front());
    if (line.empty() || line[0] == ';')
    {
        item.kind = Item::Kind::comment;
        return item;
    }

    // The header is recognised only before any non-comment line; REGEDIT4 is accepted as well.
    if (headerAllowed && (line == header || line == "REGEDIT4"))
    {
        item.kind = Item::Kind::header;
        return item;
    }

    if (line[0] == '[')
    {
        // A section needs a closing bracket and at least one character inside; [-] leaves an empty
        // key and stays unclassified.
        if (line.back() != ']' || line.size() < 3)
            return item;
        auto key = line.substr (1, line.size() - 2);
        const bool deleted = key[0] == '-';
        if (deleted)
            key.remove_prefix (1);
        if (key.empty())
            return item;
        item.kind = deleted ? Item::Kind::deletedSection : Item::Kind::section;
        item.key = normaliseRoot (fromUtf8 (key));
        return item;
    }

    // @ names the default value, whose = follows at index 1; any other name must be quoted and
    // non-empty.
    size_t pos = 1;
    std::string name;
    if (line[0] != '@')
    {
        const auto end = readQuoted (line, 0, name);
        if (! end.has_value() || name.empty())
            return item;
        pos = *end;
    }

    const auto rest = trimmed (line.substr (pos));
    if (rest.empty() || rest[0] != '=')
        return item;
    const auto raw = trimmed (rest.substr (1));

    // name=- deletes the value, and the item records only the name.
    if (raw == "-")
    {
        item.kind = Item::Kind::deletedValue;
        item.name = fromUtf8 (name);
        return item;
    }

    // Binary values continue on the next lines after a trailing backslash.
    std::string value (raw);
    // Lines are joined only while the value is binary, ends in a backslash and the next line looks
    // like hex bytes. The item keeps every joined line, so it is written back unchanged.
    while (startsWithIgnoringCase (value, "hex") && ! value.empty() && value.back() == '\\'
           && next < lines.size() && continuesBinaryValue (lines[next]))
    {
        item.lines.push_back (lines[next++]);
        value += "\n" + std::string (trimmed (item.lines.back()));
    }

    // An item whose value does not validate keeps its lines and stays unclassified.
    if (isValidRawValue (value))
    {
        item.kind = Item::Kind::value;
        item.name = fromUtf8 (name);
        item.value = std::move (value);
    }
    return item;
}

std::optional<RegistryDocument> RegistryDocument::read (const char* bytes, std::size_t size)
{
    auto decoded = decodeTextFile (bytes, size);
    if (! decoded.has_value())
        return std::nullopt;

    std::vector<std::string> lines;
    std::string_view text (decoded->text);
    while (! text.empty())
    {
        const auto end = text.find ('\n');
        auto line = text.substr (0, end);
        // Both LF and CRLF end a line, and a final newline adds no empty last line: a\r\nb\n gives
        // a and b.
        if (! line.empty() && line.back() == '\r')
            line.remove_suffix (1);
        lines.emplace_back (line);
        text.remove_prefix (end == std::string_view::npos ? text.size() : end + 1);
    }

    RegistryDocument doc;
    doc.encoding = decoded->encoding;
    doc.newline = decoded->newline;
    bool headerAllowed = true; // the header comes before anything but comments
    for (size_t next = 0; next < lines.size();)
    {
        auto item = parseItem (lines, next, headerAllowed);
        // Once any non-comment item appears, header lines are no longer recognised.
        headerAllowed = headerAllowed && item.kind == Item::Kind::comment;
        doc.items.push_back (std::move (item));
    }
    return doc;
}

template <typename Visit>
void RegistryDocument::forEachItem (Visit&& visit) const
{
    // Tracks the section in force for each item. A deleted section clears it, so values after
    // [-key] belong to no section until the next section header.
    const juce::String* section = nullptr;
    for (size_t i = 0; i < items.size(); ++i)
    {
        const auto& item = items[i];
        if (item.kind == Item::Kind::section)
            section = &item.key;
        else if (item.kind == Item::Kind::deletedSection)
            section = nullptr;
        visit (i, item, section);
    }
}

std::optional<juce::String> RegistryDocument::readValue (const juce::String& key, const juce::String& name) const
{
    const auto fullKey = normaliseRoot (key);
    const Item* found = nullptr;
    // The last matching value wins. A later deletion of this key or of any ancestor forgets an
    // earlier match, and a value after that deletion sets a new one.
    forEachItem ([&] (size_t, const Item& item, const juce::String* section) {
        if (item.kind == Item::Kind::deletedSection && deletes (item.key, fullKey))
            found = nullptr;
        else if (item.isValueUnder (section, fullKey) && item.name.equalsIgnoreCase (name))
            found = &item;
    });

    // A deletion line as the last match reads as absent.
    if (found == nullptr || found->kind == Item::Kind::deletedValue)
        return std::nullopt;

    if (found->value[0] == '"')
    {
        std::string decoded;
        readQuoted (found->value, 0, decoded);
        return fromUtf8 (decoded);
    }
    if (startsWithIgnoringCase (found->value, "dword:"))
        return juce::String ((int) (juce::uint32) std::strtoul (found->value.c_str() + 6, nullptr, 16));
    return std::nullopt;
}

bool RegistryDocument::canHold (const juce::String& text)
{
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        // Control characters other than tab, a line break above all, could not stay within one
        // line of the file.
        if (c < 0x20 && c != '\t')
            return false;
    }
    return true;
}

void RegistryDocument::writeString (const juce::String& key, const juce::String& name, const juce::String& text)
{
    const auto fullKey = normaliseRoot (key);
    Item value;
    value.kind = Item::Kind::value;
    value.name = name;
    value.value = quoted (text);
    value.lines.push_back ((name.isEmpty() ? std::string ("@") : quoted (name)) + "=" + value.value);

    // Where the value goes: in place of the line it is read from, which no later "[-key]"
    // deletes; else after the last value of the key's last section that nothing later deletes.
    // Earlier lines of the value, shadowed by that one, stay as they are.
    std::optional<size_t> replaceAt, insertAt;
    forEachItem ([&] (size_t i, const Item& item, const juce::String* section) {
        if (item.kind == Item::Kind::deletedSection && deletes (item.key, fullKey))
        {
            // A later deletion of this key or of an ancestor rules out every earlier place.
            replaceAt.reset();
            insertAt.reset();
        }
        else if (item.kind == Item::Kind::section && item.key.equalsIgnoreCase (fullKey))
        {
            insertAt = i + 1;
        }
        else if (item.isValueUnder (section, fullKey))
        {
            if (item.name.equalsIgnoreCase (name))
                replaceAt = i;
            // Each later value of the section moves the insertion point after it, so a new value
            // lands after the section's last value.
            insertAt = i + 1;
        }
    });

    if (replaceAt.has_value())
    {
        items[*replaceAt] = std::move (value);
        return;
    }
    if (insertAt.has_value())
    {
        items.insert (items.begin() + (std::ptrdiff_t) *insertAt, std::move (value));
        return;
    }

    // A new section at the end is set off by one blank line, unless the document is empty or
    // already ends in a blank line.
    if (! items.empty() && ! (items.back().kind == Item::Kind::comment && trimmed (items.back().lines.back()).empty()))
        items.push_back ({ Item::Kind::comment, { "" }, {}, {}, {} });
    Item section;
    section.kind = Item::Kind::section;
    section.key = fullKey;
    section.lines.push_back ("[" + fullKey.toStdString() + "]");
    items.push_back (std::move (section));
    items.push_back (std::move (value));
}

std::string RegistryDocument::toBytes() const
{
    std::string text;
    const bool hasHeader = std::any_of (items.begin(), items.end(), [] (const Item& item) { return item.kind == Item::Kind::header; });
    if (! hasHeader)
    {
        // With no header item, the header is prepended, followed by a blank line unless the first
        // line is already blank; an empty document gets both.
        text += header + newline;
        if (items.empty() || ! trimmed (items.front().lines.front()).empty())
            text += newline;
    }

    for (const auto& item : items)
        for (const auto& line : item.lines)
            text += line + newline;
    return encodeTextFile (text, encoding);
}
} // namespace kwo::registry
