#pragma once

#include "LanePair.h"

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

// The same for two samples widened to double, without a branch: x - x is 0 exactly when x is
// finite (infinity and not-a-number give not-a-number).
inline DoublePair meteredInput (DoublePair samples)
{
    return select (samples - samples == DoublePair (0.0), samples, DoublePair (0.0));
}
} // namespace kwo
