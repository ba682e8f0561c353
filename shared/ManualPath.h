#pragma once

#include <juce_core/juce_core.h>

// Where the user manual is: the text of the registry value
// HKEY_CURRENT_USER\Software\Dravelle\KWOMETERS21\manualpath, a number value as its decimal
// text, "" when it is missing or of another type. Only reads: nothing is created.
juce::String getManualPath();
