#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kwo
{
// The repaint areas of a needle, by where its last and current level lie: both low (below
// 0.5), both high (1.1 and up), both between, or anything else.
struct NeedleBands
{
    juce::Rectangle<int> low, high, middle, wide;

    juce::Rectangle<int> between (float previous, float current) const;
};

// What tells one product's needle meter from another's.
struct NeedleMeterStyle
{
    double (*needleAngle) (double level); // radians, counter-clockwise from the positive x axis
    juce::Colour needleColour, holdColour;
    juce::Rectangle<int> ledArea;
    bool ledOverNeedles;
    NeedleBands needleBands, holdBands;
};

// A needle, a hold needle and an over LED drawn over the face that the panel behind paints.
// The editor's tick sets the levels; the meter repaints only what the needles may have crossed.
// A click only raises requests that the editor's next tick acts on.
class NeedleMeter : public juce::Component
{
public:
    void repaintChanged();
    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;

    bool showHold = false;
    bool resetRequest = false;
    bool clearOverRequest = false;
    const juce::Image ledImage;
    const float needleInner, needleOuter;
    const float holdInner, holdOuter;
    const float centreX, centreY;
    float needleValue, holdValue;
    float prevValue, prevHold;
    juce::Path needlePath, holdPath;

protected:
    NeedleMeter (const NeedleMeterStyle& style, const char* ledPng, int ledPngSize, float centreX, float centreY,
                 float needleInner, float needleOuter, float holdInner, float holdOuter, float restLevel);

    // The over LED's state: -1 off, 0 dim, 1 bright; anything else shows no LED.
    virtual double ledLevel() const = 0;

private:
    void buildNeedle (juce::Path& path, float level, float inner, float outer) const;
    void drawLed (juce::Graphics& g) const;

    const NeedleMeterStyle& style;
    bool holdShown = false; // showHold at the last repaintChanged
};
} // namespace kwo
