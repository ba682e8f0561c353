#pragma once

#include "FilmStripLooks.h"
#include "FineSliders.h"

namespace tenvar
{
// The PPM REFERENCE knob, 0..24 in tenths of a step while Shift is held.
class mySlider1 : public FineAdjustSlider
{
public:
    mySlider1() : FineAdjustSlider (24.0, 0.1) {}
};

// The PPM MID ATTEN switch: its frames are taller than the VU's and repeat the art around it.
class SliderMidAttenLook : public ::SliderMidAttenLook
{
public:
    SliderMidAttenLook (const char* png, int pngSize) : ::SliderMidAttenLook (png, pngSize, kwo::strip::ppmMidAttenSwitch) {}
};
} // namespace tenvar
