/*
 * Reads the user manual's location from the current user's registry.
 */
#include "ManualPath.h"

#include "Registry.h"

juce::String getManualPath()
{
    return kwo::registry::getValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMETERS21\\manualpath", {});
}
