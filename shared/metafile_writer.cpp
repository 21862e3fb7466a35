/*
 * Prints a control by way of a memory bitmap: the control is painted there in its own size, and
 * the result goes to the target as one device-independent bitmap.
 */
#include "shared/metafile_writer.h"

#include "platform/gdi/dib.h"

void DrawBitmapAsDib(HDC target, HDC memory, const RECT& destination, bool stretch) {
    const HBITMAP bitmap = GetCurrentBitmap(memory);
    const std::optional<BITMAP> format = GetObject(bitmap);
    if (!format) return;

    const auto palette = GetSystemPaletteEntries(format->bitCount());
    BITMAPINFO info{format->size, format->bitCount(), {palette.begin(), palette.end()}};
    const Bytes rows = GetDIBits(bitmap, info);
    if (!rows.empty())
        StretchDIBits(target, stretch ? destination : RECT::At(destination.origin(), format->size), info, rows);
}

void DrawThroughBitmap(HDC target, const RECT& bounds, SIZE controlSize, COLORREF background,
                       const std::function<void(HDC, const RECT&)>& draw) {
    const BitmapDC memory{controlSize};
    // Without a bitmap nothing is printed, and the caller is not told.
    if (!memory) return;
    // Filled first, so that whatever `draw` leaves unpainted shows the background.
    FillRect(memory, RECT::Of(controlSize), background);
    draw(memory, RECT::Of(controlSize));
    DrawBitmapAsDib(target, memory, bounds, true);
}
