#include "FrontPanels.h"

#include "ArtFonts.h"
#include "MeterFaces.h"
#include "PanelDrawing.h"

#include <functional>

namespace artgen
{
namespace
{
// Meters sit at (12, 16) and, on the stereo panels, at (277, 16); the strip below them keeps the
// switch areas free and holds the caption that turns the panel over.
constexpr int meterTop = 16;
constexpr int stereoMeterX[] = { 12, 277 };
constexpr int meterWidth = 250;
const juce::Rectangle<float> stereoCaption { 216.0f, 142.0f, 114.0f, 25.0f };
const juce::Rectangle<float> monoCaption { 5.0f, 142.0f, 119.0f, 25.0f };

using DrawMeter = std::function<void (juce::Graphics&, juce::Point<int> meterOrigin, int meterIndex)>;

void drawCaption (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& text)
{
    const auto plate = area.reduced (6.0f, 4.0f).withTrimmedBottom (1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.fillRoundedRectangle (plate.translated (0.0f, 1.0f).expanded (0.5f), 4.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4c4d52), 0.0f, plate.getY(),
                                             juce::Colour (0xff2a2b2f), 0.0f, plate.getBottom(), false));
    g.fillRoundedRectangle (plate, 4.0f);
    g.setColour (juce::Colours::white.withAlpha (0.16f));
    g.drawRoundedRectangle (plate.reduced (0.5f), 3.5f, 0.8f);
    drawLegend (g, text, ArtFonts::get().regular (10.0f), plate.translated (0.0f, 0.5f), juce::Justification::centred);
}

juce::Image front (int width, int meters, const juce::StringArray& channelLegends, juce::Rectangle<float> caption,
                   const juce::String& captionText, int seed, const DrawMeter& drawMeter)
{
    auto image = brushedPanel (width, 167, seed);
    juce::Graphics g (image);

    for (int i = 0; i < meters; ++i)
    {
        const juce::Point<int> origin (stereoMeterX[i], meterTop);
        drawMeter (g, origin, i);
        if (i < channelLegends.size())
            drawLegend (g, channelLegends[i], ArtFonts::get().bold (10.5f),
                        { (float) origin.x, 146.0f, (float) meterWidth, 16.0f }, juce::Justification::centred);
    }
    drawCaption (g, caption, captionText);
    return image;
}

// The face the art carries is the one the editors show first, the middle one of the strip,
// copied as they copy it.
void drawVuMeter (juce::Graphics& g, juce::Point<int> origin, int)
{
    const auto faces = vuFaceStrip();
    const auto window = juce::Rectangle<int> (vuFace::width, vuFace::height) + origin;
    drawWindowBezel (g, window.toFloat());
    g.setOpacity (1.0f); // images take the opacity of the current colour
    g.drawImage (faces, window.getX(), window.getY(), window.getWidth(), window.getHeight(),
                 0, 2 * vuFace::height, vuFace::width, vuFace::height);
}

void drawPpmMeter (juce::Graphics& g, juce::Point<int> origin, int meterIndex)
{
    // The black window runs from (1, 1) to (249, 121) of the meter; the right meter's pivot lies
    // one pixel further right, as that meter draws its needle.
    const auto window = juce::Rectangle<float> (1.0f, 1.0f, 248.0f, 120.0f) + origin.toFloat();
    drawWindowBezel (g, window);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff1a1b1d), window.getX(), window.getY(),
                                             juce::Colour (0xff020202), window.getX(), window.getY() + 40.0f, false));
    g.fillRect (window);
    drawPpmScale (g, juce::Point<float> (meterIndex == 0 ? 126.0f : 127.0f, 149.8f) + origin.toFloat());
}

juce::StringArray legendsFor (ChannelLegends legends)
{
    return legends == ChannelLegends::leftRight ? juce::StringArray { "LEFT", "RIGHT" } : juce::StringArray { "MID", "SIDE" };
}
} // namespace

juce::Image vuStereoFront (ChannelLegends legends)
{
    return front (540, 2, legendsFor (legends), stereoCaption, "click to calibrate", 11, drawVuMeter);
}

juce::Image vuMonoFront()
{
    return front (274, 1, {}, monoCaption, "click for version", 12, drawVuMeter);
}

juce::Image ppmStereoFront (ChannelLegends legends)
{
    return front (540, 2, legendsFor (legends), stereoCaption, "click to calibrate", 13, drawPpmMeter);
}

juce::Image ppmMonoFront()
{
    return front (274, 1, {}, monoCaption, "click for version", 14, drawPpmMeter);
}
} // namespace artgen
