#include "EmbeddedArt.h"

#include "MarlisArt.h"
#include "MarlismArt.h"
#include "TenvarArt.h"
#include "TenvarmArt.h"

namespace arttest
{
juce::Image embeddedImage (Product product, const juce::String& fileName)
{
    const auto resource = fileName.replaceCharacter ('.', '_');
    int size = 0;
    const char* data = nullptr;
    switch (product)
    {
        case Product::marlis: data = marlis_art::getNamedResource (resource.toRawUTF8(), size); break;
        case Product::marlism: data = marlism_art::getNamedResource (resource.toRawUTF8(), size); break;
        case Product::tenvar: data = tenvar_art::getNamedResource (resource.toRawUTF8(), size); break;
        case Product::tenvarm: data = tenvarm_art::getNamedResource (resource.toRawUTF8(), size); break;
    }
    return data == nullptr ? juce::Image() : juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

float luminance (juce::Colour colour)
{
    return 0.2126f * colour.getRed() + 0.7152f * colour.getGreen() + 0.0722f * colour.getBlue();
}

float brightestIn (const juce::Image& image, juce::Rectangle<int> area)
{
    float brightest = 0.0f;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            brightest = juce::jmax (brightest, luminance (image.getPixelAt (x, y)));
    return brightest;
}
} // namespace arttest
