/*
 * Tracks poll ownership through a flag the module's editors share: construction claims the flag if
 * it is free, and only the owner's destructor releases it.
 */
#include "SettingsPoll.h"

namespace kwo
{
SettingsPoll::SettingsPoll (bool& taken) : pollTaken (taken)
{
    takeOverIfFree();
}

SettingsPoll::~SettingsPoll()
{
    if (pollOwner)
        pollTaken = false;
}

bool SettingsPoll::rereadsThisTick() const
{
    return pollOwner && pollCount >= period;
}

void SettingsPoll::takeOverIfFree()
{
    if (pollTaken)
        return;
    pollCount = 0;
    pollTaken = true;
    pollOwner = true;
}
} // namespace kwo
