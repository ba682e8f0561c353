/*
 * Paints the white PPM scale around a pivot the caller gives: an arc, ticks, the numerals 1 to 7,
 * dB labels inside them and the PPM legend. Every position goes from a dB value through angleOfDb
 * to an angle from tenvar::needleAngle.
 */
#include "ArtFonts.h"
#include "MeterFaces.h"
#include "PanelDrawing.h"
#include "PpmNeedleLaw.h"

namespace artgen
{
namespace
{
const juce::Colour scaleWhite { 0xfff2f0ea };

// Mark n (1..7) sits 4 dB per step from TEST at mark 4, the reference level.
double angleOfDb (double db)
{
    // The dB value becomes a linear ratio for tenvar::needleAngle: +12 dB gives about 3.98 and 0
    // dB gives 1.
    return tenvar::needleAngle (std::pow (10.0, db / 20.0));
}
} // namespace

void drawPpmScale (juce::Graphics& g, juce::Point<float> pivot)
{
    const auto& fonts = ArtFonts::get();
    const auto centre = fromPivot (pivot, 0.0, 0.0f);
    g.setColour (scaleWhite);

    juce::Path arc;
    arc.addCentredArc (centre.x, centre.y, ppmFace::tickInner, ppmFace::tickInner, 0.0f,
                       juceArcAngle (angleOfDb (-12.0)), juceArcAngle (angleOfDb (12.0)), true);
    g.strokePath (arc, juce::PathStrokeType (1.0f));

    for (int db = -12; db <= 12; db += 2)
    {
        // A tick goes every 2 dB, 13 in all. Multiples of 4 get the long, thicker ticks under the
        // numerals.
        const bool numbered = db % 4 == 0;
        drawRadialTick (g, pivot, angleOfDb (db), ppmFace::tickInner - 0.5f,
                        numbered ? ppmFace::longTickOuter : ppmFace::shortTickOuter, numbered ? 2.0f : 1.4f);
    }

    const auto numeralFont = fonts.bold (14.0f);
    const auto innerFont = fonts.regular (8.5f);
    for (int mark = 1; mark <= 7; ++mark)
    {
        // Mark 1 is -12 dB, mark 4 is 0 dB and mark 7 is +12 dB.
        const int db = (mark - 4) * 4;
        const double angle = angleOfDb (db);
        g.setFont (numeralFont);
        g.drawText (juce::String (mark), juce::Rectangle<float> (16.0f, 15.0f).withCentre (fromPivot (pivot, angle, ppmFace::numeralRadius)),
                    juce::Justification::centred, false);

        // clang-format off
        const auto inner = db == 0 ? juce::String ("TEST") : db == -12 ? juce::String ("-12")
                         : db == 12 ? juce::String ("+12") : juce::String (std::abs (db));
        // clang-format on
        g.setFont (db == 0 ? fonts.bold (8.5f) : innerFont);
        g.drawText (inner, juce::Rectangle<float> (30.0f, 10.0f).withCentre (fromPivot (pivot, angle, ppmFace::innerLabelRadius)),
                    juce::Justification::centred, false);
    }

    g.setFont (fonts.bold (15.0f));
    // The legend sits in a fixed box up and to the right of the pivot, tied to no angle.
    g.drawText ("PPM", juce::Rectangle<float> (pivot.x + 70.0f, pivot.y - 58.0f, 48.0f, 18.0f), juce::Justification::centred, false);
}
} // namespace artgen
