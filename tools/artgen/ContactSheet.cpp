/*
 * Lays out every image on one review page in two passes. The first pass places the entries left to
 * right, wraps to a new row when an entry would cross the right margin, and records each position.
 * The second pass sizes the sheet from the final cursor and draws the captions and images.
 * columnsFor, displaySize and drawArt must agree on how a strip is split into a grid of frames.
 */
#include "ArtCatalogue.h"
#include "ArtFonts.h"

namespace artgen
{
namespace
{
constexpr int sheetWidth = 1140, margin = 14, gap = 18, captionHeight = 16, frameGap = 4;

// Tall strips are shown frame by frame in rows, still at 1:1, so the sheet stays compact.
int columnsFor (const ArtImage& art)
{
    if (art.image.isNull())
        return 1;
    // Integer division, so any partial frame at the bottom is left out.
    const int frames = art.image.getHeight() / art.frameHeight;
    // A strip 200 px tall or less is shown whole, as one picture.
    if (frames == 1 || art.image.getHeight() <= 200)
        return 1;
    // As many frames as fit across the sheet, capped at the frame count. For example, a frame 70
    // px wide gives (1140 - 28 + 4) / 74 = 15 columns.
    return juce::jmin (frames, (sheetWidth - 2 * margin + frameGap) / (art.image.getWidth() + frameGap));
}

juce::Point<int> displaySize (const ArtImage& art)
{
    if (art.image.isNull())
        return {};
    const int columns = columnsFor (art);
    if (columns == 1)
        return { art.image.getWidth(), art.image.getHeight() };
    const int frames = art.image.getHeight() / art.frameHeight;
    // Rows round up; for example, 51 frames in 15 columns take 4 rows.
    const int rows = (frames + columns - 1) / columns;
    return { columns * (art.image.getWidth() + frameGap) - frameGap, rows * (art.frameHeight + frameGap) - frameGap };
}

void drawArt (juce::Graphics& g, const ArtImage& art, juce::Point<int> at)
{
    if (art.image.isNull())
        return;
    const int columns = columnsFor (art);
    if (columns == 1)
    {
        g.drawImageAt (art.image, at.x, at.y);
        return;
    }
    const int w = art.image.getWidth(), h = art.frameHeight;
    for (int frame = 0; frame < art.image.getHeight() / h; ++frame)
        g.drawImage (art.image, at.x + (frame % columns) * (w + frameGap), at.y + (frame / columns) * (h + frameGap), w, h,
                     0, frame * h, w, h);
}

juce::String captionOf (const ArtImage& art)
{
    return art.fileName;
}

int captionWidth (const ArtImage& art)
{
    return juce::roundToInt (ArtFonts::get().regular (11.0f).getStringWidthFloat (captionOf (art)));
}

struct Placement
{
    const ArtImage* art;
    juce::Point<int> at;
};
} // namespace

juce::Image contactSheet (const std::vector<ArtImage>& art)
{
    std::vector<Placement> placements;
    juce::Point<int> cursor (margin, margin);
    int rowHeight = 0;
    for (const auto& item : art)
    {
        // An entry's width is the wider of its art and its caption, so a long name pushes the next
        // entry right.
        const auto size = juce::Point<int> (juce::jmax (displaySize (item).x, captionWidth (item)), displaySize (item).y);
        // Wraps only when the row already holds an entry, so an entry wider than the sheet takes a
        // row of its own instead of leaving an empty row behind.
        if (cursor.x > margin && cursor.x + size.x > sheetWidth - margin)
            cursor = { margin, cursor.y + rowHeight + gap };
        // Starts each new row's height from zero; this also covers the first entry.
        if (cursor.x == margin)
            rowHeight = 0;
        placements.push_back ({ &item, cursor });
        rowHeight = juce::jmax (rowHeight, captionHeight + size.y);
        cursor.x += size.x + gap;
    }

    // The sheet height is the last row's bottom plus the margin, because cursor.y already counts
    // every earlier row and gap.
    juce::Image sheet (juce::Image::RGB, sheetWidth, cursor.y + rowHeight + margin, false);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff6a6b70));
    g.setFont (ArtFonts::get().regular (11.0f));
    for (const auto& placement : placements)
    {
        const auto& item = *placement.art;
        g.setColour (juce::Colours::white);
        // The caption box spans the full sheet width with no ellipsis, so a name wider than its
        // entry is not cut short.
        g.drawText (captionOf (item), placement.at.x, placement.at.y, sheetWidth, captionHeight - 3, juce::Justification::topLeft, false);
        drawArt (g, item, placement.at + juce::Point<int> (0, captionHeight));
    }
    return sheet;
}
} // namespace artgen
