/*
 * Loads the two DejaVu faces from the folder named by KWO_ART_FONT_DIR and hands out fonts of a
 * requested height built on them. The single instance is built on the first call to get, and
 * isValid tells whether both files were read.
 */
#include "ArtFonts.h"

namespace artgen
{
namespace
{
juce::Typeface::Ptr loadFace (const char* fileName)
{
    juce::MemoryBlock bytes;
    // A missing or unreadable file leaves that face null, which isValid reports.
    if (! juce::File (KWO_ART_FONT_DIR).getChildFile (fileName).loadFileAsData (bytes))
        return nullptr;
    return juce::Typeface::createSystemTypefaceFor (bytes.getData(), bytes.getSize());
}
} // namespace

ArtFonts::ArtFonts()
    : regularFace (loadFace ("DejaVuSans.ttf")), boldFace (loadFace ("DejaVuSans-Bold.ttf"))
{
}

const ArtFonts& ArtFonts::get()
{
    static const ArtFonts fonts;
    return fonts;
}

bool ArtFonts::isValid() const
{
    return regularFace != nullptr && boldFace != nullptr;
}

juce::Font ArtFonts::regular (float height) const
{
    return juce::Font (regularFace).withHeight (height);
}

juce::Font ArtFonts::bold (float height) const
{
    return juce::Font (boldFace).withHeight (height);
}
} // namespace artgen
