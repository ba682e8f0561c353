#include "ArtCatalogue.h"
#include "ArtFonts.h"

#include <iostream>

// kwo-artgen [--write <folder>] [--contact-sheet <file.png>]
// Draws every embedded image of the four products; --write puts them in a folder (the project
// keeps them in resources/), --contact-sheet writes one page showing them all.
int main (int argc, char** argv)
{
    juce::String folder, sheet;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const juce::String option (argv[i]);
        if (option == "--write")
            folder = argv[i + 1];
        else if (option == "--contact-sheet")
            sheet = argv[i + 1];
    }
    if ((folder.isEmpty() && sheet.isEmpty()) || argc % 2 == 0)
    {
        std::cerr << "usage: kwo-artgen [--write <folder>] [--contact-sheet <file.png>]\n";
        return 2;
    }
    if (! artgen::ArtFonts::get().isValid())
    {
        std::cerr << "kwo-artgen: cannot read the DejaVu fonts in " << KWO_ART_FONT_DIR << " (package fonts-dejavu-core)\n";
        return 1;
    }

    const auto art = artgen::renderArt();
    const auto here = juce::File::getCurrentWorkingDirectory();
    if (folder.isNotEmpty())
    {
        const auto dir = here.getChildFile (folder);
        dir.createDirectory();
        for (const auto& item : art)
            if (! artgen::writePng (item.image, dir.getChildFile (item.fileName)))
            {
                std::cerr << "kwo-artgen: cannot write " << item.fileName << "\n";
                return 1;
            }
    }
    if (sheet.isNotEmpty() && ! artgen::writePng (artgen::contactSheet (art), here.getChildFile (sheet)))
    {
        std::cerr << "kwo-artgen: cannot write " << sheet << "\n";
        return 1;
    }
    return 0;
}
