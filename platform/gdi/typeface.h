#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/text.h"

struct FT_FaceRec_;

/// An unsmoothed character as runs of set pixels, relative to the top left of its cell.
struct Glyph {
    struct Run {
        int16_t x;
        int16_t y;
        int16_t length;
    };

    int advance = 0;
    RECT ink;
    std::vector<Run> runs;
};

/// One font file at one size. Glyphs are rendered when first asked for, and kept.
class Typeface {
public:
    /// Throws std::runtime_error when the font's file is not installed.
    static std::shared_ptr<Typeface> For(const LOGFONT& description);

    Typeface(FT_FaceRec_* face, int pixelSize);

    const TEXTMETRIC& metrics() const { return m_metrics; }

    const Glyph& GlyphOf(char c) {
        std::optional<Glyph>& glyph = m_glyphs[static_cast<uint8_t>(c)];
        if (!glyph) glyph = Render(c);
        return *glyph;
    }

    int WidthOf(std::string_view text);

private:
    Glyph Render(char c) const;

    FT_FaceRec_* m_face;
    int m_pixelSize;
    TEXTMETRIC m_metrics;
    std::array<std::optional<Glyph>, 256> m_glyphs;
};
