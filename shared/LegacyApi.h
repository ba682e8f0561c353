#pragma once

// The processors implement JUCE's index-based parameter and channel calls, which JUCE 7 keeps
// as deprecated: hosts still drive them through the wrappers. Only that warning is silenced.
#define KWO_BEGIN_LEGACY_API _Pragma ("GCC diagnostic push") _Pragma ("GCC diagnostic ignored \"-Wdeprecated-declarations\"")
#define KWO_END_LEGACY_API   _Pragma ("GCC diagnostic pop")
