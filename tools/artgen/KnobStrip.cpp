#include "KnobStrip.h"

#include "KnobFrames.h"
#include "PanelDrawing.h"

namespace artgen
{
namespace
{
constexpr float skirtRadius = 16.5f;
constexpr float capRadius = 12.0f;

void drawKnob (juce::Graphics& g, int frame)
{
    // The middle pixel of the frame is the pivot, as for the labels around a knob on the panel.
    const juce::Point<float> pivot (kwo::knob::frameWidth / 2, kwo::knob::frameHeight / 2);
    const auto centre = fromPivot (pivot, 0.0, 0.0f);
    const double angle = kwo::knob::pointerAngle (frame);
    const auto circle = [centre] (float r) { return juce::Rectangle<float> (2 * r, 2 * r).withCentre (centre); };

    juce::Path skirt;
    skirt.addEllipse (circle (skirtRadius));
    juce::DropShadow (juce::Colours::black.withAlpha (0.85f), 4, { 1, 2 }).drawForPath (g, skirt);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff56565a), centre.x - 10, centre.y - 12,
                                             juce::Colour (0xff0c0c0d), centre.x + 10, centre.y + 14, false));
    g.fillPath (skirt);

    // Knurling turns with the knob.
    for (int i = 0; i < 36; ++i)
    {
        const double a = angle + i * juce::MathConstants<double>::twoPi / 36.0;
        g.setColour (juce::Colours::black.withAlpha (0.55f));
        drawRadialTick (g, pivot, a, capRadius + 1.2f, skirtRadius - 0.3f, 0.7f);
    }
    g.setColour (juce::Colours::white.withAlpha (0.18f));
    g.drawEllipse (circle (skirtRadius - 0.4f), 0.8f);

    // Cream cap, lit from the upper left.
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillEllipse (circle (capRadius + 0.9f).translated (0.3f, 0.8f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xfffffbef), centre.x - 5, centre.y - 6,
                                             juce::Colour (0xffc9b996), centre.x + 8, centre.y + 10, true));
    g.fillEllipse (circle (capRadius));
    g.setColour (juce::Colour (0xff8a7c62).withAlpha (0.7f));
    g.drawEllipse (circle (capRadius - 0.3f), 0.7f);

    // Pointer on the cap and a cream index on the skirt, in line with it.
    g.setColour (juce::Colour (0xff1d1a17));
    drawRadialTick (g, pivot, angle, 2.0f, capRadius - 0.8f, 2.3f);
    g.setColour (juce::Colour (0xfff1e8d2));
    drawRadialTick (g, pivot, angle, capRadius + 1.6f, skirtRadius - 0.6f, 1.6f);
}
} // namespace

juce::Image knobStrip()
{
    using namespace kwo::knob;
    return filmStrip (juce::Image::ARGB, frameWidth, frameHeight, frameCount, drawKnob);
}
} // namespace artgen
