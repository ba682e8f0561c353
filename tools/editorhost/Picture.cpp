/*
 * Compares captured pictures pixel by pixel and writes them out as PNG files. Every count goes
 * through countPixels, which clips the requested area to both pictures and then applies a
 * predicate to each pair of pixels at the same coordinates. The public counts differ only in that
 * predicate. Colours are packed 0xRRGGBB and split into channels by red, green and blue. savePng
 * converts each row into an RGB byte buffer and hands it to libpng one row at a time.
 */
#include "Picture.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace editorhost
{
namespace
{
int red (std::uint32_t rgb) { return (int) ((rgb >> 16) & 0xff); }
int green (std::uint32_t rgb) { return (int) ((rgb >> 8) & 0xff); }
int blue (std::uint32_t rgb) { return (int) (rgb & 0xff); }

// Keeps the area inside both pictures. The right and bottom edges become the smallest of the
// area's and each picture's, the left and top are raised to zero, and a width or height that would
// be negative becomes zero. For example, area {-5, 0, 20, 10} against pictures 12 and 15 wide
// gives x 0 and width 12.
Area clipped (Area area, const Picture& a, const Picture& b)
{
    const int right = std::min ({ area.x + area.width, a.width, b.width });
    const int bottom = std::min ({ area.y + area.height, a.height, b.height });
    const int x = std::max (area.x, 0), y = std::max (area.y, 0);
    return { x, y, std::max (right - x, 0), std::max (bottom - y, 0) };
}

// The pixels of the area (clipped to both pictures) where counts (a's colour, b's colour).
template <typename Counts>
int countPixels (const Picture& a, const Picture& b, Area area, Counts counts)
{
    const auto c = clipped (area, a, b);
    int count = 0;
    for (int y = c.y; y < c.y + c.height; ++y)
        for (int x = c.x; x < c.x + c.width; ++x)
            if (counts (a.at (x, y), b.at (x, y)))
                ++count;
    return count;
}
} // namespace

bool isStrongRed (std::uint32_t rgb)
{
    // Red must be at least 220 and exceed both green and blue by at least 80. So (240, 160, 0)
    // qualifies by exactly 80, while (240, 161, 0) does not, and neither does any colour with a
    // red of 219.
    return red (rgb) >= 220 && red (rgb) - green (rgb) >= 80 && red (rgb) - blue (rgb) >= 80;
}

int countDifferences (const Picture& a, const Picture& b, Area area, bool ignoreStrongRed)
{
    return countPixels (a, b, area, [ignoreStrongRed] (std::uint32_t p, std::uint32_t q) {
        // A pixel counts when the two colours differ at all. With ignoreStrongRed it is also
        // skipped when either side is strongly red, so an LED lit in only one picture adds
        // nothing.
        return p != q && ! (ignoreStrongRed && (isStrongRed (p) || isStrongRed (q)));
    });
}

int countChangesBeyond (const Picture& a, const Picture& b, Area area, int levels)
{
    return countPixels (a, b, area, [levels] (std::uint32_t p, std::uint32_t q) {
        // Counts only when some channel moves by strictly more than levels. With levels 2, a
        // change of 2 in every channel does not count, but a change of 3 in one channel does.
        return std::abs (red (p) - red (q)) > levels || std::abs (green (p) - green (q)) > levels || std::abs (blue (p) - blue (q)) > levels;
    });
}

int countNewStrongReds (const Picture& before, const Picture& after)
{
    // Passes the whole of after, which countPixels also clips to before. It counts only pixels
    // that became strongly red, not ones that stopped being so.
    return countPixels (before, after, after.whole(), [] (std::uint32_t p, std::uint32_t q) { return isStrongRed (q) && ! isStrongRed (p); });
}

bool savePng (const Picture& picture, const std::string& path, std::string& error)
{
    // The file is closed through fclose when this pointer leaves scope, on every return path.
    const std::unique_ptr<FILE, int (*) (FILE*)> file (std::fopen (path.c_str(), "wb"), std::fclose);
    if (file == nullptr)
    {
        error = "cannot write " + path;
        return false;
    }

    // Made before libpng may jump back to setjmp, which skips destructors.
    std::vector<png_byte> row ((size_t) picture.width * 3);
    auto* png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    auto* info = png != nullptr ? png_create_info_struct (png) : nullptr;
    // A later failing libpng call jumps back here with a nonzero setjmp result. So a failure to
    // create the structures and a failure while writing both free them and report the path.
    if (info == nullptr || setjmp (png_jmpbuf (png)))
    {
        png_destroy_write_struct (&png, &info);
        error = "libpng failed on " + path;
        return false;
    }

    png_init_io (png, file.get());
    png_set_IHDR (png, info, (png_uint_32) picture.width, (png_uint_32) picture.height, 8, PNG_COLOR_TYPE_RGB,
                  PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info (png, info);
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            const auto rgb = picture.at (x, y);
            row[(size_t) x * 3] = (png_byte) red (rgb);
            row[(size_t) x * 3 + 1] = (png_byte) green (rgb);
            row[(size_t) x * 3 + 2] = (png_byte) blue (rgb);
        }
        // Every row is written from the same buffer, refilled each time with three bytes per pixel
        // in red, green, blue order.
        png_write_row (png, row.data());
    }
    png_write_end (png, nullptr);
    png_destroy_write_struct (&png, &info);
    return true;
}
} // namespace editorhost
