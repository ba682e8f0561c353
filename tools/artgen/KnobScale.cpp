/*
 * Draws the scale printed around a knob on a panel: a tick for each mark, a legend beyond it and a
 * bold title above. Each tick sits at the angle that pointerAngle gives for the mark's frame, the
 * same mapping the knob strip turns its pointer by. As a result, a tick lines up with the pointer
 * whenever the knob shows that frame.
 */
#include "KnobScale.h"

#include "ArtFonts.h"
#include "KnobFrames.h"
#include "PanelDrawing.h"

namespace artgen
{
void drawKnobScale (juce::Graphics& g, juce::Rectangle<int> knobBounds, const juce::String& title,
                    const std::vector<KnobMark>& marks)
{
    // The knob strip turns about its middle pixel.
    const auto pivot = (knobBounds.getPosition() + juce::Point<int> (kwo::knob::frameWidth / 2, kwo::knob::frameHeight / 2)).toFloat();
    // The centre of the knob, as fromPivot returns it with no angle or radius; the title is placed
    // relative to this point.
    const auto centre = fromPivot (pivot, 0.0, 0.0f);
    const auto font = ArtFonts::get().regular (8.0f);

    for (const auto& mark : marks)
    {
        const double angle = kwo::knob::pointerAngle (mark.frame);
        g.setColour (colours::label.withAlpha (0.85f));
        drawRadialTick (g, pivot, angle, knobScale::tickInner, knobScale::tickOuter, 1.1f);
        if (mark.text.isNotEmpty())
        {
            // The legend box starts from the point at legendRadius along the angle. Its width is
            // the text width plus 1 px and its height is 9 px, and boxOutside places it from that
            // point.
            const auto box = boxOutside (fromPivot (pivot, angle, knobScale::legendRadius), angle, font.getStringWidthFloat (mark.text) + 1.0f, 9.0f);
            drawLegend (g, mark.text, font, box, juce::Justification::centred);
        }
    }
    // The title box is 90 px wide, centred horizontally on the knob, with its top 44.5 px above
    // the centre.
    drawLegend (g, title, ArtFonts::get().bold (9.0f), { centre.x - 45.0f, centre.y - 44.5f, 90.0f, 11.0f },
                juce::Justification::centred);
}
} // namespace artgen
