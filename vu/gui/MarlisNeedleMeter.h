#pragma once

#include "MarlisArt.h"
#include "NeedleMeter.h"

namespace marlis
{
// A VU needle (black, 1.0 = 0 VU), its red hold needle and the over LED under them.
class COldVuMeter2 : public kwo::NeedleMeter
{
public:
    COldVuMeter2 (float pivotX, float pivotY, float needleFrom, float needleTo, float holdFrom, float holdTo)
        : COldVuMeter2 (marlis_art::over_led_png, marlis_art::over_led_pngSize,
                        pivotX, pivotY, needleFrom, needleTo, holdFrom, holdTo)
    {
    }

    // Levels are kept within -0.05 (rest; also for a level that is no number) and 3; the hold
    // needle shows in the hold modes Infinity (1) and On (2).
    void setValues (float level, float holdLevel, float holdMode, float led);

    float ledState = 0.0f;

protected:
    COldVuMeter2 (const char* ledPng, int ledPngSize, float pivotX, float pivotY, float needleFrom,
                  float needleTo, float holdFrom, float holdTo);

    double ledLevel() const override { return ledState; }

    static float storedLevel (float level);
};
} // namespace marlis
