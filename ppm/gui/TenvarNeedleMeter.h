#pragma once

#include "NeedleMeter.h"
#include "TenvarArt.h"

namespace tenvar
{
// A PPM needle (ivory, on a logarithmic scale: 1.0 = the reference, TEST), its red hold needle
// and the over LED drawn over both.
class COldVuMeter2 : public kwo::NeedleMeter
{
public:
    COldVuMeter2 (float pivotX, float pivotY, float needleFrom, float needleTo, float holdFrom, float holdTo)
        : COldVuMeter2 (tenvar_art::over_led_png, tenvar_art::over_led_pngSize,
                        pivotX, pivotY, needleFrom, needleTo, holdFrom, holdTo)
    {
    }

    // Levels are kept within 0.16 (also for a level that is no number) and 32; the LED state is
    // truncated to a whole number.
    void setValues (float level, float led, float holdLevel);

    int ledState = -1;

protected:
    COldVuMeter2 (const char* ledPng, int ledPngSize, float pivotX, float pivotY, float needleFrom,
                  float needleTo, float holdFrom, float holdTo);

    double ledLevel() const override { return ledState; }
};
} // namespace tenvar
