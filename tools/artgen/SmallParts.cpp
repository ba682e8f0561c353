/*
 * Draws the over LED and help button strips through filmStrip, one frame per state. Each LED frame
 * is built from one LedLook; the help button's two frames differ only in their colours.
 */
#include "SmallParts.h"

#include "ArtFonts.h"
#include "PanelDrawing.h"
#include "SwitchFrames.h"

namespace artgen
{
namespace
{
// These are the lens colours, from its lit centre to its edge, and the strength of the halo; a
// glow of 0 draws no halo.
struct LedLook
{
    juce::Colour centre, edge;
    float glow;
};

void drawLed (juce::Graphics& g, const LedLook& look)
{
    // The centre is fixed at the middle of a 20 x 20 frame.
    const juce::Point<float> centre (10.0f, 10.0f);
    const auto circle = [centre] (float r) { return juce::Rectangle<float> (2 * r, 2 * r).withCentre (centre); };

    // Layers go back to front: a grey bevel ring of radius 9.3, a black hole of 7.3, an optional
    // halo, the lens of 6.6 and a highlight up and to the left.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff8a8b90), 3, 3, juce::Colour (0xff16161a), 17, 17, false));
    g.fillEllipse (circle (9.3f));
    g.setColour (juce::Colour (0xff050505));
    g.fillEllipse (circle (7.3f));

    if (look.glow > 0.0f)
    {
        // The radial gradient fades to transparent at radius 10, so the halo reaches the edges of
        // the frame.
        g.setGradientFill (juce::ColourGradient (look.centre.withAlpha (look.glow), centre.x, centre.y,
                                                 look.centre.withAlpha (0.0f), centre.x + 10.0f, centre.y, true));
        g.fillEllipse (circle (10.0f));
    }

    g.setGradientFill (juce::ColourGradient (look.centre, centre.x - 1.0f, centre.y - 1.0f,
                                             look.edge, centre.x + 6.5f, centre.y + 6.5f, true));
    g.fillEllipse (circle (6.6f));

    g.setColour (juce::Colours::white.withAlpha (0.45f));
    g.fillEllipse (juce::Rectangle<float> (4.0f, 2.6f).withCentre ({ centre.x - 2.2f, centre.y - 3.3f }));
}
} // namespace

juce::Image overLedStrip()
{
    // The array is indexed by frame, so it must hold as many entries as the strip's frame count of
    // 3.
    static const LedLook looks[] = {
        { juce::Colour (0xff4a0f0c), juce::Colour (0xff1a0504), 0.0f },  // off
        { juce::Colour (0xffb0261a), juce::Colour (0xff4e0c08), 0.0f },  // dim: a latched over
        { juce::Colour (0xffffb08c), juce::Colour (0xffe0281a), 0.55f }, // bright: an over now
    };

    return filmStrip (juce::Image::ARGB, kwo::strip::overLed.width, kwo::strip::overLed.height, 3, [] (juce::Graphics& g, int frame) { drawLed (g, looks[frame]); });
}

juce::Image helpStrip()
{
    return filmStrip (juce::Image::ARGB, kwo::strip::helpButton.width, kwo::strip::helpButton.height, 2, [] (juce::Graphics& g, int frame) {
        // Frame 0 is unlit and frame 1 is lit.
        const bool lit = frame == 1;
        const auto area = juce::Rectangle<float> (0.5f, 0.5f, 10.0f, 10.0f);
        g.setColour (lit ? juce::Colour (0xff4a4b50) : juce::Colour (0xff1e1e21));
        g.fillEllipse (area);
        g.setColour (lit ? juce::Colour (0xffd8d8dc) : juce::Colour (0xff626268));
        g.drawEllipse (area.reduced (0.4f), 0.8f);
        g.setColour (lit ? juce::Colours::white : juce::Colour (0xff9a9aa0));
        g.setFont (ArtFonts::get().bold (9.5f));
        g.drawText ("?", area.translated (0.0f, 0.3f), juce::Justification::centred, false);
    });
}
} // namespace artgen
