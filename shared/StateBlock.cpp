/*
 * Lays out a tagged single-line XML element behind a magic number and byte count, and reads that
 * layout back with checks on size, magic, count, UTF-8 validity and tag. restoredParameter then
 * turns one attribute of the element readStateBlock returns into a host parameter value.
 */
#include "StateBlock.h"
#include "NumberText.h"

#include <cmath>

namespace kwo
{
namespace
{
constexpr juce::uint32 stateMagic = 0x21324356;
}

void writeStateBlock (juce::MemoryBlock& dest, const juce::String& tag,
                      std::initializer_list<std::pair<const char*, double>> attributes)
{
    juce::XmlElement element (tag);
    for (const auto& [name, value] : attributes)
        element.setAttribute (name, numberText (value));

    const auto text = element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
    const auto byteCount = text.getNumBytesAsUTF8();

    // Sized for the 8 bytes of magic and count, the text and its zero byte, so 40 text bytes give
    // a 49-byte block; JUCE's writeInt writes little-endian, matching the reader's
    // littleEndianInt.
    dest.setSize (8 + byteCount + 1, true);
    juce::MemoryOutputStream out (dest, false);
    out.writeInt ((int) stateMagic);
    out.writeInt ((int) byteCount);
    out.write (text.toRawUTF8(), byteCount);
    out.writeByte (0);
}

std::unique_ptr<juce::XmlElement> readStateBlock (const void* data, int sizeInBytes, const juce::String& tag)
{
    if (data == nullptr || sizeInBytes <= 8)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    if (juce::ByteOrder::littleEndianInt (bytes) != stateMagic)
        return nullptr;

    const auto count = juce::ByteOrder::littleEndianInt (bytes + 4);
    // A count of zero, or one with its top bit set so it reads as negative, leaves no text to
    // parse.
    if ((juce::int32) count < 1)
        return nullptr;

    // Only bytes actually in the block are taken: a count of 100 in a 50-byte block gives 42.
    const auto length = (size_t) juce::jmin ((juce::int64) count, (juce::int64) sizeInBytes - 8);
    // Text that is not UTF-8 does not parse (JUCE's XML reader would read past its end).
    if (! juce::CharPointer_UTF8::isValidString (bytes + 8, (int) length))
        return nullptr;
    auto element = juce::XmlDocument::parse (juce::String::fromUTF8 (bytes + 8, (int) length));

    if (element == nullptr || ! element->getTagName().equalsIgnoreCase (tag))
        return nullptr;
    return element;
}

float restoredParameter (const juce::XmlElement& element, const char* name, float current)
{
    if (! element.hasAttribute (name))
        return current;
    const double value = numberFromText (element.getStringAttribute (name));
    if (! std::isfinite (value))
        return current;
    return (float) juce::jlimit (0.0, 1.0, value);
}
} // namespace kwo
