/*
 * Paints the amber VU faces. drawVuFace layers a backlight in one tint, the scale and the shading,
 * and vuFaceStrip runs it once per tint into an opaque film strip. Every scale position comes from
 * a dB value, or a fraction of the 0 VU level, through marlis::needleAngle around the fixed vuFace
 * pivot.
 */
#include "ArtFonts.h"
#include "MeterFaces.h"
#include "PanelDrawing.h"
#include "VuNeedleLaw.h"

namespace artgen
{
namespace
{
const juce::Colour scaleBlack { 0xff141210 };
const juce::Colour scaleRed { 0xffc8161a };

double angleOfDb (double db)
{
    // The dB value becomes a linear ratio first: 0 dB gives 1, +3 dB about 1.41 and -20 dB 0.1.
    return marlis::needleAngle (std::pow (10.0, db / 20.0));
}

juce::Path arc (double fromAngle, double toAngle, float radius)
{
    // Radius 0 gives the centre on which the arc is drawn.
    const auto centre = fromPivot (vuFace::pivot, 0.0, 0.0f);
    juce::Path path;
    path.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, juceArcAngle (fromAngle), juceArcAngle (toAngle), true);
    return path;
}

juce::Rectangle<float> numeralBox (double angle, const juce::String& text, const juce::Font& font)
{
    // The box is the text's width plus 2 px, centred on the numeral radius, so each label stays
    // centred on its tick's ray whatever its width.
    return juce::Rectangle<float> (font.getStringWidthFloat (text) + 2.0f, font.getHeight())
        .withCentre (fromPivot (vuFace::pivot, angle, vuFace::numeralRadius));
}

void drawBacklight (juce::Graphics& g, int tint)
{
    static const juce::Colour tints[vuFace::tints] = {
        juce::Colour (0xfff6a838), juce::Colour (0xfff8c064), juce::Colour (0xfff7d596),
        juce::Colour (0xfff3e3c0), juce::Colour (0xffeceee4)
    };
    // tint must lie between 0 and 4. Frame 0 is the deepest amber and frame 4 the palest.
    const auto base = tints[tint];

    g.setGradientFill (juce::ColourGradient (base.brighter (0.12f), 125.0f, 150.0f,
                                             base.darker (0.28f), 125.0f - 175.0f, 150.0f, true));
    g.fillRect (0, 0, vuFace::width, vuFace::height);
}

void drawScale (juce::Graphics& g)
{
    const auto& fonts = ArtFonts::get();
    const auto butt = [] (float w) { return juce::PathStrokeType (w, juce::PathStrokeType::mitered, juce::PathStrokeType::butt); };

    g.setColour (scaleBlack);
    g.strokePath (arc (angleOfDb (-20.0), angleOfDb (0.0), vuFace::arcRadius), butt (1.3f));
    g.setColour (scaleRed);
    // The band is centred 2.35 px outside the scale line, so the 6 px band's inner edge at 111.35
    // meets the inner edge of the 1.3 px black line. The band then reaches out to 117.35.
    g.strokePath (arc (angleOfDb (0.0), angleOfDb (3.0), vuFace::arcRadius + vuFace::redBandWidth * 0.5f - 0.65f),
                  butt (vuFace::redBandWidth));

    // clang-format off
    struct Mark { int db; bool numbered; };
    // -6 and -4 get short ticks with no numbers. Marks at 0 dB and below are black, and those
    // above 0 are red.
    static const Mark marks[] = { { -20, true }, { -10, true }, { -7, true }, { -6, false }, { -5, true },
                                  { -4, false }, { -3, true }, { -2, true }, { -1, true }, { 0, true },
                                  { 1, true }, { 2, true }, { 3, true } };
    // clang-format on
    const auto numeralFont = fonts.bold (12.5f);
    for (const auto& mark : marks)
    {
        const double angle = angleOfDb (mark.db);
        const auto colour = mark.db > 0 ? scaleRed : scaleBlack;
        g.setColour (colour);
        // Ticks start 0.6 inside the scale line so that they join it.
        drawRadialTick (g, vuFace::pivot, angle, vuFace::arcRadius - 0.6f,
                        mark.numbered ? vuFace::majorTickOuter : vuFace::minorTickOuter, mark.numbered ? 1.6f : 1.2f);
        if (mark.numbered)
        {
            // The labels show only the size of the value; the signs appear once, at the two ends
            // of the scale.
            const auto text = juce::String (std::abs (mark.db));
            g.setFont (numeralFont);
            g.drawText (text, numeralBox (angle, text, numeralFont), juce::Justification::centred, false);
        }
    }

    // Signs outside the ends of the scale: minus before 20, plus after 3.
    const auto signFont = fonts.bold (14.0f);
    g.setFont (signFont);
    g.setColour (scaleBlack);
    const auto twenty = numeralBox (angleOfDb (-20.0), "20", numeralFont);
    // The sign's box is the 20's box moved left by its width less 1, and right-justified, so the
    // sign ends about 1 px before the numeral.
    g.drawText (juce::String (juce::CharPointer_UTF8 ("\xe2\x88\x92")), twenty.translated (-twenty.getWidth() + 1.0f, 0.0f),
                juce::Justification::centredRight, false);
    g.setColour (scaleRed);
    const auto three = numeralBox (angleOfDb (3.0), "3", numeralFont);
    // The plus sign's box starts just past the 3's box, is 12 wide and is left-justified.
    g.drawText ("+", three.translated (three.getWidth() + 1.0f, 0.0f).withWidth (12.0f), juce::Justification::centredLeft, false);

    // Percentage of the 0 VU level, inside the VU scale.
    g.setColour (scaleBlack);
    // The percent scale runs from needleAngle of 0 to needleAngle of 1, with the 0 VU level as 100
    // percent.
    g.strokePath (arc (marlis::needleAngle (0.0), marlis::needleAngle (1.0), vuFace::percentRadius), butt (0.9f));
    const auto percentFont = fonts.regular (8.5f);
    g.setFont (percentFont);
    for (int percent = 0; percent <= 100; percent += 10)
    {
        const double angle = marlis::needleAngle (percent / 100.0);
        // A tick goes every 10 percent. Every 20 percent the tick is longer, reaching 6 px inwards
        // instead of 3.5, and has its number 13 px inside the scale line.
        const bool numbered = percent % 20 == 0;
        drawRadialTick (g, vuFace::pivot, angle, numbered ? vuFace::percentRadius - 6.0f : vuFace::percentRadius - 3.5f,
                        vuFace::percentRadius + 0.4f, 1.0f);
        if (numbered)
        {
            const auto text = juce::String (percent);
            const auto box = juce::Rectangle<float> (percentFont.getStringWidthFloat (text) + 2.0f, 9.0f)
                                 .withCentre (fromPivot (vuFace::pivot, angle, vuFace::percentRadius - 13.0f));
            g.drawText (text, box, juce::Justification::centred, false);
        }
    }

    g.setFont (fonts.bold (21.0f));
    g.drawText ("VU", juce::Rectangle<float> (202.0f, 92.0f, 44.0f, 24.0f), juce::Justification::centred, false);
}

// The bezel's shadow on the face and a faint sheen of the glass.
void drawShading (juce::Graphics& g)
{
    // The shading is drawn over the scale, so the bezel's shadow darkens its marks too. The shadow
    // is 11 px at the top and 8 px at each side, and a white sheen then runs from the top-left
    // corner.
    const float w = vuFace::width, h = vuFace::height;
    const auto shadow = juce::Colours::black;
    g.setGradientFill (juce::ColourGradient (shadow.withAlpha (0.38f), 0, 0, shadow.withAlpha (0.0f), 0, 11, false));
    g.fillRect (0.0f, 0.0f, w, 11.0f);
    g.setGradientFill (juce::ColourGradient (shadow.withAlpha (0.25f), 0, 0, shadow.withAlpha (0.0f), 8, 0, false));
    g.fillRect (0.0f, 0.0f, 8.0f, h);
    g.setGradientFill (juce::ColourGradient (shadow.withAlpha (0.25f), w, 0, shadow.withAlpha (0.0f), w - 8, 0, false));
    g.fillRect (w - 8.0f, 0.0f, 8.0f, h);
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.10f), 0, 0,
                                             juce::Colours::white.withAlpha (0.0f), w * 0.45f, h, false));
    g.fillRect (0.0f, 0.0f, w, h);
}

void drawVuFace (juce::Graphics& g, int tint)
{
    drawBacklight (g, tint);
    drawScale (g);
    drawShading (g);
}
} // namespace

juce::Image vuFaceStrip()
{
    // The strip is RGB and opaque, since the backlight fills every frame.
    return filmStrip (juce::Image::RGB, vuFace::width, vuFace::height, vuFace::tints, drawVuFace);
}
} // namespace artgen
