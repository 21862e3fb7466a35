/*
 * Packs an image's pixels into rows of red, green and blue bytes, leaving out their top byte, and
 * has libpng write them as a PNG file in memory.
 */
#include "container/display/png.h"

#include <png.h>

#include "platform/ole/result.h"

std::string EncodePng(const Image& image) {
    std::vector<uint8_t> samples;
    for (int y = 0; y < image.size().cy; ++y) {
        for (const COLORREF color : std::span{image.row(y), image.row(y + 1)})
            samples.insert(samples.end(), {GetRValue(color), GetGValue(color), GetBValue(color)});
    }
    png_image description{.version = PNG_IMAGE_VERSION,
                          .width = static_cast<uint32_t>(image.size().cx),
                          .height = static_cast<uint32_t>(image.size().cy),
                          .format = PNG_FORMAT_RGB};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(description);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&description, file.data(), &size, 0, samples.data(), 0, nullptr))
        throw OleError{E_FAIL, description.message};
    // The size was an upper bound; libpng has put the number of bytes written in its place.
    file.resize(size);
    return file;
}
