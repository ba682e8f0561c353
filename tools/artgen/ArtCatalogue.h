#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace artgen
{
// One embedded image: its file name under resources/, the height of one frame (the whole image
// for single pictures) and its pixels.
struct ArtImage
{
    juce::String fileName;
    int frameHeight;
    juce::Image image;
};

// Every image of the four products, drawn afresh.
std::vector<ArtImage> renderArt();

// A page that shows every image at 1:1 under its name, for review; an entry without an image
// shows its name alone.
juce::Image contactSheet (const std::vector<ArtImage>& art);

bool writePng (const juce::Image& image, const juce::File& file);
} // namespace artgen
