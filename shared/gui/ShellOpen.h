#pragma once

#include <juce_core/juce_core.h>

namespace kwo
{
// Opens a document with the desktop's handler for it, as a double-click in the file manager
// would: the Windows shell's open action, elsewhere xdg-open. Nothing happens for a path that
// does not exist. The path is handed over as one argument, never through a command line.
void openWithShell (const juce::File& document);
} // namespace kwo
