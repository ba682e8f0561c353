#include "ArtCatalogue.h"
#include "ArtFonts.h"

#include <iostream>

// kwo-review-sheet <sheet.png> <picture folder> <product>...
// Composes the pictures that the test hosts' editor mode took of each product's editor (its
// front panel while audio with overs played, and its back panel) into one page for review, laid
// out as the art's contact sheet. A product without pictures is listed as having no editor.
int main (int argc, char** argv)
{
    if (argc < 4)
    {
        std::cerr << "usage: kwo-review-sheet <sheet.png> <picture folder> <product>...\n";
        return 2;
    }
    if (! artgen::ArtFonts::get().isValid())
    {
        std::cerr << "kwo-review-sheet: cannot read the DejaVu fonts in " << KWO_ART_FONT_DIR << " (package fonts-dejavu-core)\n";
        return 1;
    }

    const auto here = juce::File::getCurrentWorkingDirectory();
    const auto folder = here.getChildFile (argv[2]);
    const struct
    {
        const char* stage;
        const char* caption;
    } stages[] = { { "front", "front panel while a tone with full-scale bursts plays" },
                   { "back", "back panel, after a click on the caption" } };

    std::vector<artgen::ArtImage> entries;
    for (int i = 3; i < argc; ++i)
    {
        const juce::String product (argv[i]);
        const auto count = entries.size();
        for (const auto& s : stages)
        {
            const auto picture = juce::ImageFileFormat::loadFrom (folder.getChildFile (product + " " + s.stage + ".png"));
            if (picture.isValid())
                entries.push_back ({ product + ": " + s.caption, picture.getHeight(), picture });
        }
        if (entries.size() == count)
            entries.push_back ({ product + ": no editor", 0, {} });
    }

    if (! artgen::writePng (artgen::contactSheet (entries), here.getChildFile (argv[1])))
    {
        std::cerr << "kwo-review-sheet: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
