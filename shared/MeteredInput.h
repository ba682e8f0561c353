#pragma once

#include <cmath>

namespace kwo
{
// An input sample as the meters take it: one that is no finite number (a host's glitch) is
// metered as silence, so that it cannot leave the filters and levels not-a-number for good.
// The audio itself passes as it came.
inline float meteredInput (float sample)
{
    return std::isfinite (sample) ? sample : 0.0f;
}
} // namespace kwo
