#include "VuNeedleLaw.h"

#include <algorithm>
#include <cmath>

namespace marlis
{
double needleAngle (double level)
{
    const double v = std::clamp (level, (double) -0.05f, 1.5);
    // Linear below zero so that the rest position lies just left of the scale's start.
    const double t = v > 0.0 ? std::pow (v / 1.44, 1.2) : v / 1.44;
    return 2.3823744289722595 - 1.5882496193148399 * t;
}
} // namespace marlis
