#pragma once

#include "KwoMarlisAudioProcessor.h"
#include "MarlisSettings.h"
#include "Registry.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

// A fresh registry and a process in which no stereo VU processor has loaded the settings yet.
class MarlisFixture : public ::testing::Test
{
protected:
    MarlisFixture() { marlis::settingsLoaded = false; }

    void plant (const char* valueName, const juce::String& text)
    {
        kwo::registry::setValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS\\" + juce::String (valueName), text);
    }

    juce::String stored (const char* valueName)
    {
        return kwo::registry::getValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS\\" + juce::String (valueName), "missing");
    }

    TempRegistry registry;
};
