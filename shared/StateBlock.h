#pragma once

#include <juce_core/juce_core.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace kwo
{
// The host state block: magic 0x21324356, the text's byte count, one line of XML, a zero byte.
// Attributes are written as "%.9g" text, in the order given.
void writeStateBlock (juce::MemoryBlock& dest, const juce::String& tag,
                      std::initializer_list<std::pair<const char*, double>> attributes);

// The element of a state block when it is well formed and its tag matches, letter case ignored;
// nullptr otherwise. A count beyond the block's end is read up to the end.
std::unique_ptr<juce::XmlElement> readStateBlock (const void* data, int sizeInBytes, const juce::String& tag);

// A host parameter's value restored from the element, rounded to float. A missing attribute or
// one that is not a finite number keeps the current value; others are held within 0..1, the
// range a host reads parameters in.
float restoredParameter (const juce::XmlElement& element, const char* name, float current);
} // namespace kwo
