#include "TenvarNeedleMeter.h"

#include "PpmNeedleLaw.h"

namespace tenvar
{
namespace
{
// The needle's high band is as wide as the hold needle's: at its stop the needle reaches to
// x 232.9 in the right meter, and no part of it may lie at or past a band's edge.
const kwo::NeedleMeterStyle ppmStyle {
    needleAngle,
    juce::Colour (229, 218, 202),
    juce::Colour (255, 0, 0),
    { 210, 14, 20, 20 },
    true, // the LED lies over the needles
    { { 20, 28, 120, 87 }, { 120, 28, 115, 87 }, { 70, 28, 110, 87 }, { 18, 28, 217, 87 } },
    { { 20, 28, 120, 87 }, { 120, 28, 115, 87 }, { 70, 28, 110, 87 }, { 18, 28, 217, 87 } },
};

constexpr float restLevel = 0.19f;
constexpr float lowest = 0.16f, highest = 32.0f;
constexpr int noLed = 2;

float storedLevel (float level)
{
    if (! (level >= lowest))
        return lowest;
    return level > highest ? highest : level;
}

// Truncated toward zero; a state no int holds (or no number) shows no LED instead of being
// undefined.
int truncatedLedState (float led)
{
    return led > -1.0e9f && led < 1.0e9f ? (int) led : noLed;
}
} // namespace

COldVuMeter2::COldVuMeter2 (const char* ledPng, int ledPngSize, float pivotX, float pivotY, float needleFrom,
                            float needleTo, float holdFrom, float holdTo)
    : kwo::NeedleMeter (ppmStyle, ledPng, ledPngSize, pivotX, pivotY, needleFrom, needleTo, holdFrom, holdTo, restLevel)
{
}

void COldVuMeter2::setValues (float level, float led, float holdLevel)
{
    ledState = truncatedLedState (led);
    holdValue = storedLevel (holdLevel);
    needleValue = storedLevel (level);
}
} // namespace tenvar
