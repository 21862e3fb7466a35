/*
 * Loads the check box and option button pictures and cuts single cells out of their sheets of four
 * columns and three rows. The controls share one set through a weak pointer, so while any control
 * holds it, the sources passed by later ones are not looked at.
 */
#include "checklist/glyphs.h"

#include "platform/user/system_bitmaps.h"
#include "shared/control_module.h"

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;

Bitmap LoadSheet(int id) {
    return id == OBM_CHECKBOXES ? LoadBitmap(OBM_CHECKBOXES) : Bitmap{ThisModule().LoadImage(id)};
}

Bitmap LoadMask(int id) {
    return id == 0 ? Bitmap{} : Bitmap{ThisModule().LoadImage(id), 1};
}

SIZE SizeOf(HBITMAP bitmap) {
    return GetObject(bitmap).value_or(BITMAP{}).size;
}

}  // namespace

std::shared_ptr<const Glyphs> ShareGlyphs(const GlyphSources& sources) {
    static std::weak_ptr<const Glyphs> shared;
    std::shared_ptr<const Glyphs> glyphs = shared.lock();
    if (!glyphs) {
        shared = glyphs = std::make_shared<Glyphs>(
            Glyphs{LoadSheet(sources.threeD), LoadSheet(sources.flat), LoadMask(sources.mask)});
    }
    return glyphs;
}

SIZE CellSize(HBITMAP sheet) {
    const SIZE size = SizeOf(sheet);
    return {size.cx / kColumns, size.cy / kRows};
}

RECT CellOf(HBITMAP sheet, int column, GlyphRow row) {
    const SIZE size = SizeOf(sheet);
    // Multiplies before dividing, so that no remainder is lost. In a sheet 54 wide, column 3
    // starts at 162 / 4 = 40, not at 3 * 13 = 39.
    return RECT::At({column * size.cx / kColumns, static_cast<int>(row) * size.cy / kRows}, CellSize(sheet));
}

void CopyFromBitmap(HDC dc, POINT at, HBITMAP bitmap, const RECT& part, RasterOp operation) {
    const MemoryDC source;
    const Selected keep{source, bitmap};
    BitBlt(dc, RECT::At(at, part.size()), source, part.origin(), operation);
}
