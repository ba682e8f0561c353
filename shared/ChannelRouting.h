#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace kwo
{
// The wrappers hand over a buffer whose outputs already hold the inputs. This leaves those
// alone, plays a mono input on output 1 as well, and silences every other output.
void routeOutputs (juce::AudioBuffer<float>& buffer, int numInputs, int numOutputs);
} // namespace kwo
