#pragma once

#include "SwitchFrames.h"

namespace kwo::knob
{
// The knob film strip: 51 frames of 43 x 41 stacked vertically, the pointer turning through 270
// degrees in even steps from half past seven (frame 0) over straight up (frame 25) to half past
// four (frame 50).
constexpr int frameCount = 51;
constexpr int frameWidth = 43;
constexpr int frameHeight = 41;
constexpr int noFrame = strip::noFrame;

// Pointer direction of a frame in radians, counter-clockwise from the positive x axis.
double pointerAngle (int frame);

// Which frame each knob shows for its value; noFrame where the knob draws nothing.
int backlitFrame (double value);              // five positions 0..4
int referenceFrame (double value);            // 0..24 dB below full scale, fine steps allowed
int timeFrame (double value, double maximum); // continuous 0..maximum
int overRefFrame (float proportion);          // four positions, proportion 0..1
int oversFrame (float proportion);            // ten positions, proportion 0..1
} // namespace kwo::knob
