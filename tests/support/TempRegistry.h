#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

// Points the registry store at a fresh file of the test's own for the fixture's lifetime. On
// Windows the store is the registry itself (under Wine, the test build's own prefix).
class TempRegistry
{
public:
    TempRegistry()
        : folder (scratchRoot().getChildFile ("registry-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64())))
    {
        folder.createDirectory();
#if ! JUCE_WINDOWS
        setenv ("KWO_REGISTRY_FILE", file().getFullPathName().toRawUTF8(), 1);
#endif
    }

    ~TempRegistry()
    {
#if ! JUCE_WINDOWS
        unsetenv ("KWO_REGISTRY_FILE");
#endif
        folder.deleteRecursively();
    }

    juce::File file() const { return folder.getChildFile ("registry.reg"); }
    const juce::File& directory() const { return folder; }

private:
    static juce::File scratchRoot()
    {
        if (const char* tmp = std::getenv ("KWO_TEST_TMP"))
            return juce::File (tmp);
        return juce::File::getSpecialLocation (juce::File::tempDirectory);
    }

    juce::File folder;
};
