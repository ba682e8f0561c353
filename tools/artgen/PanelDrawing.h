#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace artgen
{
namespace colours
{
const juce::Colour label { 0xffe4e0d6 };    // printed legends on the dark panel
const juce::Colour labelDim { 0xff8e8b85 }; // legends of positions not selected
const juce::Colour accent { 0xffffc870 };   // the selected position of a lever switch
} // namespace colours

// A film strip: frames of width x frameHeight stacked top to bottom, each drawn with its own
// origin and clipped to itself.
juce::Image filmStrip (juce::Image::PixelFormat format, int width, int frameHeight, int frames,
                       const std::function<void (juce::Graphics&, int frame)>& drawFrame);

// A dark, finely brushed metal plate. The grain comes from a fixed hash of the pixel position,
// so every run gives the same pixels.
juce::Image brushedPanel (int width, int height, int seed);

// Light legend text with a faint shadow below it, as printed on a panel.
void drawLegend (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                 juce::Rectangle<float> area, juce::Justification justification,
                 juce::Colour colour = colours::label);

// The sunken frame around a meter window: the window itself is left for the face.
void drawWindowBezel (juce::Graphics& g, juce::Rectangle<float> window);

// A recessed slot in which a lever slides.
void drawSlot (juce::Graphics& g, juce::Rectangle<float> slot);

// The chrome lever of a slide switch, centred on a point.
void drawLever (juce::Graphics& g, juce::Point<float> centre, float width, float height);

// A countersunk slotted screw head.
void drawScrew (juce::Graphics& g, juce::Point<float> centre, float slotAngle);

// The point at a radius along an angle from a pivot pixel (as the needles are drawn).
juce::Point<float> fromPivot (juce::Point<float> pivotPixel, double angle, float radius);

// A tick along the ray from a pivot pixel, between two radii.
void drawRadialTick (juce::Graphics& g, juce::Point<float> pivotPixel, double angle, float inner, float outer, float thickness);

// A text box of the given size that lies just outside a point, away from the pivot along angle.
juce::Rectangle<float> boxOutside (juce::Point<float> point, double angle, float width, float height);

// Angles of the meters and knobs run counter-clockwise from the positive x axis; JUCE's arcs run
// clockwise from straight up.
float juceArcAngle (double angle);
} // namespace artgen
