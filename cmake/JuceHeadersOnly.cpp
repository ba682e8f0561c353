// The precompiled JUCE headers need a source file of their own to be built from.
