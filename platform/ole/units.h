#pragma once

#include "platform/gdi/geometry.h"
#include "platform/kernel/types.h"
#include "platform/ole/variant.h"
#include "platform/user/appearance.h"

// How OLE's sizes and colours become the screen's.

/// HIMETRIC units are hundredths of a millimetre.
constexpr int kHimetricPerInch = 2540;

inline int PixelsToHimetric(int pixels) {
    return MulDiv(pixels, kHimetricPerInch, kPixelsPerInch);
}
inline int HimetricToPixels(int himetric) {
    return MulDiv(himetric, kPixelsPerInch, kHimetricPerInch);
}
inline SIZE PixelsToHimetric(SIZE size) {
    return {PixelsToHimetric(size.cx), PixelsToHimetric(size.cy)};
}
inline SIZE HimetricToPixels(SIZE size) {
    return {HimetricToPixels(size.cx), HimetricToPixels(size.cy)};
}

constexpr OLE_COLOR kSystemColorFlag = 0x80000000;

constexpr OLE_COLOR SystemColor(int index) {
    return kSystemColorFlag | static_cast<OLE_COLOR>(index);
}

/// A system colour, or an RGB colour with or without a palette mark.
constexpr bool IsValidColor(OLE_COLOR color) {
    return color >> 24 <= 2 || color - kSystemColorFlag < kSystemColorCount;
}

/// Black for a colour that is not valid.
inline COLORREF TranslateColor(OLE_COLOR color) {
    if (!IsValidColor(color)) return kBlack;
    return color & kSystemColorFlag ? GetSysColor(static_cast<int>(color - kSystemColorFlag)) : color & kWhite;
}
