/*
 * Draws the panel pieces that the other art files combine. filmStrip stacks frames into one tall
 * image and hands each frame to a callback. brushedPanel computes a metal plate pixel by pixel
 * from the grain hash. The other helpers paint bezels, slots, levers, screws, legends and radial
 * scale marks onto a Graphics the caller supplies. The geometry helpers share one angle
 * convention, counter-clockwise from the positive x axis; juceArcAngle converts it for JUCE arcs,
 * and boxOutside places labels along it.
 */
#include "PanelDrawing.h"

#include "PivotPoint.h"

namespace artgen
{
namespace
{
// A small integer hash giving a value in [-1, 1]: the same on every machine.
float grain (int x, int y, int seed)
{
    // Unsigned 32-bit arithmetic wraps modulo 2^32, so negative x (the rows start at -24) and
    // overflow give the same bits on every machine.
    auto h = (juce::uint32) x * 374761393u + (juce::uint32) y * 668265263u + (juce::uint32) seed * 1442695041u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits, 0 to 65535, map onto -1.0 to 1.0: 0 gives -1 and 65535 gives 1.
    return (float) (h & 0xffff) / 32767.5f - 1.0f;
}
} // namespace

juce::Image filmStrip (juce::Image::PixelFormat format, int width, int frameHeight, int frames,
                       const std::function<void (juce::Graphics&, int frame)>& drawFrame)
{
    juce::Image strip (format, width, frameHeight * frames, true);
    juce::Graphics g (strip);
    for (int frame = 0; frame < frames; ++frame)
    {
        // Restoring the state after each frame keeps the origin absolute, so frame 2 of height 122
        // draws at y 244 without earlier offsets adding up; the clip keeps each frame out of its
        // neighbours.
        const juce::Graphics::ScopedSaveState state (g);
        g.setOrigin ({ 0, frame * frameHeight });
        g.reduceClipRegion (0, 0, width, frameHeight);
        drawFrame (g, frame);
    }
    return strip;
}

juce::Image brushedPanel (int width, int height, int seed)
{
    // The image is not cleared, because the loop below writes every pixel.
    juce::Image image (juce::Image::RGB, width, height, false);
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
    {
        // Rows darken from about 36 at the top towards 28 at the bottom, and each row gets its own
        // offset of up to 1.2.
        const float shade = 36.0f - 8.0f * (float) y / (float) height + 1.2f * grain (0, y, seed + 1);
        float streak = 0.0f;

        // Starting 24 pixels left of the image lets the smoothing settle before x 0: by then the
        // zero it starts from weighs 0.9^24, about 0.08.
        for (int x = -24; x < width; ++x)
        {
            // Long horizontal streaks: white noise smoothed along the row.
            streak = 0.9f * streak + 0.1f * grain (x, y, seed);
            if (x < 0)
                continue;

            // A narrow bevel: the plate's upper and left edges catch the light.
            // clang-format off
            const float bevel = (y == 0 || x == 0) ? 22.0f : (y == height - 1 || x == width - 1) ? -14.0f : 0.0f;
            // clang-format on
            const float v = shade + bevel + 9.0f * streak + 0.8f * grain (x, y, seed + 2);
            // The bevel tests the top and left edges first, so the top-right and bottom-left
            // corners take the light value 22. The sum is rounded and clamped to 0..255, and blue
            // is 3 above the grey, capped at 255.
            const auto level = (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (v));
            pixels.setPixelColour (x, y, juce::Colour (level, level, (juce::uint8) juce::jmin (255, level + 3)));
        }
    }
    return image;
}

void drawLegend (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                 juce::Rectangle<float> area, juce::Justification justification, juce::Colour colour)
{
    g.setFont (font);
    g.setColour (juce::Colours::black.withAlpha (0.7f));
    // The shadow is drawn first and 1 px lower, so the text drawn next covers all of it but its
    // lower edge.
    g.drawText (text, area.translated (0.0f, 1.0f), justification, false);
    g.setColour (colour);
    g.drawText (text, area, justification, false);
}

void drawWindowBezel (juce::Graphics& g, juce::Rectangle<float> window)
{
    // Three pixels of bezel: the strip below the meters stays free for the switches.
    const auto outer = window.expanded (3.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff0b0b0c), outer.getX(), outer.getY(),
                                             juce::Colour (0xff55565a), outer.getX(), outer.getBottom(), false));
    // The outer rim is dark at its top and lighter at its bottom.
    g.fillRoundedRectangle (outer, 4.0f);

    g.setColour (juce::Colour (0xff050505));
    // This fills the window and a 1.5 px rim in near-black, so only 1.5 px of the gradient stays
    // visible around it as the bezel ring.
    g.fillRoundedRectangle (window.expanded (1.5f), 2.0f);

    g.setColour (juce::Colours::white.withAlpha (0.10f));
    // A 1 px line inset by half a pixel lands on whole pixels just inside the outer edge.
    g.drawRoundedRectangle (outer.reduced (0.5f), 3.5f, 1.0f);
}

void drawSlot (juce::Graphics& g, juce::Rectangle<float> slot)
{
    // A corner radius of half the height makes both ends fully round.
    const float corner = slot.getHeight() * 0.5f;
    g.setColour (juce::Colours::white.withAlpha (0.12f));
    // A faint light edge goes one pixel below the slot, and the slot is then drawn over it.
    g.fillRoundedRectangle (slot.translated (0.0f, 1.0f), corner);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff000000), 0.0f, slot.getY(),
                                             juce::Colour (0xff1c1c1f), 0.0f, slot.getBottom(), false));
    g.fillRoundedRectangle (slot, corner);
}

void drawLever (juce::Graphics& g, juce::Point<float> centre, float width, float height)
{
    const auto body = juce::Rectangle<float> (width, height).withCentre (centre);
    const float corner = width * 0.4f;

    juce::Path outline;
    outline.addRoundedRectangle (body, corner);
    juce::DropShadow (juce::Colours::black.withAlpha (0.8f), 3, { 1, 2 }).drawForPath (g, outline);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xfff4f4f6), body.getX(), body.getY(),
                                             juce::Colour (0xff6c6e74), body.getX(), body.getBottom(), false));
    g.fillPath (outline);

    // Grip ridges across the lever, lit from above.
    for (float y = body.getY() + height * 0.3f; y < body.getBottom() - height * 0.2f; y += 2.0f)
    {
        // Ridges run every 2 px from 30% of the height down to 20% above the bottom. A 13 px lever
        // gets them at 3.9, 5.9, 7.9 and 9.9 px below its top. Each ridge is a dark line with a
        // light line just under it.
        g.setColour (juce::Colours::black.withAlpha (0.28f));
        g.fillRect (body.getX() + 1.5f, y, width - 3.0f, 0.8f);
        g.setColour (juce::Colours::white.withAlpha (0.35f));
        g.fillRect (body.getX() + 1.5f, y + 0.8f, width - 3.0f, 0.6f);
    }

    g.setColour (juce::Colour (0xff1e1e22));
    // The outline is stroked last so it covers the ends of the ridges.
    g.strokePath (outline, juce::PathStrokeType (0.8f));
}

void drawScrew (juce::Graphics& g, juce::Point<float> centre, float slotAngle)
{
    constexpr float radius = 3.6f;
    const auto head = juce::Rectangle<float> (2 * radius, 2 * radius).withCentre (centre);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.fillEllipse (head.expanded (0.8f).translated (0.3f, 0.6f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffb8b9bd), head.getX(), head.getY(),
                                             juce::Colour (0xff3e3f43), head.getRight(), head.getBottom(), false));
    g.fillEllipse (head);

    // slotAngle is in radians. The slot reaches 0.85 of the radius on each side of the centre,
    // 6.12 px in all.
    const juce::Point<float> along (std::cos (slotAngle) * radius * 0.85f, std::sin (slotAngle) * radius * 0.85f);
    g.setColour (juce::Colour (0xff141416));
    g.drawLine ({ centre - along, centre + along }, 1.1f);
}

juce::Point<float> fromPivot (juce::Point<float> pivotPixel, double angle, float radius)
{
    // This delegates to kwo::pointFromPivot, which takes the radius before the angle. Callers pass
    // radius 0 to get the centre their arcs use.
    return kwo::pointFromPivot (pivotPixel.x, pivotPixel.y, radius, angle).toFloat();
}

void drawRadialTick (juce::Graphics& g, juce::Point<float> pivotPixel, double angle, float inner, float outer, float thickness)
{
    juce::Path tick;
    tick.startNewSubPath (fromPivot (pivotPixel, angle, inner));
    tick.lineTo (fromPivot (pivotPixel, angle, outer));
    // Butt caps end the tick exactly at the inner and outer radii.
    g.strokePath (tick, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

juce::Rectangle<float> boxOutside (juce::Point<float> point, double angle, float width, float height)
{
    // y is negated because the angles run counter-clockwise while screen y grows downwards.
    const auto dx = (float) std::cos (angle), dy = (float) -std::sin (angle);
    // reach is the box's half-extent along the direction, so its near edge touches the point. At
    // angle 0 a box 20 wide is centred 10 px right of the point; at half pi a box 12 high is
    // centred 6 px above it.
    const float reach = 0.5f * width * std::abs (dx) + 0.5f * height * std::abs (dy);
    return juce::Rectangle<float> (width, height).withCentre ({ point.x + reach * dx, point.y + reach * dy });
}

float juceArcAngle (double angle)
{
    // Angle 0, the positive x axis, becomes half pi, which is three o'clock in JUCE's convention;
    // half pi, straight up, becomes 0.
    return (float) (juce::MathConstants<double>::halfPi - angle);
}
} // namespace artgen
