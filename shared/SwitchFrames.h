#pragma once

namespace kwo::strip
{
// The film strips of the switches, buttons and the over LED: frames stacked vertically, frame n
// starting at row n x frame height. The sizes are the ones the looks copy.
struct FrameSize
{
    int width, height;
};

// The hold switch strip is 86 pixels wide; its look copies 87 and the image clips the rest.
constexpr FrameSize holdSwitch { 87, 24 };
constexpr FrameSize lrmsSwitch { 87, 24 };
constexpr FrameSize vuTypeSwitch { 65, 41 };
constexpr FrameSize vuMidAttenSwitch { 70, 41 };
constexpr FrameSize ppmMidAttenSwitch { 70, 67 };
constexpr FrameSize helpButton { 11, 11 };
constexpr FrameSize overLed { 20, 20 };

constexpr int noFrame = -1;

// Which frame each control shows for its state.
int holdSwitchFrame (double value); // exactly 0: lever left (OFF); exactly 2: right (HOLD); else centre
int midAttenFrame (double value);   // exactly 0: M0; exactly 2: M6; else M3
int toggleFrame (bool on);          // two-position switches and the help button's highlight
int overLedFrame (double state);    // -1 off, 0 dim, 1 bright; noFrame for anything else
} // namespace kwo::strip
