#pragma once

#include <memory>

#include "platform/gdi/drawing.h"

/// Which bitmaps a list takes in one look of the system: the library's own, or OBM_CHECKBOXES.
struct GlyphSources {
    int threeD = 0;
    int flat = 0;
    /// 0 when the flat glyphs need none.
    int mask = 0;
};

/// The first two are sheets laid out like OBM_CHECKBOXES.
struct Glyphs {
    Bitmap threeD;
    Bitmap flat;
    Bitmap mask;
};

/// The one set that the library's controls share: the first loads it, and it goes with the last.
std::shared_ptr<const Glyphs> ShareGlyphs(const GlyphSources& sources);

enum class GlyphRow { CheckBox, OptionButton };

constexpr int GlyphColumn(bool set, bool pressed) {
    return (set ? 1 : 0) + (pressed ? 2 : 0);
}

SIZE CellSize(HBITMAP sheet);
RECT CellOf(HBITMAP sheet, int column, GlyphRow row);

void CopyFromBitmap(HDC dc, POINT at, HBITMAP bitmap, const RECT& part, RasterOp operation = SRCCOPY);
