/*
 * Draws one needle meter and repaints only what moved. The editor's tick sets needleValue,
 * holdValue and showHold, then calls repaintChanged. That marks the band areas between the
 * previous and current levels and the LED area, then stores the current levels as the previous
 * ones. paint rebuilds both needle paths from the levels and strokes the needle, and the hold
 * needle when it is shown. It also draws the LED frame that the subclass's ledLevel picks, under
 * or over the needles as the style says.
 */
#include "NeedleMeter.h"

#include "PanelArt.h"
#include "PivotPoint.h"
#include "SwitchFrames.h"

namespace kwo
{
juce::Rectangle<int> NeedleBands::between (float previous, float current) const
{
    // Example: 0.3 to 0.8 crosses the 0.5 boundary, fits none of the three same-band cases and
    // repaints the wide area.
    if (previous < 0.5f && current < 0.5f)
        return low;
    if (previous >= 1.1 && current >= 1.1)
        return high;
    if (previous >= 0.5f && current >= 0.5f && previous < 1.1 && current < 1.1)
        return middle;
    return wide;
}

NeedleMeter::NeedleMeter (const NeedleMeterStyle& s, const char* ledPng, int ledPngSize, float cx, float cy,
                          float nInner, float nOuter, float hInner, float hOuter, float restLevel)
    : ledImage (decodeArt (ledPng, ledPngSize)),
      needleInner (nInner), needleOuter (nOuter),
      holdInner (hInner), holdOuter (hOuter),
      centreX (cx), centreY (cy),
      needleValue (restLevel), holdValue (restLevel),
      prevValue (restLevel), prevHold (restLevel),
      style (s)
{
}

void NeedleMeter::repaintChanged()
{
    repaint (style.needleBands.between (prevValue, needleValue));
    repaint (style.ledArea);
    // A hold needle switched off since the last repaint must be wiped where it stood.
    if (showHold || holdShown)
        repaint (style.holdBands.between (prevHold, holdValue));

    // These become the previous levels only after the areas are marked, so the next call covers
    // the span from where the needles are drawn now.
    prevValue = needleValue;
    prevHold = holdValue;
    holdShown = showHold;
}

void NeedleMeter::buildNeedle (juce::Path& path, float level, float inner, float outer) const
{
    const double angle = style.needleAngle (level);
    const auto from = pointFromPivot (centreX, centreY, inner, angle).toFloat();
    const auto to = pointFromPivot (centreX, centreY, outer, angle).toFloat();
    path.clear();
    path.startNewSubPath (from);
    path.lineTo (to);
    path.closeSubPath();
}

void NeedleMeter::drawLed (juce::Graphics& g) const
{
    const int frame = strip::overLedFrame (ledLevel());
    if (frame == strip::noFrame)
        return;

    const auto& area = style.ledArea;
    g.drawImage (ledImage, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                 0, frame * strip::overLed.height, strip::overLed.width, strip::overLed.height, false);
}

void NeedleMeter::paint (juce::Graphics& g)
{
    g.setOpacity (1.0f);
    buildNeedle (needlePath, needleValue, needleInner, needleOuter);
    buildNeedle (holdPath, holdValue, holdInner, holdOuter);

    if (! style.ledOverNeedles)
        drawLed (g);

    const juce::PathStrokeType::JointStyle mitered = juce::PathStrokeType::mitered;
    g.setColour (style.needleColour);
    // Butt caps end the stroke exactly at the inner and outer radii.
    g.strokePath (needlePath, juce::PathStrokeType (2.4f, mitered, juce::PathStrokeType::butt));
    if (showHold)
    {
        g.setColour (style.holdColour);
        g.strokePath (holdPath, juce::PathStrokeType (2.8f, mitered, juce::PathStrokeType::butt));
    }

    if (style.ledOverNeedles)
        drawLed (g);
}

void NeedleMeter::mouseDown (const juce::MouseEvent&)
{
    resetRequest = true;
    clearOverRequest = true;
}
} // namespace kwo
