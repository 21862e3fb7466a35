/*
 * Works out how large the button's picture is to be drawn and makes the dimmed picture for the
 * disabled state. Each kind of picture is reduced to two sizes, one in pixels to be zoomed and one
 * that gives the proportions. Fading renders the picture into a new bitmap and paints over half of
 * its pixels.
 */
#include "cmdbutton/button_pictures.h"

namespace {

/// Of every icon in pixels, and of a metafile that does not know its size in HIMETRIC.
constexpr SIZE kNominalSize{32, 32};

SIZE BitmapSize(IPicture& picture) {
    return GetObject(picture.GetBitmap()).value_or(BITMAP{}).size;
}

// The ratio comes from the unzoomed size, so a zoom of 0 loses the pixels but not the proportions.
// An icon at zoom 1.5 gives 48 by 48 and a ratio of 1.
PictureExtent Zoomed(SIZE pixels, SIZE proportions, float zoom) {
    const auto scale = [zoom](int length) { return Saturate<int16_t>(static_cast<float>(length) * zoom); };
    return {{scale(pixels.cx), scale(pixels.cy)},
            static_cast<float>(proportions.cx) / static_cast<float>(proportions.cy)};
}

}  // namespace

std::optional<PictureExtent> MeasurePicture(const PictureHolder& picture, float zoom) {
    switch (picture.type()) {
        case PICTYPE_BITMAP: {
            const SIZE pixels = BitmapSize(*picture.object());
            return Zoomed(pixels, pixels, zoom);
        }
        case PICTYPE_METAFILE: {
            const SIZE stated = picture.object()->GetSize();
            // One zero side discards both, which also keeps the ratio from dividing by zero.
            const SIZE himetric = stated.cx != 0 && stated.cy != 0 ? stated : kNominalSize;
            return Zoomed(HimetricToPixels(himetric), himetric, zoom);
        }
        case PICTYPE_ICON: return Zoomed(kNominalSize, kNominalSize, zoom);
        default: return std::nullopt;
    }
}

Ref<IPicture> FadedCopy(IPicture& picture, COLORREF background) {
    const SIZE size = BitmapSize(picture);
    Bitmap copy{BITMAP{size, 1, Bitmap::kDisplayBitsPerPixel}};
    {
        // The inner scope deselects the bitmap before it is moved into the new picture.
        const MemoryDC dc;
        const Selected keep{dc, copy};
        picture.Render(dc, RECT::Of(size));
        for (int y = 0; y < size.cy; ++y) {
            // Even rows start at 0 and odd rows at 1, which gives a checkerboard.
            for (int x = y % 2; x < size.cx; x += 2) SetPixel(dc, {x, y}, background);
        }
    }
    return OleCreatePicture(std::move(copy));
}
