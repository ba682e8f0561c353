/*
 * Small steps of the meter tick that each read and update only the values passed to them, so every
 * editor shares one set of rules for timing, over LEDs and click requests.
 */
#include "MeterTick.h"

#include <juce_core/juce_core.h>

namespace kwo
{
double elapsedBlockFraction (double blockTime, double blockDuration)
{
    const double x = (juce::Time::getMillisecondCounter() * 0.001 - blockTime) / blockDuration;
    return x < 0.0 ? 0.0 : x;
}

float overLedState (double overCount, double& overCounter, bool& latched, double shownLedState)
{
    if (overCount <= overCounter)
    {
        overCounter = 0;
        latched = true;
        return 1.0f;
    }

    if (shownLedState == -1.0)
        latched = false;
    return latched ? 0.0f : -1.0f;
}

bool takeRequest (bool& request)
{
    const bool asked = request;
    request = false;
    return asked;
}

bool takeRequest (bool& leftRequest, bool& rightRequest)
{
    const bool left = takeRequest (leftRequest);
    // The right request sits before the ||, so it is always taken, even when the left one was set.
    return takeRequest (rightRequest) || left;
}

float dimLedSwitchedOff (float ledState)
{
    return ledState == 0.0f ? -1.0f : ledState;
}
} // namespace kwo
