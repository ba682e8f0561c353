// JUCE's wrapper includes this name too; the whole interface is declared in aeffect.h.
#include "aeffect.h"
