/*
 * Maps a level relative to the reference onto the needle's angle by the printed scale's law.
 */
#include "PpmNeedleLaw.h"

#include <algorithm>
#include <cmath>

namespace tenvar
{
double needleAngle (double level)
{
    constexpr double pi = 3.141592653589793;
    // At level 1.0 the 24.08 dB of 16 gives pi − 24.08·pi/48, about 89.7 degrees.
    const double angle = pi - 20.0 * std::log10 (16.0 * level) * pi / 48.0;
    return std::clamp (angle, 0.5235987755982988, 2.6179938779914944);
}
} // namespace tenvar
