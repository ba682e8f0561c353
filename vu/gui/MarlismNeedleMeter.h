#pragma once

#include "MarlisNeedleMeter.h"
#include "MarlismArt.h"

namespace marlism
{
// The one-needle product's VU meter: the stereo meter, told the raw hold parameter (0..1)
// instead of the hold mode.
class COldVuMeter2 : public marlis::COldVuMeter2
{
public:
    COldVuMeter2 (float pivotX, float pivotY, float needleFrom, float needleTo, float holdFrom, float holdTo)
        : marlis::COldVuMeter2 (marlism_art::over_led_png, marlism_art::over_led_pngSize,
                                pivotX, pivotY, needleFrom, needleTo, holdFrom, holdTo)
    {
    }

    // The hold needle shows for a hold parameter that steps to Infinity or On (0.25 and up).
    void setValues (float level, float holdLevel, float holdParameter, float led);
};
} // namespace marlism
