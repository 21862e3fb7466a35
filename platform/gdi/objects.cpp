/*
 * Creates the table entries behind the drawing handles, deletes them and looks them up. A
 * constructor of an owner class builds a plain object, adds it to the ObjectTable of its type and
 * gives the handle to its Owned base, whose destructor passes it to the matching DeleteObject.
 * Bitmaps with pixels, for a context or in a given format all end in CreateBitmap, so the check of
 * the size stands in one place.
 */
#include "platform/gdi/objects.h"

#include "platform/gdi/internal.h"

namespace {

// An impossible size gives a null handle and no table entry, so a constructor that goes on to fill
// the bitmap must first test whether it exists.
HBITMAP CreateBitmap(const BITMAP& format) {
    if (!IsPossibleImageSize(format.size)) return {};
    return ObjectTable<BitmapObject>::Add({Image{format.size}, format.bmPlanes, format.bmBitsPixel});
}

BITMAP CompatibleFormat(HDC dc, SIZE size) {
    const DeviceContext* context = Find(dc);
    if (!context || !context->target) return {size, 1, Bitmap::kDisplayBitsPerPixel};
    return {size, context->target->planes, context->target->bitsPerPixel};
}

// An unknown bitmap gives a default BrushObject, which the Brush constructor still adds to the
// table.
BrushObject PatternBrush(HBITMAP pattern) {
    const BitmapObject* bitmap = Find(pattern);
    return bitmap ? BrushObject{.pattern = *bitmap} : BrushObject{};
}

FontObject MakeFont(const LOGFONT& description) {
    return {Typeface::For(description), description.lfUnderline, description.lfStrikeOut};
}

// The middle is worked out before the image is moved from. A 32 by 32 image gets {16, 16}, and odd
// sizes round down, so 15 gives 7.
IconObject MakeIcon(Image image, std::optional<POINT> hotSpot) {
    const POINT middle{image.size().cx / 2, image.size().cy / 2};
    return {{std::move(image), hotSpot.value_or(middle)}};
}

}  // namespace

void DeleteObject(HDC dc) {
    ObjectTable<DeviceContext>::Delete(dc);
}

void DeleteObject(HPEN pen) {
    ObjectTable<PenObject>::Delete(pen);
}

void DeleteObject(HBRUSH brush) {
    ObjectTable<BrushObject>::Delete(brush);
}

void DeleteObject(HFONT font) {
    ObjectTable<FontObject>::Delete(font);
}

void DeleteObject(HBITMAP bitmap) {
    ObjectTable<BitmapObject>::Delete(bitmap);
}

void DeleteObject(HICON icon) {
    ObjectTable<IconObject>::Delete(icon);
}

Pen::Pen(COLORREF color) : Owned(ObjectTable<PenObject>::Add({color})) {}

Brush::Brush(COLORREF color) : Owned(ObjectTable<BrushObject>::Add({color})) {}

Brush::Brush(HBITMAP pattern) : Owned(ObjectTable<BrushObject>::Add(PatternBrush(pattern))) {}

Font::Font(const LOGFONT& description) : Owned(ObjectTable<FontObject>::Add(MakeFont(description))) {}

HFONT GetStockObject(StockFont font) {
    // Both fonts are made on the first call, whichever is asked for, and then kept in statics.
    static const HFONT system = ObjectTable<FontObject>::AddStock(MakeFont({.lfHeight = -13, .lfWeight = FW_BOLD}));
    static const HFONT variable = ObjectTable<FontObject>::AddStock(MakeFont({.lfHeight = -11}));
    return font == SYSTEM_FONT ? system : variable;
}

const FontObject& FontOrSystemFont(HFONT font) {
    const FontObject* object = Find(font);
    return object ? *object : *Find(GetStockObject(SYSTEM_FONT));
}

Bitmap::Bitmap(const BITMAP& format) : Owned(CreateBitmap(format)) {}

Bitmap::Bitmap(HDC compatibleWith, SIZE size) : Bitmap(CompatibleFormat(compatibleWith, size)) {}

Bitmap::Bitmap(const Image& image, int bitsPerPixel) : Bitmap(BITMAP{image.size(), 1, bitsPerPixel}) {
    BitmapObject* bitmap = Find(handle());
    if (!bitmap) return;
    for (int y = 0; y < image.size().cy; ++y) {
        // In a monochrome bitmap everything but pure white turns black, light greys included.
        // Otherwise the mask drops the bits that lie outside kWhite.
        std::transform(image.row(y), image.row(y) + image.size().cx, bitmap->image.row(y), [&](COLORREF color) {
            return bitmap->monochrome() && color != kWhite ? kBlack : color & kWhite;
        });
    }
}

std::optional<BITMAP> GetObject(HBITMAP bitmap) {
    const BitmapObject* object = Find(bitmap);
    if (!object) return std::nullopt;
    return BITMAP{object->image.size(), object->planes, object->bitsPerPixel};
}

Icon::Icon(Image image, std::optional<POINT> hotSpot)
    : Owned(ObjectTable<IconObject>::Add(MakeIcon(std::move(image), hotSpot))) {}

const ICONINFO* GetIconInfo(HICON icon) {
    return ObjectTable<IconObject>::Peek(icon).get();
}
