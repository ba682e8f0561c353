#include "ArtCatalogue.h"
#include "ArtFonts.h"

#include <gtest/gtest.h>

namespace
{
// The PNG files in resources/ are what the products embed; drawing them again from the sources
// must give the same pixels, or the files are stale (run kwo-artgen --write resources).
juce::Image throughPng (const juce::Image& image)
{
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    return juce::ImageFileFormat::loadFrom (out.getData(), out.getDataSize());
}

TEST (Regeneration, CommittedImagesMatchTheGenerator)
{
    ASSERT_TRUE (artgen::ArtFonts::get().isValid()) << "the DejaVu fonts are missing";
    const juce::File resources (KWO_RESOURCES_DIR);

    juce::StringArray drawn;
    for (const auto& art : artgen::renderArt())
    {
        drawn.add (art.fileName);
        const auto committed = juce::ImageFileFormat::loadFrom (resources.getChildFile (art.fileName));
        ASSERT_TRUE (committed.isValid()) << art.fileName;
        const auto fresh = throughPng (art.image);
        ASSERT_EQ (committed.getBounds(), fresh.getBounds()) << art.fileName;

        int differing = 0;
        for (int y = 0; y < fresh.getHeight(); ++y)
            for (int x = 0; x < fresh.getWidth(); ++x)
                differing += committed.getPixelAt (x, y) != fresh.getPixelAt (x, y) ? 1 : 0;
        EXPECT_EQ (differing, 0) << art.fileName << ": pixels differ from a fresh drawing";
    }

    for (const auto& file : resources.findChildFiles (juce::File::findFiles, false, "*.png"))
        EXPECT_TRUE (drawn.contains (file.getFileName())) << file.getFileName() << " is not drawn by the generator";
}
} // namespace
