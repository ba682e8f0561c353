#pragma once

namespace marlis
{
// Angle of a VU needle in radians, counter-clockwise from the positive x axis, for a linear level
// (1.0 = 0 VU). Levels are held to the needle's stops, -0.05 (rest, a little left of the zero
// mark) and 1.5; the same law places the marks of the printed scale.
double needleAngle (double level);
} // namespace marlis
