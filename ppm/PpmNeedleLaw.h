#pragma once

namespace tenvar
{
// Angle of a PPM needle in radians, counter-clockwise from the positive x axis, for a linear
// level relative to the calibrated reference (1.0 = TEST, mark 4). 3.75 degrees per decibel,
// held to the stops at 30 and 150 degrees; the same law places the marks of the printed scale.
double needleAngle (double level);
} // namespace tenvar
