// JUCE's VST2 wrapper, built against the project's declaration of the VST 2.4 interface
// (interface/pluginterfaces/vst2.x), which gives every opcode, flag and layout the number hosts
// use.
#include <juce_audio_plugin_client/juce_audio_plugin_client_VST2.cpp>

#ifndef KWO_VST24_INTERFACE
#error "JUCE's VST2 wrapper was built against another declaration of VST 2.4 than the project's own"
#endif
