#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture of a window as the test hosts capture it: 0xRRGGBB pixels, row by row, and the
// comparisons their editor checks make.
namespace editorhost
{
struct Area
{
    int x = 0, y = 0, width = 0, height = 0;
};

struct Picture
{
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Picture() = default;
    Picture (int w, int h) : width (w), height (h), pixels ((size_t) (w * h), 0) {}

    bool isEmpty() const { return pixels.empty(); }
    Area whole() const { return { 0, 0, width, height }; }
    std::uint32_t at (int x, int y) const { return pixels[(size_t) (y * width + x)]; }
    void set (int x, int y, std::uint32_t rgb) { pixels[(size_t) (y * width + x)] = rgb; }
};

// An over LED lit at full brightness; its dim state and the meter faces' printed red stay below.
bool isStrongRed (std::uint32_t rgb);

// Pixels of the area (clipped to both pictures) that differ; ignoreStrongRed leaves out those
// strongly red in either picture, so that a lit LED alone does not count.
int countDifferences (const Picture& a, const Picture& b, Area area, bool ignoreStrongRed = false);

// Pixels of the area (clipped to both pictures) whose colour differs by more than levels (of 255)
// in some channel. Anti-aliased edges round to a level up or down as a needle's angle wavers in
// its last digits; a needle that moves changes its edge pixels by far more.
int countChangesBeyond (const Picture& a, const Picture& b, Area area, int levels);

// Pixels strongly red in after that were not in before.
int countNewStrongReds (const Picture& before, const Picture& after);

// Writes an 8-bit RGB PNG file; false (with the reason in error) when it could not.
bool savePng (const Picture& picture, const std::string& path, std::string& error);
} // namespace editorhost
