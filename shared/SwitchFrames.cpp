/*
 * Frames are chosen by exact comparison, so any value between the named ones shows the middle
 * frame, or noFrame for the LED.
 */
#include "SwitchFrames.h"

namespace kwo::strip
{
int holdSwitchFrame (double value)
{
    if (value == 0.0) return 0;
    if (value == 2.0) return 1;
    return 2;
}

int midAttenFrame (double value)
{
    if (value == 0.0) return 0;
    if (value == 2.0) return 2;
    return 1;
}

int toggleFrame (bool on)
{
    return on ? 1 : 0;
}

int overLedFrame (double state)
{
    if (state == 1.0) return 2;
    if (state == 0.0) return 1;
    if (state == -1.0) return 0;
    return noFrame;
}
} // namespace kwo::strip
