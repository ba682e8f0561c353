/*
 * Converts parameter values to the parameter chunk and back, never reading past the chunk's end.
 */
#include "ParameterChunk.h"

namespace kwo::aax
{
juce::MemoryBlock encodeParameterValues (const juce::Array<float>& values)
{
    juce::MemoryOutputStream out;
    out.writeInt (values.size());
    for (const float v : values)
        out.writeFloat (v);
    return out.getMemoryBlock();
}

juce::Array<float> decodeParameterValues (const void* data, size_t size)
{
    juce::Array<float> values;
    if (data == nullptr || size < sizeof (juce::int32))
        return values;

    juce::MemoryInputStream in (data, size, false);
    const auto available = (int) ((size - sizeof (juce::int32)) / sizeof (float));
    // A 12-byte chunk claiming 5 values has room for (12 - 4) / 4 = 2, so 2 are read; a negative
    // count gives none.
    const int count = juce::jlimit (0, available, in.readInt());
    for (int i = 0; i < count; ++i)
        values.add (in.readFloat());
    return values;
}
} // namespace kwo::aax
