#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

// A broken invariant ends the run like a crash, so the fuzzer keeps the input that broke it.
#define FUZZ_REQUIRE(condition)                                                                      \
    do                                                                                               \
    {                                                                                                \
        if (! (condition))                                                                           \
        {                                                                                            \
            std::fprintf (stderr, "invariant broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                            \
        }                                                                                            \
    } while (false)

// Points the registry store at a file of this run's own, removed at exit, so fuzzing never
// touches the user's.
inline juce::File useScratchRegistry()
{
    struct ScratchFolder
    {
        juce::File folder = juce::File::createTempFile ("kwo-fuzz-registry");
        ScratchFolder() { folder.createDirectory(); }
        ~ScratchFolder() { folder.deleteRecursively(); }
    };
    static const ScratchFolder scratch;
    const auto file = scratch.folder.getChildFile ("registry.reg");
    setenv ("KWO_REGISTRY_FILE", file.getFullPathName().toRawUTF8(), 1);
    return file;
}

// Whether the bytes are a state block carrying this tag, read the way JUCE's own reader does.
// Its text must be UTF-8: JUCE's XML reader runs past the end of text that is not.
inline bool isStateBlockOf (const void* data, int size, const char* tag)
{
    if (size <= 8)
        return false;
    const auto* bytes = static_cast<const char*> (data);
    const auto count = (int) juce::ByteOrder::littleEndianInt (bytes + 4);
    if (count > 0 && ! juce::CharPointer_UTF8::isValidString (bytes + 8, juce::jmin (count, size - 8)))
        return false;
    const auto element = juce::AudioProcessor::getXmlFromBinary (data, size);
    return element != nullptr && element->getTagName().equalsIgnoreCase (tag);
}

// Equal values, a value that is not a number being equal to any other such value.
inline bool sameValues (const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (! (a[i] == b[i] || (std::isnan (a[i]) && std::isnan (b[i]))))
            return false;
    return true;
}
