// Arbitrary bytes as the registry store's file, read the way the store reads it.
//
// What parsed reads back for every value the products use; a value written into it is read
// back as written; and what it writes out parses again to the same values.

#include "FuzzSupport.h"
#include "RegistryDocument.h"

#include <cstdint>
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

void requireSameValues (const RegistryDocument& a, const RegistryDocument& b)
{
    for (const auto* key : keys)
        for (const auto* name : names)
            FUZZ_REQUIRE (a.readValue (key, name) == b.readValue (key, name));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;

    // The store hands the parser only files that are UTF-8 text.
    const auto* text = reinterpret_cast<const char*> (data);
    if (! juce::CharPointer_UTF8::isValidString (text, (int) size))
        return 0;

    auto document = RegistryDocument::parse (juce::String::fromUTF8 (text, (int) size));
    if (! document.has_value())
        return 0;

    const auto reparsed = RegistryDocument::parse (document->toText());
    FUZZ_REQUIRE (reparsed.has_value());
    requireSameValues (*document, *reparsed);

    // A write keeps every other value and reads back as written, whatever one-line text it
    // holds (the file format has no way to carry a line break inside a value, and no product
    // writes one).
    auto writtenLength = (int) juce::jmin (size, (size_t) 64);
    while (! juce::CharPointer_UTF8::isValidString (text, writtenLength)) // never half a character
        --writtenLength;
    const auto written = juce::String::fromUTF8 (text, writtenLength)
                             .removeCharacters ("\r\n");
    document->writeString (keys[size % 3], "vuReference", written);
    FUZZ_REQUIRE (document->readValue (keys[size % 3], "vuReference") == std::optional<juce::String> (written));

    const auto afterWrite = RegistryDocument::parse (document->toText());
    FUZZ_REQUIRE (afterWrite.has_value());
    requireSameValues (*document, *afterWrite);
    return 0;
}
