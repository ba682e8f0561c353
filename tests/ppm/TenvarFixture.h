#pragma once

#include "KwoTenvarAudioProcessor.h"
#include "Registry.h"
#include "TempRegistry.h"
#include "TenvarSettings.h"

#include <gtest/gtest.h>

// A fresh registry, and a process in which no stereo PPM processor has loaded the settings yet.
class TenvarFixture : public ::testing::Test
{
protected:
    TenvarFixture() { tenvar::settingsLoaded = false; }

    static void plant (const char* valueName, const juce::String& text)
    {
        kwo::registry::setValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR\\" + juce::String (valueName), text);
    }

    static juce::String stored (const char* valueName)
    {
        return kwo::registry::getValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR\\" + juce::String (valueName), "missing");
    }

    TempRegistry registry;
};
