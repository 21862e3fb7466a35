/*
 * Finds a font file for a description and renders its characters through FreeType into runs of set
 * pixels. Typeface::For opens each file once through FontFiles and shares one Typeface for each
 * face and pixel size. Typefaces of different sizes work on the same FT_Face, so Render must check
 * its current size before loading a character.
 */
#include "platform/gdi/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "platform/kernel/ansi.h"

namespace {

constexpr int kUsualPixelSize = 13;
constexpr int kLargestPixelSize = 512;
constexpr size_t kMostUnusedTypefaces = 24;

/// Every face that is not named here is drawn in Liberation Sans.
constexpr std::pair<std::string_view, std::string_view> kFamilies[]{
    {"MS Serif", "Serif"}, {"Times", "Serif"},   {"Roman", "Serif"},   {"Liberation Serif", "Serif"},
    {"Courier", "Mono"},   {"Fixedsys", "Mono"}, {"Terminal", "Mono"}, {"Liberation Mono", "Mono"},
};

std::string FileNameFor(const LOGFONT& description) {
    std::string_view family = "Sans";
    // Names are compared by their beginning, so "Times New Roman" counts as Times. "Courier New"
    // in bold italic gives "LiberationMono-BoldItalic.ttf".
    for (const auto& [face, itsFamily] : kFamilies) {
        if (StartsWithIgnoreCase(description.lfFaceName, face)) family = itsFamily;
    }
    // The limit is 550: a weight of 600 is bold, while 500 and 550 itself are not.
    std::string style = description.lfWeight > (FW_NORMAL + FW_BOLD) / 2 ? "Bold" : "";
    if (description.lfItalic) style += "Italic";
    return "Liberation" + std::string{family} + '-' + (style.empty() ? "Regular" : style) + ".ttf";
}

std::vector<std::string> FontFolders() {
    // The variable replaces the usual folders; they are not searched as well.
    if (const char* folder = std::getenv("LUMISET_FONTS")) return {folder};
    return {"/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2"};
}

class FontFiles {
public:
    FontFiles() {
        if (FT_Init_FreeType(&m_library) != 0) throw std::runtime_error{"FreeType could not be started"};
    }
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;
    // This also frees the faces opened from the library, so they are not closed one by one, and a
    // copy of this object would free them twice.
    ~FontFiles() { FT_Done_FreeType(m_library); }

    FT_Face Open(const std::string& fileName) {
        // A new entry starts as null, and one already open skips the search. A file that was not
        // found stays null, so the next call looks for it again.
        FT_Face& face = m_faces[fileName];
        for (const std::string& folder : face ? std::vector<std::string>{} : FontFolders()) {
            if (FT_New_Face(m_library, (folder + '/').append(fileName).c_str(), 0, &face) == 0) break;
        }
        if (!face)
            throw std::runtime_error{"the font " + fileName +
                                     " is missing: install fonts-liberation, or set LUMISET_FONTS to its folder"};
        return face;
    }

private:
    FT_Library m_library = nullptr;
    std::map<std::string, FT_Face> m_faces;
};

int PixelSizeFor(FT_Face face, int height) {
    if (height == 0) return kUsualPixelSize;
    // A positive height covers ascender and descender, which is negative: with 1000 units to the
    // em, 900 and -300, a height of 24 gives 20 pixels. Widening before the negation keeps the
    // smallest int from overflowing.
    const int64_t size =
        height < 0 ? -int64_t{height} : MulDiv(height, face->units_per_EM, face->ascender - face->descender);
    return static_cast<int>(std::clamp<int64_t>(size, 1, kLargestPixelSize));
}

void AddRuns(Glyph& glyph, const unsigned char* bits, int width, POINT at) {
    // The highest bit of a byte is its leftmost pixel. The check against the width also ends a run
    // at the right edge. The byte 0x6E gives a run of 2 from 1 and a run of 3 from 4.
    const auto isSet = [&](int x) { return x < width && (bits[x / 8] & (0x80 >> x % 8)) != 0; };
    for (int x = 0; x < width; ++x) {
        const int start = x;
        while (isSet(x)) ++x;
        if (x > start)
            glyph.runs.push_back(
                {static_cast<int16_t>(at.x + start), static_cast<int16_t>(at.y), static_cast<int16_t>(x - start)});
    }
}

}  // namespace

std::shared_ptr<Typeface> Typeface::For(const LOGFONT& description) {
    static FontFiles files;
    static std::map<std::pair<FT_Face, int>, std::shared_ptr<Typeface>> cache;

    FT_Face face = files.Open(FileNameFor(description));
    const std::pair key{face, PixelSizeFor(face, description.lfHeight)};
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    // A count of 1 means that only the cache still holds the typeface; those in use by fonts stay.
    if (cache.size() > kMostUnusedTypefaces)
        std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    return cache[key] = std::make_shared<Typeface>(face, key.second);
}

Typeface::Typeface(FT_Face face, int pixelSize) : m_face(face), m_pixelSize(pixelSize) {
    const auto toPixels = [&](int units) {
        // Rounds up, so that no part of a pixel row is lost: 900 of 1000 units at 13 pixels are
        // 11.7, which gives 12.
        return (units * pixelSize + face->units_per_EM - 1) / face->units_per_EM;
    };
    // Must come before the first WidthOf, since Render places the ink by the ascent.
    m_metrics.tmAscent = toPixels(face->ascender);
    m_metrics.tmHeight = m_metrics.tmAscent + toPixels(-face->descender);
    m_metrics.tmExternalLeading =
        MulDiv(face->height - face->ascender + face->descender, pixelSize, face->units_per_EM);
    // Those of typical characters: measuring all of them would mean rendering all of them.
    m_metrics.tmAveCharWidth = std::max(1, (WidthOf("xeat") + 2) / 4);
    m_metrics.tmMaxCharWidth = std::max({1, WidthOf("W"), WidthOf("@")});
}

int Typeface::WidthOf(std::string_view text) {
    constexpr int64_t kWidest = 1 << 28;
    int64_t width = 0;
    for (const char c : text) width += GlyphOf(c).advance;
    return static_cast<int>(std::min(width, kWidest));
}

Glyph Typeface::Render(char c) const {
    const char32_t codePoint = std::max(AnsiToUnicode(c), U' ');  // control characters show as blanks
    if (m_face->size->metrics.y_ppem != m_pixelSize) FT_Set_Pixel_Sizes(m_face, 0, m_pixelSize);
    // A character that cannot be loaded becomes a default Glyph, without runs.
    if (FT_Load_Char(m_face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return {};

    const FT_GlyphSlotRec& slot = *m_face->glyph;
    const SIZE size{static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)};
    // The advance counts in 64ths of a pixel and is rounded to the nearest: 480, or 7.5 pixels,
    // gives 8. The bitmap's top counts upwards from the baseline, so with an ascent of 12 a top of
    // 9 puts the ink 3 rows below the top of the cell.
    Glyph glyph{static_cast<int>((slot.advance.x + 32) / 64),
                RECT::At({slot.bitmap_left, m_metrics.tmAscent - slot.bitmap_top}, size)};
    for (int y = 0; y < size.cy; ++y) {
        AddRuns(glyph, slot.bitmap.buffer + static_cast<ptrdiff_t>(y) * slot.bitmap.pitch, size.cx,
                glyph.ink.origin() + POINT{0, y});
    }
    return glyph;
}
