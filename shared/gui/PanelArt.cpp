/*
 * Helpers the panels share to decode their art, paint a whole image into an area, and set up their
 * sliders alike.
 */
#include "PanelArt.h"

namespace kwo
{
juce::Image decodeArt (const char* png, int pngSize)
{
    // loadFrom picks the decoder from the data itself; bytes that no format reads give an invalid
    // Image.
    return juce::ImageFileFormat::loadFrom (png, (size_t) pngSize);
}

void drawWholeImage (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> dest)
{
    g.drawImage (image, dest.getX(), dest.getY(), dest.getWidth(), dest.getHeight(), 0, 0, image.getWidth(), image.getHeight(), false);
}

std::unique_ptr<juce::Slider> makeHoldSwitch (juce::LookAndFeel& look, juce::Rectangle<int> bounds)
{
    auto slider = std::make_unique<juce::Slider>();
    slider->setSliderStyle (juce::Slider::LinearHorizontal);
    slider->setBounds (bounds);
    slider->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    // A range of 0..2 in steps of 1 gives exactly three positions.
    slider->setRange (0.0, 2.0, 1.0);
    slider->setLookAndFeel (&look);
    return slider;
}

void setUpPanelSlider (juce::Slider& slider, juce::Slider::SliderStyle style, juce::Rectangle<int> bounds,
                       double maximum, juce::LookAndFeel& look, double doubleClickValue)
{
    slider.setSliderStyle (style);
    slider.setBounds (bounds);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    // Whole steps here; a FineAdjustSlider switches this to its fine interval while Shift is held,
    // and back again.
    slider.setRange (0.0, maximum, 1.0);
    slider.setLookAndFeel (&look);
    slider.setDoubleClickReturnValue (true, doubleClickValue);
}

juce::File manualFileFromPath (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}
} // namespace kwo
