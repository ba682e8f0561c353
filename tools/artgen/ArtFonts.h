#pragma once

#include <juce_graphics/juce_graphics.h>

namespace artgen
{
// The faces every label is set in, read from the font files that the project's set-up installs,
// so that the art does not depend on which fonts a machine happens to offer.
class ArtFonts
{
public:
    static const ArtFonts& get();

    bool isValid() const;
    juce::Font regular (float height) const;
    juce::Font bold (float height) const;

private:
    ArtFonts();

    juce::Typeface::Ptr regularFace, boldFace;
};
} // namespace artgen
