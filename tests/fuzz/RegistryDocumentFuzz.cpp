// Arbitrary bytes as the registry store's file, read the way the store reads it: whatever the
// bytes, no text that is not UTF-8 reaches JUCE's string code (the sanitizers would see it read
// past the end).
//
// What parsed reads back for every value the products use; a value written into it is read
// back as written and leaves every other value as it was; and what it writes out parses again
// to the same values.

#include "FuzzSupport.h"
#include "RegistryDocument.h"

#include <cstdint>
#include <cstring>
#include <optional>

using kwo::registry::RegistryDocument;

namespace
{
const char* const keys[] = { "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS",
                             "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR",
                             "HKCU\\Software\\Dravelle\\KWOMETERS21" };

const char* const names[] = { "vuType", "vuM", "vuReference", "vuIntegration", "vuBacklit", "vuHold", "vuOver", "vuOverRef",
                              "tenvarReference", "tenvarIntegration", "tenvarHold", "tenvarReturn", "tenvarOver",
                              "tenvarOverReference", "tenvarMS", "manualpath", "" };

void requireSameValues (const RegistryDocument& a, const RegistryDocument& b, const char* exceptKey = nullptr, const char* exceptName = nullptr)
{
    for (const auto* key : keys)
        for (const auto* name : names)
            if (key != exceptKey || exceptName == nullptr || std::strcmp (name, exceptName) != 0)
                FUZZ_REQUIRE (a.readValue (key, name) == b.readValue (key, name));
}

// A one-line text the input starts with, as a product could write it.
juce::String writableText (const char* text, size_t size)
{
    auto length = (int) strnlen (text, juce::jmin (size, (size_t) 64));
    while (! juce::CharPointer_UTF8::isValidString (text, length)) // never half a character
        --length;
    const auto start = juce::String::fromUTF8 (text, length);
    juce::String written;
    for (auto p = start.getCharPointer(); ! p.isEmpty();)
        if (const auto c = p.getAndAdvance(); c >= 0x20 || c == '\t')
            written += juce::String::charToString (c);
    return written;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;

    const auto* bytes = reinterpret_cast<const char*> (data);
    auto document = RegistryDocument::read (bytes, size);
    if (! document.has_value())
        return 0;

    const auto reparsed = RegistryDocument::read (document->toBytes());
    FUZZ_REQUIRE (reparsed.has_value());
    requireSameValues (*document, *reparsed);

    const auto before = *document;
    const auto* key = keys[size % 3];
    const auto written = writableText (bytes, size);
    FUZZ_REQUIRE (RegistryDocument::canHold (written));
    document->writeString (key, "vuReference", written);
    FUZZ_REQUIRE (document->readValue (key, "vuReference") == std::optional<juce::String> (written));
    requireSameValues (before, *document, key, "vuReference");

    const auto afterWrite = RegistryDocument::read (document->toBytes());
    FUZZ_REQUIRE (afterWrite.has_value());
    requireSameValues (*document, *afterWrite);
    return 0;
}
