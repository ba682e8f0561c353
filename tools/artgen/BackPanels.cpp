/*
 * Draws the backs of the VU and PPM products, the plain back and the PPM mid-attenuation switch
 * strip. Each panel starts from a brushed plate with fixed dimensions. Knob scales go at fixed
 * positions, with marks built from the knob frame mappings, and switch titles and corner screws go
 * on top. ppmMidAttenStrip renders ppmBack whole and clips the switch area, so the switch frames
 * carry exactly the panel pixels beneath them.
 */
#include "BackPanels.h"

#include "ArtFonts.h"
#include "KnobFrames.h"
#include "KnobScale.h"
#include "PanelDrawing.h"

namespace artgen
{
namespace
{
using Marks = std::vector<KnobMark>;

// Panel coordinates of the switch. Both the panel drawing and the clip for the strip read this
// value, which keeps them aligned.
const juce::Rectangle<int> ppmMidAttenBounds { 200, 34, 70, 67 };
constexpr float ppmMidAttenLeverX[] = { 15.0f, 35.0f, 55.0f }; // M0, M3, M6, in the switch's own coordinates
// The lever and the slot share this height, so the lever sits in the slot.
constexpr float ppmMidAttenLeverY = 32.5f;

Marks referenceMarks()
{
    Marks marks;
    // Seven marks from -24 to 0 dB in 4 dB steps. The frame argument is shifted by 24, so -24 dB
    // maps to referenceFrame (0) and 0 dB to referenceFrame (24).
    for (int db = -24; db <= 0; db += 4)
        marks.push_back ({ kwo::knob::referenceFrame (db + 24), juce::String (db) });
    return marks;
}

// Legends at the even positions of a 0..20 time knob.
Marks evenTimeMarks (const juce::StringArray& texts)
{
    Marks marks;
    // Text i goes at time position 2i, so the eleven hold texts land on 0, 2, ..., 20.
    for (int i = 0; i < texts.size(); ++i)
        marks.push_back ({ kwo::knob::timeFrame (2 * i, 20), texts[i] });
    return marks;
}

Marks holdMarks()
{
    return evenTimeMarks ({ "0.1", "0.15", "0.25", "0.37", "0.65", "1", "1.5", "2.8", "4", "7", "10" });
}

Marks overRefMarks (const juce::String& lowest)
{
    const juce::StringArray texts { lowest, "-3dBFS", "-1dBFS", "0dBFS" };
    Marks marks;
    // Four evenly spaced positions of the normalised range: 0, 1/3, 2/3 and 1. The lowest legend
    // is passed in because it differs between the VU and PPM backs.
    for (int k = 0; k < 4; ++k)
        marks.push_back ({ kwo::knob::overRefFrame ((float) (k / 3.0)), texts[k] });
    return marks;
}

Marks oversMarks()
{
    Marks marks;
    // Counts 1 to 10 at positions k/9, so 1 sits at 0 and 10 at 1.
    for (int k = 0; k < 10; ++k)
        marks.push_back ({ kwo::knob::oversFrame ((float) (k / 9.0)), juce::String (k + 1) });
    return marks;
}

juce::Rectangle<int> knobAt (int x, int y)
{
    // The bounds of one knob frame at the given top-left; drawKnobScale centres its ticks on the
    // middle pixel of this rectangle.
    return { x, y, kwo::knob::frameWidth, kwo::knob::frameHeight };
}

void drawCornerScrews (juce::Graphics& g, float width, float height)
{
    drawScrew (g, { 7.0f, 7.0f }, 0.6f);
    drawScrew (g, { width - 7.0f, 7.0f }, 2.1f);
    drawScrew (g, { 7.0f, height - 7.0f }, 1.2f);
    drawScrew (g, { width - 7.0f, height - 7.0f }, 0.2f);
}

void drawSwitchTitle (juce::Graphics& g, const juce::String& title, juce::Rectangle<int> switchBounds, float y)
{
    // The title box is the switch's width widened by 10 px on each side and is 11 px tall, so a
    // title wider than the switch still centres over it.
    drawLegend (g, title, ArtFonts::get().bold (9.0f), switchBounds.toFloat().withY (y).withHeight (11.0f).expanded (10.0f, 0.0f),
                juce::Justification::centred);
}
} // namespace

juce::Image vuBack()
{
    auto image = brushedPanel (540, 167, 21);
    juce::Graphics g (image);

    drawKnobScale (g, knobAt (24, 34), "REFERENCE", referenceMarks());

    Marks integration;
    const juce::StringArray integrationTexts { "75", "150", "300", "600", "1k2" };
    // Five legends at time positions 2, 6, 10, 14 and 18 of the 0..20 range; for example, "600"
    // lands at 14.
    for (int i = 0; i < integrationTexts.size(); ++i)
        integration.push_back ({ kwo::knob::timeFrame (2 + 4 * i, 20), integrationTexts[i] });
    drawKnobScale (g, knobAt (105, 33), "INTEGRATION", integration);

    Marks backlit;
    // clang-format off
    for (int position = 0; position <= 4; ++position)
        backlit.push_back ({ kwo::knob::backlitFrame (position), position == 0 ? "WARM" : position == 4 ? "COLD" : "" });
    // clang-format on
    drawKnobScale (g, knobAt (195, 33), "BACKLIT", backlit);

    drawKnobScale (g, knobAt (434, 33), "LED REF", overRefMarks ("+8VU"));
    drawKnobScale (g, knobAt (64, 108), "HOLD", holdMarks());
    drawKnobScale (g, knobAt (475, 109), "OVERs", oversMarks());
    // Only the titles are drawn here, at y 113, which is 12 px above the switch areas that start
    // at 125.
    drawSwitchTitle (g, "VU TYPE", { 140, 125, 65, 41 }, 113.0f);
    drawSwitchTitle (g, "MID ATTEN", { 215, 125, 70, 41 }, 113.0f);
    drawCornerScrews (g, 540.0f, 167.0f);
    return image;
}

juce::Image ppmBack()
{
    auto image = brushedPanel (540, 167, 22);
    juce::Graphics g (image);

    drawKnobScale (g, knobAt (24, 34), "REFERENCE", referenceMarks());
    drawKnobScale (g, knobAt (136, 33), "INTEGRATION",
                   evenTimeMarks ({ "0", "0.5", "1.5", "3.2", "5.5", "10", "14", "25", "40", "70", "100" }));
    drawKnobScale (g, knobAt (418, 33), "LED REF", overRefMarks ("+8.15 dBu"));
    drawKnobScale (g, knobAt (80, 109), "HOLD", holdMarks());
    // FALL-BACK reuses the hold legends and positions.
    drawKnobScale (g, knobAt (192, 109), "FALL-BACK", holdMarks());
    drawKnobScale (g, knobAt (475, 109), "OVERs", oversMarks());

    // The mid attenuation switch: title, position legends and slot belong to the panel; the
    // switch's frames repeat them under the lever.
    const auto origin = ppmMidAttenBounds.getPosition().toFloat();
    // The title sits 2 px below the top of the switch area.
    drawSwitchTitle (g, "MID ATTEN", ppmMidAttenBounds, origin.y + 2.0f);
    const juce::StringArray positions { "M0", "M3", "M6" };
    // Each position legend is centred 19 px down, above its lever x, and converted to panel
    // coordinates through origin.
    for (int i = 0; i < positions.size(); ++i)
        drawLegend (g, positions[i], ArtFonts::get().bold (9.5f),
                    juce::Rectangle<float> (22.0f, 12.0f).withCentre (origin + juce::Point<float> (ppmMidAttenLeverX[i], 19.0f)),
                    juce::Justification::centred);
    // The slot is centred on the middle lever x of 35 and is 54 px wide, so it spans 8 to 62 and
    // covers all three lever positions from 15 to 55.
    drawSlot (g, juce::Rectangle<float> (54.0f, 9.0f).withCentre (origin + juce::Point<float> (35.0f, ppmMidAttenLeverY)));

    drawCornerScrews (g, 540.0f, 167.0f);
    return image;
}

juce::Image plainBack()
{
    auto image = brushedPanel (274, 167, 23);
    juce::Graphics g (image);
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    // The two outlines are one pixel apart, dark above and faint light below, so the edge reads as
    // engraved.
    g.drawRoundedRectangle (juce::Rectangle<float> (16.0f, 16.0f, 242.0f, 135.0f), 6.0f, 1.0f);
    g.setColour (juce::Colours::white.withAlpha (0.07f));
    g.drawRoundedRectangle (juce::Rectangle<float> (16.0f, 17.0f, 242.0f, 135.0f), 6.0f, 1.0f);
    drawCornerScrews (g, 274.0f, 167.0f);
    return image;
}

juce::Image ppmMidAttenStrip()
{
    // Draws the entire PPM back again and keeps only the switch area, so the frames match the
    // panel pixel for pixel.
    const auto back = ppmBack().getClippedImage (ppmMidAttenBounds);
    return filmStrip (juce::Image::RGB, ppmMidAttenBounds.getWidth(), ppmMidAttenBounds.getHeight(), 3,
                      [&back] (juce::Graphics& g, int frame) {
                          g.drawImageAt (back, 0, 0);
                          // Frames 0, 1 and 2 put the lever at x 15, 35 and 55, the M0, M3 and M6
                          // positions whose legends the panel prints.
                          drawLever (g, { ppmMidAttenLeverX[frame], ppmMidAttenLeverY }, 10.0f, 15.0f);
                      });
}
} // namespace artgen
