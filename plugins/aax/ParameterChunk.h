#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace kwo::aax
{
// The parameter chunk of an instance's saved state: a little-endian 32-bit count, then that
// many little-endian floats, the values of parameters 0 onwards.
juce::MemoryBlock encodeParameterValues (const juce::Array<float>& values);

// The values of a parameter chunk; a count beyond the chunk's end yields the values present.
juce::Array<float> decodeParameterValues (const void* data, size_t size);
} // namespace kwo::aax
