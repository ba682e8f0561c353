#include "MarlisNeedleMeter.h"

#include "VuNeedleLaw.h"

namespace marlis
{
namespace
{
// The high band reaches two columns further than the needle at its right stop covers (up to
// x 230.6 with the hold needle's width), so no part of a needle there lies at or past its edge.
const kwo::NeedleBands bands { { 20, 20, 120, 96 }, { 130, 20, 102, 96 }, { 70, 20, 110, 96 }, { 20, 20, 220, 96 } };

const kwo::NeedleMeterStyle vuStyle {
    needleAngle,
    juce::Colours::black,
    juce::Colour (220, 0, 0),
    { 181, 90, 20, 20 },
    false, // the needles pass over the LED
    bands,
    bands,
};

constexpr float restLevel = 0.05f;
} // namespace

COldVuMeter2::COldVuMeter2 (const char* ledPng, int ledPngSize, float pivotX, float pivotY, float needleFrom,
                            float needleTo, float holdFrom, float holdTo)
    : kwo::NeedleMeter (vuStyle, ledPng, ledPngSize, pivotX, pivotY, needleFrom, needleTo, holdFrom, holdTo, restLevel)
{
}

float COldVuMeter2::storedLevel (float level)
{
    if (! (level >= -0.05f))
        return -0.05f;
    return level > 3.0f ? 3.0f : level;
}

void COldVuMeter2::setValues (float level, float holdLevel, float holdMode, float led)
{
    needleValue = storedLevel (level);
    holdValue = storedLevel (holdLevel);
    showHold = holdMode >= 1.0f;
    ledState = led;
}
} // namespace marlis
